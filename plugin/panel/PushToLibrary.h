// Push to Library: the selected colours and colour groups of a swatch view go to the
// current design library.
#pragma once

#include "panel/SwatchList.h"

namespace panel {

// Warns about what cannot go (gradients, patterns, groups without colours or with more
// than five), then adds the rest; nothing is added without a design library.
void PushToDesignLibrary(const SwatchList& list);

}  // namespace panel
