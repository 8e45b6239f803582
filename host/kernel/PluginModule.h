// One loaded plug-in module: its property list, its library and the globals
// the plug-in hands back after start-up.
#pragma once

#include "kernel/PropertyList.h"
#include "lmsdk/LMMessage.h"

#include <filesystem>
#include <memory>
#include <string>

namespace lumarch::host {

class PluginModule {
public:
    // Reads and checks the property list beside `library` before loading it.
    // Throws PluginLoadError saying what is wrong.
    static std::unique_ptr<PluginModule> load(const std::filesystem::path& library);
    // A plug-in linked into the host process itself, for tests.
    static std::unique_ptr<PluginModule> inProcess(PluginProperties properties, LMPluginMain entry);
    ~PluginModule();
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    const PluginProperties& properties() const { return properties_; }
    const std::filesystem::path& path() const { return path_; }
    LMPluginRef ref() { return reinterpret_cast<LMPluginRef>(this); }
    LMPluginMain entry() const { return entry_; }

    void* globals = nullptr;
    bool started = false;

private:
    PluginModule() = default;
    std::filesystem::path path_;
    PluginProperties properties_;
    void* library_ = nullptr;
    LMPluginMain entry_ = nullptr;
};

struct PluginLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::filesystem::path propertyListPathFor(const std::filesystem::path& library);

}  // namespace lumarch::host
