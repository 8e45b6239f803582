// What a library adds to the front document: copies of its swatches and the paint of its
// swatches on the selected art.
#pragma once

#include "lmsdk/LMColor.h"
#include "lmsdk/LMTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace swatches {

// Appends a copy of each named swatch of the library document (all of them when `names` is
// empty) to the front document's swatch list, as one undo step. A custom colour comes along
// with its definition, or joins the document's colour of the same name. Returns "DOC?"
// without a front document other than the library's.
LMErr AddLibrarySwatches(LMDocumentHandle library, const std::vector<std::string>& names);

// Paints the selected art with a library swatch's colour, its custom colour joined to the
// front document's. False for swatches that are not colours, or when the change failed.
bool ApplyLibraryColor(LMColor color, std::optional<int32_t> side);

// Sorts the main group of a library's list by name, None and Registration first; by kind,
// spot and global colours follow the process colours, then gradients, then patterns.
LMErr SortLibrarySwatches(LMSwatchListHandle list, bool byKind);

}  // namespace swatches
