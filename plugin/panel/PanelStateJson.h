// What a Swatches panel shows, as JSON for scripts: rows, visible kind, view style, find
// field, the buttons' states and the flyout as it would open.
#pragma once

#include "panel/PanelRules.h"
#include "panel/SwatchesDialog.h"

#include <string>

namespace tk {
class UI_Node;
class UI_FindEditField;
class Menu;
}  // namespace tk

namespace panel {

// `flyout` is already updated for `facts`; null when the panel has none.
std::string PanelStateJson(const SwatchesDialog& view, const SelectionFacts& facts, tk::UI_Node& root,
                           const tk::UI_FindEditField* find, const tk::Menu* flyout);

}  // namespace panel
