// What a library panel does with its library's swatches beyond showing them.
#pragma once

#include "lmsdk/LMTypes.h"

#include <cstdint>
#include <optional>

namespace lm {

class CLMLibrary;

// The swatch list of the library's document; null while it is not open.
LMSwatchListHandle LibrarySwatchList(const CLMLibrary& library);

// Applies a library swatch to the front document's selected art as one undoable step. A custom
// colour joins the document first (the document's own colour of that name when it has one);
// gradients, patterns and the None and Registration swatches stay with their library. False
// when nothing was applied.
bool ApplyLibrarySwatch(LMSwatchHandle swatch, std::optional<int32_t> side);

// Orders the library document's main group by name, or by kind then name. The file is not
// written: the panel shows the library in that order until it is read again.
LMErr SortLibrarySwatches(LMSwatchListHandle list, bool byKind);

}  // namespace lm
