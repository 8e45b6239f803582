// Changing calls of the host's paint style suite, for the editor alone: a failing code is raised as
// lm::Error. The reading calls are in swatches/suites/PaintStyleCalls.h.
#pragma once

#include "lmsdk/LMPaintStyleSuite.h"

#include <string>
#include <vector>

namespace lm {

struct PaintStyleChangeCalls {
    // The host's answer; never throws.
    LMErr TrySetActiveSide(int32_t side) const noexcept;
    void ApplyColorToSelection(int32_t side, const LMColor& color) const;
    void ReplaceColor(const LMColor& oldColor, const LMColor& newColor) const;
};

inline constexpr PaintStyleChangeCalls PaintStyleChanges{};

}  // namespace lm
