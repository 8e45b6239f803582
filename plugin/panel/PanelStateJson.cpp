/*
 * Builds one JSON object describing a Swatches panel for scripts. The rows and the flyout are
 * written by the RowsJson templates, and the view fields come from the SwatchesDialog and its
 * list. The button entries come from the live widget tree under `root`. The result is returned as
 * a string of the buffer's contents.
 */
#include "panel/PanelStateJson.h"

#include "panel/RowsJson.h"
#include "toolkit/Controls.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace panel {

std::string PanelStateJson(const SwatchesDialog& view, const SelectionFacts& facts, tk::UI_Node& root,
                           const tk::UI_FindEditField* find, const tk::Menu* flyout)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    WriteRows(w, *view.GetList());
    w.Key("visibleKind");
    w.Int(view.GetVisibleKind());
    w.Key("viewStyle");
    w.Int(view.GetList()->GetViewStyle());
    w.Key("findText");
    // A null find field gives an empty text and no error.
    w.String(find ? tk::toText(find->value()).c_str() : "");
    w.Key("findError");
    w.Bool(find && find->hasError());
    w.Key("buttons");
    w.StartObject();
    // ButtonStates supplies only the identifiers here; enabled, tip and image are read from the
    // nodes themselves, so the output shows what the widgets actually hold. Identifiers without a
    // node, and the view switch, are skipped.
    for (auto& [id, state] : ButtonStates(facts)) {
        auto* node = root.find(id);
        if (!node || id == "DisplayViewSwitch") continue;
        w.Key(id.c_str());
        w.StartObject();
        w.Key("enabled");
        w.Bool(node->isEnabled());
        w.Key("tip");
        w.String(tk::displayText(node->toolTip()).c_str());
        w.Key("image");
        w.String(node->image().c_str());
        w.EndObject();
    }
    w.EndObject();
    w.Key("menu");
    w.StartArray();
    // A null flyout still writes an empty "menu" array.
    if (flyout) {
        // Library folders nest their own submenus, which show names only.
        for (auto& item : flyout->items)
            if (!item.separator) WriteMenuItem(w, item, true, false);
    }
    w.EndArray();
    w.EndObject();
    return buffer.GetString();
}

}  // namespace panel
