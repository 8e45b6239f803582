// What a drop on a swatch view changes: the dragged entries moved, one swatch's colour
// replaced, or dropped swatches and groups copied in.
#pragma once

#include "editor/Commands.h"
#include "lmsdk/LMDragDropSuite.h"

#include <vector>

namespace swatches {

// A place in the front document's list: the group's number (0 the main group) and the
// index in it (-1 the end).
struct DropPoint {
    int32_t group = 0;
    int32_t index = -1;
};

// Moves the dragged entries of the front document to `at`: whole groups before the group
// dropped in (or to the end), swatches before the first one at the point that is not moved.
LMErr MoveEntries(const std::vector<Entry>& dragged, DropPoint at);

// Gives `swatch` the dragged colour.
LMErr ReplaceSwatchColor(LMSwatchHandle swatch, const LMColor& color);

// Copies dropped swatches to `at`; a record without a swatch starts a new group that the
// records of its group join. Colours of another document come with their definitions,
// joining the front document's only where those are alike.
LMErr CopyDropped(const std::vector<LMDragSwatchRecord>& records, DropPoint at);

}  // namespace swatches
