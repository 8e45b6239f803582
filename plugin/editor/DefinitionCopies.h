// The definition a new swatch takes: a process colour made global or spot becomes a
// new custom colour; a custom colour, gradient or pattern is copied under the new name.
#pragma once

#include "lmsdk/LMColor.h"
#include "lmsdk/LMCustomColorSuite.h"

#include <string>

namespace swatches {

// The custom colour definition a process colour (RGB, CMYK, gray) stands for; gray is
// kept as the black of a four-colour definition.
LMCustomColorDefinition ProcessDefinition(const LMColor& process, bool spot);

// Points `color` at the new definition; other colours are left as they are. Throws
// lm::Error when the host refuses a step.
void TakeDefinition(LMColor& color, const std::string& name, bool global, bool spot);

// The front document's own custom colour for another document's one: the one of the same
// name when it is alike, else a copy of its definition under a free name.
LMCustomColorHandle JoinCustomColor(LMCustomColorHandle from);

// Prepares the colour and the name of a new swatch; may make a new custom
// colour, gradient or pattern in the document. A null colour is "PARM".
LMErr MakeSwatchDefinition(LMColor* color, bool makeUnique, std::string& name, bool global, bool spot);

}  // namespace swatches
