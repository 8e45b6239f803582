#pragma once
// Add to Swatches: copies swatches of an open library into the current document.

#include <string>
#include <vector>

#include "lmsdk/LMTypes.h"

namespace lm {

class CLMLibrary;

// Appends a copy of each named swatch of the library (all of them when `names` is empty) to the
// front document's swatch list. A custom colour comes along with its definition, or joins the
// document's colour of the same name. Returns "DOC?" without a document or an open library.
LMErr AddLibrarySwatches(CLMLibrary& library, const std::vector<std::string>& names);

// The front document's own custom colour for another document's one: found by name, or made
// from its definition. Throws lm::Error on a failing host call.
LMCustomColorHandle JoinCustomColor(LMCustomColorHandle from);

}  // namespace lm
