// Typed calls of the host's custom colour suite (the front document's global and spot
// colours): outputs come back as values and a failing code is raised as lm::Error.
#pragma once

#include "lmsdk/LMCustomColorSuite.h"

#include <string>

namespace lm {

struct CustomColorCalls {
    // False until the host has given the suite; the other calls need it.
    bool Available() const noexcept;

    LMCustomColorDefinition GetCustomColor(LMCustomColorHandle color) const;
    std::string GetCustomColorName(LMCustomColorHandle color) const;
    // Null when no custom colour has the name.
    LMCustomColorHandle GetCustomColorByName(const std::string& name) const;
    bool IsCustomColorLocked(LMCustomColorHandle color) const;
};

inline constexpr CustomColorCalls CustomColor{};

}  // namespace lm
