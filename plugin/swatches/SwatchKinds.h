// The kinds of swatch list entries, and the kinds a swatch view may be set to show.
#pragma once

#include "lmsdk/LMColor.h"

#include <cstdint>

namespace swatches {

// A swatch by its colour, or a colour group.
enum class SwatchKind { None, Registration, Process, Global, Spot, Gradient, Pattern, Group };
// The kind's name in panel states ("none", "process", "group"...).
const char* KindName(SwatchKind kind);

// The kind of a swatch of this colour (never Group). Throws lm::Error when the host cannot
// describe a custom colour.
SwatchKind KindOf(const LMColor& color);

// What a swatch view shows: its Swatch Kinds menu and button, and the kind New Swatch
// switches a view to.
enum VisibleKind : int32_t {
    kShowAll = 0,
    kShowColors = 1,
    kShowGradients = 2,
    kShowPatterns = 3,
    kShowGroups = 4,
};
inline constexpr int32_t kVisibleKindCount = 5;

}  // namespace swatches
