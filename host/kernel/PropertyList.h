// The plug-in property list: the binary resource beside each module that tells
// the host the module's kind, entry point, name and exported suites.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace lumarch::host {

struct ExportedSuite {
    std::string name;
    int32_t version = 0;
    bool operator==(const ExportedSuite&) const = default;
};

struct PluginProperties {
    std::string kind = "SPEA";
    int32_t interfaceVersion = 2;
    int32_t adapterMask = 4;
    std::string entryPoint;
    std::string name;
    std::vector<ExportedSuite> exports;
    bool operator==(const PluginProperties&) const = default;
};

inline constexpr char kPropertyVendor[] = "CRVN";

std::vector<uint8_t> writePropertyList(const PluginProperties& properties);

// Throws PropertyListError with a message that says what is wrong.
PluginProperties readPropertyList(std::span<const uint8_t> bytes);
PluginProperties readPropertyListFile(const std::filesystem::path& path);

struct PropertyListError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace lumarch::host
