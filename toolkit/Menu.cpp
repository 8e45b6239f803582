/*
 * Finds menu items by id with a depth-first search through submenus. Choosing first runs the
 * about-to-open callback, so texts and enabled states set by the owner are in place before the
 * item is checked and delivered.
 */
#include "toolkit/Menu.h"

#include "toolkit/Node.h"

namespace tk {

namespace {
MenuItem* findIn(std::vector<MenuItem>& items, int id)
{
    for (auto& item : items) {
        // Separators never match. With duplicate ids, the first item in depth-first order wins,
        // and a parent item is checked before its own submenu.
        if (!item.separator && item.id == id) return &item;
        if (auto sub = findIn(item.submenu, id)) return sub;
    }
    return nullptr;
}
}  // namespace

MenuItem* Menu::findItem(int id) { return findIn(items, id); }

void Menu::open()
{
    if (aboutToOpen) aboutToOpen(*this);
}

void Menu::choose(int id)
{
    // Opening first lets aboutToOpen disable or enable items before the enabled check below.
    open();
    auto item = findItem(id);
    if (!item) throw EventError("menu '" + name + "' has no item " + std::to_string(id));
    if (!item->enabled) throw EventError("menu item " + std::to_string(id) + " of '" + name + "' is disabled");
    if (!item->submenu.empty()) throw EventError("menu item " + std::to_string(id) + " opens a submenu");
    if (chosen) chosen(id);
}

}  // namespace tk
