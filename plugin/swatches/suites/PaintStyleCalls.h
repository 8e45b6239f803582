// Typed calls of the host's paint style suite (the paint of the selected art and of new
// art): outputs come back as values and a failing code is raised as lm::Error.
#pragma once

#include "lmsdk/LMPaintStyleSuite.h"

#include <optional>
#include <vector>

namespace lm {

// The paint the selected art shares; mixed when the selected art differs.
struct CurrentPaint {
    LMColor color{};
    bool mixed = false;
};

struct PaintStyleCalls {
    // False until the host has given the suite; the other calls need it.
    bool Available() const noexcept;

    int32_t GetActiveSide() const;
    // Empty when the host cannot tell; never throws.
    std::optional<int32_t> TryGetActiveSide() const noexcept;
    CurrentPaint GetCurrentPaint(int32_t side) const;
    // Empty when the host cannot tell; never throws.
    std::optional<CurrentPaint> TryGetCurrentPaint(int32_t side) const noexcept;
    // The colours of the walked art, copied out of the host's list, which is given back.
    std::vector<LMColor> GetArtColors(int32_t options) const;
};

inline constexpr PaintStyleCalls PaintStyle{};

}  // namespace lm
