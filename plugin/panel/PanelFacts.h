// The facts the Swatches panel's rules (PanelRules.h) are fed: the view's selection, what
// the document allows and the features that are on.
#pragma once

#include "panel/PanelRules.h"
#include "panel/SwatchesDialog.h"

namespace panel {

// The feature that shows the Push to Library button.
inline constexpr char kPushFeature[] = "NBLibrariesMerchandizing/SwatchGroups";

SelectionFacts FactsOf(const SwatchesDialog& view);

}  // namespace panel
