// A host with its services and in-process plug-ins that record every call they get.
#pragma once

#include "services/HostServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumarch::test {

struct Call {
    std::string plugin;  // the plug-in's module name
    std::string caller;
    std::string selector;
    uint64_t target = 0;
    std::string notifierType;
    void* notifyData = nullptr;
    std::string filePath;
    uint32_t options = 0;
};

// Every call any recording plug-in got, in order.
extern std::vector<Call> gCalls;
// Run inside the entry point after recording, to react (notify again, switch things off).
extern std::function<LMErr(const Call&, LMMessage*)> gReaction;

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A running plug-in (its globals set) called `name`.
    host::PluginModule& addPlugin(const std::string& name);
    template <typename Suite>
    const Suite* suite(const char* name, int32_t version)
    {
        const void* table = nullptr;
        EXPECT_EQ(host->suites().acquire(name, version, &table), 0) << name;
        return static_cast<const Suite*>(table);
    }
    // Brings up a fresh host on the same home folder.
    void restartHost();
    host::Services& services() { return host::Services::instance(); }

    std::filesystem::path root;
    std::optional<host::Host> host;
};

}  // namespace lumarch::test
