// Images under the interface theme: every image comes in a pair, the dark one named with
// the suffix "_D".
#pragma once

#include "toolkit/Node.h"

#include <string>
#include <string_view>

namespace lmui {

// The image of the pair for the theme: `name` with "_D" for dark, without it for light.
std::string ThemedImage(std::string_view name, bool dark);

// Gives every image of the tree (nodes and the items of popups and button bars) its
// variant for the theme.
void ApplyThemeImages(tk::UI_Node& root, bool dark);

}  // namespace lmui
