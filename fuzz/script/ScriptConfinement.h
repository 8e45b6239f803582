// What keeps a fuzzed script inside its sandbox: a line that would reach the network or
// wait on it is refused, a path is taken into the sandbox's folder by its last name, and
// scripts are cut to a bounded number of short lines.
#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace lumarch::fuzz {

inline constexpr std::size_t kMaxScriptLines = 48;
inline constexpr std::size_t kMaxLineBytes = 2048;

// The lines worth running: neither blank nor comments nor too long, at most kMaxScriptLines.
std::vector<std::string> scriptLines(const std::string& text);

// The line to run in place of `line`, with every path argument inside `folder`; empty when
// the line must not run at all. A line that is not a verb with JSON arguments is kept as it
// is, so that the engine's own refusal runs.
std::string confineLine(const std::string& line, const std::filesystem::path& folder);

}  // namespace lumarch::fuzz
