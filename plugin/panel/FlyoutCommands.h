// The commands of the Swatches panel's flyout, and Swatch Options on its selection.
#pragma once

#include "panel/PanelServices.h"
#include "panel/SwatchesDialog.h"

#include <functional>
#include <optional>

namespace panel {

// Runs a flyout item's command on the view, asking the user as `showDialog` says; a replayed
// step brings its Add Used Colors options. Notes on `step` what the recorder needs. Whether
// the command did something; none when the item is not the panel's.
std::optional<bool> RunFlyoutItem(SwatchesDialog& view, int id, bool showDialog,
                                  const swatches::AddUsedOptions* addUsed, RecordedCommand& step);

// Swatch Options on the view's selection: the options of one colour group (`reload` after a
// rename), pattern editing for one pattern swatch, else the options of the selected swatches.
void OpenSelectionOptions(const SwatchList& list, const std::function<void()>& reload,
                          const std::function<void(LMPatternHandle)>& editPattern);

}  // namespace panel
