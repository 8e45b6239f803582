/*
 * Builds the Swatches panel's button menus. The Swatch Kinds menu maps item ids to visible kinds.
 * The libraries menu is rebuilt from the catalogue service each time it opens, and its choice goes
 * to the open-library services.
 */
#include "panel/PanelMenus.h"

#include "panel/PanelRules.h"
#include "panel/PanelServices.h"
#include "panel/ViewStyles.h"

namespace panel {
namespace {

tk::MenuItem MenuEntry(int id, const char* text)
{
    tk::MenuItem item;
    item.id = id;
    item.text = text;
    return item;
}

// Item ids are kinds offset by one: kind 0 is item 1, and `chosen` subtracts the one back.
int KindItem(int32_t kind) { return kind + 1; }

}  // namespace

tk::MenuPtr MakeKindsMenu(std::function<void(int32_t kind)> show)
{
    tk::MenuPtr menu = new tk::Menu;
    menu->name = "SwatchKinds";
    for (int32_t k = 0; k < swatches::kVisibleKindCount; ++k)
        menu->items.push_back(MenuEntry(KindItem(k), Kind(k).menuText));
    menu->chosen = [show = std::move(show)](int id) { show(id - 1); };
    return menu;
}

void UpdateKindsMenu(tk::Menu& menu, int32_t visibleKind, bool gradientsEnabled)
{
    for (auto& item : menu.items) {
        // Only the visible kind's item is checked. Only the gradients item has its enabled state
        // set.
        item.checked = item.id == KindItem(visibleKind);
        if (item.id == KindItem(swatches::kShowGradients)) item.enabled = gradientsEnabled;
    }
}

std::vector<tk::MenuItem> LibraryItems()
{
    std::vector<tk::MenuItem> items;
    if (GetServices().libraryMenuItems) items = GetServices().libraryMenuItems();
    // The separator appears only under catalogue items, so with none the list is just Other
    // Library.
    if (!items.empty()) {
        tk::MenuItem line;
        line.separator = true;
        items.push_back(line);
    }
    items.push_back(MenuEntry(kOtherLibraryItem, "$$$/Palettor/Mnu/16500/OtherLibrary=&Other Library..."));
    return items;
}

tk::MenuPtr MakeLibrariesMenu()
{
    tk::MenuPtr menu = new tk::Menu;
    menu->name = "SwatchLibraries";
    // Rebuilt on each opening so it lists the catalogue as it is then. The initial fill serves
    // before the first opening.
    menu->aboutToOpen = [](tk::Menu& m) { m.items = LibraryItems(); };
    menu->items = LibraryItems();
    // Ids below kFirstLibraryCommand, other than Other Library, are ignored.
    menu->chosen = [](int id) {
        if (id == kOtherLibraryItem && GetServices().openOtherLibrary) GetServices().openOtherLibrary();
        else if (id >= kFirstLibraryCommand && GetServices().openLibrary) GetServices().openLibrary(id);
    };
    return menu;
}

}  // namespace panel
