// How a swatch view's rows become the items of a grid, tree or tile list.
#pragma once

#include "panel/SwatchList.h"
#include "toolkit/SelectionView.h"

namespace panel {

tk::ListItem ItemOf(const Row& row, int32_t style, bool dark);

// Replaces the control's items with the list's rows at the style's size: colour groups as
// groups with their swatches inside, and the list's selection.
void FillView(tk::UI_SelectionView& view, const SwatchList& list, int32_t style, bool dark);

}  // namespace panel
