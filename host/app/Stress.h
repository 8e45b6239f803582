#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace lumarch::app {

struct StressOptions {
    uint64_t seed = 0;
    // Rounds to run; 0 runs until `seconds` have passed (or a default count without them).
    int rounds = 0;
    // No new round starts once this many seconds have passed; 0 for no bound.
    double seconds = 0;
    // Prints every step as it runs, and why the host refused it.
    bool trace = false;
};

// A seeded random campaign over the plug-ins of a folder, in one host: repeated
// start-up and shut-down, messages in and out of their phase, user events on every shown
// panel and dialog, menu commands, action replays and random documents, the host's
// invariants checked after every step and round. Prints the seed, and on failure the
// first failing step and how to replay it. Returns 0 when every check held.
int stressPlugins(const std::filesystem::path& folder, const StressOptions& options, std::ostream& out);

}  // namespace lumarch::app
