// Puts a swatch view model's rows into a grid or tree, as every swatch view shows them.
#pragma once

#include "panel/SwatchList.h"

namespace tk {
class UI_SelectionView;
struct ListItem;
}  // namespace tk

namespace panel {

// What one row shows in a view of the style: tile, name, icons (dark: the "_D" images).
tk::ListItem ItemOf(const Row& row, int32_t style, bool dark);

// Refills `view` with the list's rows and selection in the list's style and empties `other`
// (the control the style does not use; may be null).
void FillView(tk::UI_SelectionView& view, tk::UI_SelectionView* other, const SwatchList& list, bool dark);

// Makes the list's edits to `view`, which showed the rows before them.
void ApplyEdits(tk::UI_SelectionView& view, const std::vector<RowEdit>& edits, int32_t style, bool dark);

}  // namespace panel
