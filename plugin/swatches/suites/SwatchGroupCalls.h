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
    LMSwatchGroupHandle NewGroup(LMSwatchListHandle list = nullptr) const;
    void RemoveGroup(LMSwatchListHandle list, LMSwatchGroupHandle group, bool keepSwatches) const;

    std::string GetGroupName(LMSwatchGroupHandle group) const;
    void SetGroupName(LMSwatchGroupHandle group, const std::string& name) const;
    // The host's answer, for callers that tell refusals apart ("NAM?": another group has it).
    LMErr TrySetGroupName(LMSwatchGroupHandle group, const std::string& name) const noexcept;

    int32_t CountSwatchesInGroup(LMSwatchGroupHandle group) const;
    LMSwatchHandle GetNthSwatchInGroup(LMSwatchGroupHandle group, int32_t n) const;
    std::vector<LMSwatchHandle> SwatchesInGroup(LMSwatchGroupHandle group) const;
    LMSwatchHandle InsertNthSwatchInGroup(LMSwatchGroupHandle group, int32_t n) const;
    void MoveSwatch(LMSwatchHandle swatch, LMSwatchGroupHandle group, int32_t n) const;
    LMSwatchGroupHandle GetGroupOfSwatch(LMSwatchHandle swatch) const;

    void ReorderSwatches(LMSwatchGroupHandle group, const std::vector<LMSwatchHandle>& order) const;
    void ReorderGroups(LMSwatchListHandle list, const std::vector<LMSwatchGroupHandle>& order) const;
};

inline constexpr SwatchGroupCalls SwatchGroup{};

}  // namespace lm
