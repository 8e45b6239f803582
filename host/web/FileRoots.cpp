/*
 * Keeps the canonical forms of the given folders that exist and checks other paths against them.
 * ofHost gathers the host's home and two library folders. allowed resolves a path and accepts it
 * when the path begins with every component of some root.
 */
#include "web/FileRoots.h"

#include "lmsdk/LMFoldersSuite.h"
#include "services/HostServices.h"

#include <algorithm>

namespace lumarch::web {

namespace fs = std::filesystem;

FileRoots::FileRoots(std::vector<fs::path> roots)
{
    for (auto& root : roots) {
        std::error_code ec;
        auto resolved = fs::canonical(root, ec);
        // A root that cannot be resolved, or that is not a directory, is dropped without an error.
        if (!ec && fs::is_directory(resolved, ec)) roots_.push_back(resolved);
    }
}

FileRoots FileRoots::ofHost()
{
    auto& folders = host::Services::instance().folders;
    std::vector<fs::path> roots;
    if (!folders.home.empty()) roots.push_back(folders.home);
    for (int32_t folder : {kLMFolderApplicationSwatches, kLMFolderApplicationColorBooks})
        if (auto path = folders.path(folder)) roots.push_back(*path);
    return FileRoots(std::move(roots));
}

std::optional<fs::path> FileRoots::allowed(const fs::path& path) const
{
    // Relative paths are refused, because they would resolve against the process's working
    // directory.
    if (!path.is_absolute()) return std::nullopt;
    std::error_code ec;
    // A file to be written need not exist yet; the folders above it are resolved.
    auto resolved = fs::weakly_canonical(path, ec);
    if (ec) return std::nullopt;
    for (auto& root : roots_) {
        // The match is made component by component, not by characters, so the root /a/b admits
        // /a/b/c and /a/b but not /a/bc.
        auto [r, p] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
        if (r == root.end()) return resolved;
    }
    return std::nullopt;
}

}  // namespace lumarch::web
