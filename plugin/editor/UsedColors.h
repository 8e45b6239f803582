// Swatches for the colours art uses, shared by Add Used Colors and New Color Group.
#pragma once

#include "lmsdk/LMColor.h"
#include "lmsdk/LMTypes.h"

#include <cstddef>
#include <vector>

namespace swatches {

// The solid colours of `colors` that no colour of `existing` equals, each once, at most
// `limit`; without `tints` a tint counts as its custom colour.
std::vector<LMColor> NewColors(const std::vector<LMColor>& colors, const std::vector<LMColor>& existing, bool tints,
                               size_t limit);
// A swatch for each colour at the end of `group` (null: the main list), named by its
// default name (a custom colour by its own); process colours become global when asked,
// except pure black and white.
std::vector<LMSwatchHandle> MakeColorSwatches(const std::vector<LMColor>& colors, LMSwatchGroupHandle group,
                                              bool global);

}  // namespace swatches
