// Changing calls of the host's custom colour suite, for the editor alone: a failing code is raised as
// lm::Error. The reading calls are in swatches/suites/CustomColorCalls.h.
#pragma once

#include "lmsdk/LMCustomColorSuite.h"

#include <string>
#include <vector>

namespace lm {

struct CustomColorChangeCalls {
    // Raises "NAM?" when a custom colour has the name.
    LMCustomColorHandle NewCustomColor(const std::string& name, const LMCustomColorDefinition& definition) const;
    // A new custom colour, or the one that already has the name (its definition unchanged).
    LMCustomColorHandle NewOrExistingCustomColor(const std::string& name,
                                                 const LMCustomColorDefinition& definition) const;
    void SetCustomColor(LMCustomColorHandle color, const LMCustomColorDefinition& definition) const;
    void SetCustomColorName(LMCustomColorHandle color, const std::string& name) const;
};

inline constexpr CustomColorChangeCalls CustomColorChanges{};

}  // namespace lm
