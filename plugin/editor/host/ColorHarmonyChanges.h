// Changing calls of the host's colour harmony, for the editor alone: the colour-group editor
// changes the document. A failing code is raised as lm::Error.
#pragma once

#include "lmsdk/LMColorHarmonySuite.h"

#include <vector>

namespace lm {

struct ColorHarmonyChangeCalls {
    // False while the host offers no colour harmony.
    bool Available() const noexcept;
    // The host's answer: kLMUserCanceledErr when the user cancelled. Never throws.
    LMErr EditGroup(LMSwatchGroupHandle group, bool artSelected) const noexcept;
    LMErr EditGroups(const std::vector<LMSwatchGroupHandle>& groups) const noexcept;
};

inline constexpr ColorHarmonyChangeCalls ColorHarmonyChanges{};

}  // namespace lm
