// Folders: the host's numbered folders, its home and its share folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace lumarch::host {

// $LUMARCH_HOME, else ~/.config/lumarch; empty when neither can be found.
std::filesystem::path homeFolder();
// $LUMARCH_SHARE, else share/lumarch of the installation or of the source tree.
std::filesystem::path shareFolder();

class Folders {
public:
    // The folder of a folder number, or nothing for an unknown number.
    std::optional<std::filesystem::path> path(int32_t folderType) const;

    std::filesystem::path share;
    std::filesystem::path home;
};

}  // namespace lumarch::host
