// Typed calls of the host's gradient suite (the front document's gradients): outputs come
// back as values and a failing code is raised as lm::Error.
#pragma once

#include "lmsdk/LMGradientSuite.h"

#include <string>

namespace lm {

struct GradientCalls {
    std::string GetGradientName(LMGradientHandle gradient) const;
    int32_t GetGradientType(LMGradientHandle gradient) const;
    // Null when no gradient has the name.
    LMGradientHandle GetGradientByName(const std::string& name) const;
    int32_t CountGradientStops(LMGradientHandle gradient) const;
    LMGradientStop GetNthGradientStop(LMGradientHandle gradient, int32_t n) const;
};

inline constexpr GradientCalls Gradient{};

}  // namespace lm
