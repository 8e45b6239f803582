// Typed calls of the host's style suites: the current path style, graphic styles and
// pattern brushes, and the selected art. Outputs come back as values and a failing code
// is raised as lm::Error.
#pragma once

#include "lmsdk/LMArtSuite.h"
#include "lmsdk/LMPathStyleSuite.h"

#include <utility>
#include <vector>

namespace lm {

struct PathStyleCalls {
    LMPathStyle GetCurrentPathStyle() const;
};

struct ArtStyleCalls {
    int32_t CountGraphicStyles() const;
    // The fill and the stroke colour the style paints with.
    std::pair<LMColor, LMColor> GetGraphicStyleColors(int32_t n) const;
    int32_t CountPatternBrushes() const;
    LMPatternHandle GetPatternBrushPattern(int32_t n) const;
};

struct ArtCalls {
    // The selected top-level art; the host's list is given back before this returns.
    std::vector<LMArtHandle> GetSelectedArt() const;
};

inline constexpr PathStyleCalls PathStyle{};
inline constexpr ArtStyleCalls ArtStyle{};
inline constexpr ArtCalls Art{};

}  // namespace lm
