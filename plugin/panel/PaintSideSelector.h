// The Swatches panel's fill/stroke selector: it shows the paints of the selection (or of the
// style for new art) and the host's active side, and the side the user picks becomes the
// host's, which is the side a click on a swatch paints.
#pragma once

#include <cstdint>

namespace tk {
class UI_StrokeFillSelector;
}

namespace panel {

// Shows the host's paints and active side.
void ShowHostPaints(tk::UI_StrokeFillSelector& selector);

// The user chose a side: the host takes it; a refusal puts the selector back.
void TakeChosenSide(tk::UI_StrokeFillSelector& selector);

// The side the selector shows (kLMFillSide or kLMStrokeSide).
int32_t SelectorSide(const tk::UI_StrokeFillSelector& selector);

}  // namespace panel
