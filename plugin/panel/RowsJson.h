// The rows and menus of a swatch view as the panel dumps of scripts print them.
#pragma once

#include "panel/SwatchList.h"
#include "toolkit/Menu.h"
#include "toolkit/Value.h"

namespace panel {

// Writes `"rows": [{"name", "display", "kind", "group", "header", "selected"}...]` into the
// object the writer is in.
template <class Writer>
void WriteRows(Writer& w, const SwatchList& list)
{
    w.Key("rows");
    w.StartArray();
    for (const Row& r : list.Rows()) {
        w.StartObject();
        w.Key("name");
        w.String(r.name.c_str());
        w.Key("display");
        w.String(r.display.c_str());
        w.Key("kind");
        w.String(swatches::KindName(r.kind));
        w.Key("group");
        w.Int(r.group);
        w.Key("header");
        w.Bool(r.isHeader());
        w.Key("selected");
        w.Bool(r.selected);
        w.EndObject();
    }
    w.EndArray();
}

// Writes a menu item: its id and text, whether it is enabled and checked when `states`,
// and its submenu, whose items show their states when `submenuStates`. Separators are left out.
template <class Writer>
void WriteMenuItem(Writer& w, const tk::MenuItem& item, bool states, bool submenuStates)
{
    w.StartObject();
    w.Key("id");
    w.Int(item.id);
    w.Key("text");
    w.String(tk::stripMnemonic(tk::displayText(item.text)).c_str());
    if (states) {
        w.Key("enabled");
        w.Bool(item.enabled);
        w.Key("checked");
        w.Bool(item.checked);
    }
    if (!item.submenu.empty()) {
        w.Key("submenu");
        w.StartArray();
        for (auto& sub : item.submenu)
            if (!sub.separator) WriteMenuItem(w, sub, submenuStates, submenuStates);
        w.EndArray();
    }
    w.EndObject();
}

}  // namespace panel
