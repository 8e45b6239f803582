// Preferences: the values plug-ins keep between runs, in one file of the home folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace lumarch::host {

class Preferences {
public:
    using Value = std::variant<bool, int32_t, double, std::string>;
    // `file` empty: in memory only.
    explicit Preferences(std::filesystem::path file = {});
    ~Preferences();

    static std::string key(const char* prefix, const char* suffix);
    const Value* get(const std::string& key) const;
    void put(const std::string& key, Value value);
    bool remove(const std::string& key);
    const std::map<std::string, Value>& values() const { return values_; }
    const std::filesystem::path& file() const { return file_; }
    // Writes the file if something changed since the last successful write.
    bool flush();

private:
    void load();
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool warned_ = false;
};

}  // namespace lumarch::host
