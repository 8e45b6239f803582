// The Swatches panel's button menus: Swatch Kinds and Swatch Libraries.
#pragma once

#include "toolkit/Menu.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace panel {

// Swatch Kinds: item kind + 1 shows the visible kind; `show` is told the kind chosen.
tk::MenuPtr MakeKindsMenu(std::function<void(int32_t kind)> show);
// Checks the visible kind; the gradients item is enabled as the view allows.
void UpdateKindsMenu(tk::Menu& menu, int32_t visibleKind, bool gradientsEnabled);

// Swatch Libraries: the catalogue's libraries as they are when the menu opens, then
// Other Library.
tk::MenuPtr MakeLibrariesMenu();
// The same items, for the flyout's Open Swatch Library submenu.
std::vector<tk::MenuItem> LibraryItems();

}  // namespace panel
