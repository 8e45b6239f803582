#pragma once
// Saving the document's swatches as a library file, and opening any file as a
// library. Each returns 0, "STOP" when the user cancelled, "CANT" when the file
// could not be written or read, "PARM" without a document.

#include "lmsdk/LMTypes.h"

#include <functional>

namespace lm {

class Catalogue;
class CLMLibrary;

// The catalogue learns of the file written: a library open on it reads it again, a new
// file in a user library folder is listed at once.
LMErr SaveSwatchesAsExchange(Catalogue& catalogue, bool fromMenu);
LMErr SaveSwatchesAsDocument(Catalogue& catalogue, bool fromMenu);
// Asks for a file and opens it as a library, through `open` when given (a panel shows it);
// `list` (may be null) gets its swatch list.
LMErr OpenOtherLibrary(Catalogue& catalogue, bool fromMenu, LMSwatchListHandle* list,
                       const std::function<LMErr(CLMLibrary&)>& open = {});

}  // namespace lm
