// Typed calls of the host's swatch group suite: outputs come back as values and a failing
// code is raised as lm::Error. A null list is the front document's; group 0 is the main group.
#pragma once

#include "lmsdk/LMSwatchGroupSuite.h"

#include <string>
#include <vector>

namespace lm {

struct SwatchGroupCalls {
    // False until the host has given the suite; the other calls need it.
    bool Available() const noexcept;

    int32_t CountGroups(LMSwatchListHandle list = nullptr) const;
    LMSwatchGroupHandle GetNthGroup(LMSwatchListHandle list, int32_t n) const;
    // Every group of the list, the main group first.
    std::vector<LMSwatchGroupHandle> Groups(LMSwatchListHandle list = nullptr) const;

    std::string GetGroupName(LMSwatchGroupHandle group) const;

    int32_t CountSwatchesInGroup(LMSwatchGroupHandle group) const;
    LMSwatchHandle GetNthSwatchInGroup(LMSwatchGroupHandle group, int32_t n) const;
    std::vector<LMSwatchHandle> SwatchesInGroup(LMSwatchGroupHandle group) const;
    LMSwatchGroupHandle GetGroupOfSwatch(LMSwatchHandle swatch) const;
};

inline constexpr SwatchGroupCalls SwatchGroup{};

}  // namespace lm
