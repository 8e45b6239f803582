// What the Color Themes panel adds to the front document's swatches.
#pragma once

#include "lmsdk/LMColor.h"
#include "lmsdk/LMTypes.h"

#include <string>
#include <vector>

namespace swatches {

// A colour group of `colors` named `name`, numbered when a group has the name already:
// one undo step, one list broadcast.
LMErr AddThemeGroup(const std::string& name, const std::vector<LMColor>& colors);

// One colour swatch at the end of the main list.
LMErr AddThemeColor(const LMColor& color);

}  // namespace swatches
