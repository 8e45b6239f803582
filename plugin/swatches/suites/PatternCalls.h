// Typed calls of the host's pattern suite (the front document's patterns): outputs come
// back as values and a failing code is raised as lm::Error.
#pragma once

#include "lmsdk/LMPatternSuite.h"

#include <string>

namespace lm {

struct PatternCalls {
    LMPatternHandle NewPattern() const;
    std::string GetName(LMPatternHandle pattern) const;
    void SetName(LMPatternHandle pattern, const std::string& name) const;
    LMArtHandle GetArt(LMPatternHandle pattern) const;
    void SetArt(LMPatternHandle pattern, LMArtHandle art) const;
    // Null when no pattern has the name.
    LMPatternHandle GetPatternByName(const std::string& name) const;
};

inline constexpr PatternCalls Pattern{};

}  // namespace lm
