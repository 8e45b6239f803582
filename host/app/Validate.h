#pragma once

#include <filesystem>
#include <iosfwd>

namespace lumarch::app {

// Loads every module of the folder and takes it through its whole life,
// printing one line per step. Returns 0 when every step passed.
int validatePlugins(const std::filesystem::path& folder, std::ostream& out);

}  // namespace lumarch::app
