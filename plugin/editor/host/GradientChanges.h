// Changing calls of the host's gradient suite, for the editor alone: a failing code is raised as
// lm::Error. The reading calls are in swatches/suites/GradientCalls.h.
#pragma once

#include "lmsdk/LMGradientSuite.h"

#include <string>
#include <vector>

namespace lm {

struct GradientChangeCalls {
    LMGradientHandle NewGradient() const;
    void SetGradientName(LMGradientHandle gradient, const std::string& name) const;
    void SetGradientType(LMGradientHandle gradient, int32_t type) const;
    void SetNthGradientStop(LMGradientHandle gradient, int32_t n, const LMGradientStop& stop) const;
    // The index the stop was inserted at.
    int32_t InsertGradientStop(LMGradientHandle gradient, const LMGradientStop& stop) const;
};

inline constexpr GradientChangeCalls GradientChanges{};

}  // namespace lm
