// The folders the page's file dialogs may browse and answer with: the host's home and
// the library folders. Paths are compared after resolving "..", "." and links.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace lumarch::web {

class FileRoots {
public:
    explicit FileRoots(std::vector<std::filesystem::path> roots);
    // The host's home and its library folders, those that exist.
    static FileRoots ofHost();

    // The resolved path when it lies in a root (or is one), else nothing.
    std::optional<std::filesystem::path> allowed(const std::filesystem::path& path) const;
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

private:
    std::vector<std::filesystem::path> roots_;
};

}  // namespace lumarch::web
