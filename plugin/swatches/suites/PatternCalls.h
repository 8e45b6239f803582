// Typed calls of the host's pattern suite (the front document's patterns): outputs come
// back as values and a failing code is raised as lm::Error.
#pragma once

#include "lmsdk/LMPatternSuite.h"

#include <optional>
#include <string>

namespace lm {

// Pattern editing mode as the host has it.
struct PatternEditMode {
    LMPatternHandle pattern = nullptr;
    LMArtHandle group = nullptr;  // the edit group
    bool active = false;
};

struct PatternCalls {
    std::string GetName(LMPatternHandle pattern) const;
    LMArtHandle GetArt(LMPatternHandle pattern) const;
    // Null when no pattern has the name.
    LMPatternHandle GetPatternByName(const std::string& name) const;
    // The questions below never throw: empty (or null) when the host cannot tell.
    std::optional<PatternEditMode> TryGetEditMode() const noexcept;
    LMArtHandle FindArt(LMPatternHandle pattern) const noexcept;
    std::optional<std::string> TryGetName(LMPatternHandle pattern) const noexcept;
};

inline constexpr PatternCalls Pattern{};

}  // namespace lm
