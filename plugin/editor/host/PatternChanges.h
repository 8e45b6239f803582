// Changing calls of the host's pattern suite, for the editor alone: a failing code is raised as
// lm::Error. The reading calls are in swatches/suites/PatternCalls.h.
#pragma once

#include "lmsdk/LMPatternSuite.h"

#include <string>
#include <vector>

namespace lm {

struct PatternChangeCalls {
    LMPatternHandle NewPattern() const;
    void SetName(LMPatternHandle pattern, const std::string& name) const;
    void SetArt(LMPatternHandle pattern, LMArtHandle art) const;
};

inline constexpr PatternChangeCalls PatternChanges{};

}  // namespace lm
