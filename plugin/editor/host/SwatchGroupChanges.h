// Changing calls of the host's swatch group suite, for the editor alone: a failing code is raised as
// lm::Error. The reading calls are in swatches/suites/SwatchGroupCalls.h.
#pragma once

#include "lmsdk/LMSwatchGroupSuite.h"

#include <string>
#include <vector>

namespace lm {

struct SwatchGroupChangeCalls {
    LMSwatchGroupHandle NewGroup(LMSwatchListHandle list = nullptr) const;
    void RemoveGroup(LMSwatchListHandle list, LMSwatchGroupHandle group, bool keepSwatches) const;
    void SetGroupName(LMSwatchGroupHandle group, const std::string& name) const;
    // The host's answer, for callers that tell refusals apart ("NAM?": another group has it).
    LMErr TrySetGroupName(LMSwatchGroupHandle group, const std::string& name) const noexcept;
    LMSwatchHandle InsertNthSwatchInGroup(LMSwatchGroupHandle group, int32_t n) const;
    void MoveSwatch(LMSwatchHandle swatch, LMSwatchGroupHandle group, int32_t n) const;
    void ReorderSwatches(LMSwatchGroupHandle group, const std::vector<LMSwatchHandle>& order) const;
    void ReorderGroups(LMSwatchListHandle list, const std::vector<LMSwatchGroupHandle>& order) const;
};

inline constexpr SwatchGroupChangeCalls SwatchGroupChanges{};

}  // namespace lm
