/*
 * Turns a node tree into JSON through one rapidjson writer, which writeNode walks depth-first. For
 * each node it writes the fields every node has, then the extra fields of each subclass the node
 * matches. The three public entry points differ only in how they start. renderJson without
 * ItemsApart lists each selection view's items inline, each with a "selected" flag. The ItemsApart
 * overload replaces each list with a key and a count, and adds SVG pictures for nodes with
 * drawers. renderItemsJson writes one view's items with the tile details that such a front end
 * fetches on their own.
 */
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "toolkit/Dialog.h"
#include "toolkit/Drawbot.h"
#include "toolkit/HostControls.h"
#include "toolkit/Render.h"
#include "toolkit/SelectionView.h"
#include "toolkit/WebContent.h"

namespace tk {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// A tile that draws its own picture (a pattern's art), as a small SVG of its own.
std::string tilePicture(const ListItem& item)
{
    // A fixed 32-unit square, whatever size the view gives its tiles. The drawer gets the same
    // rectangle the SVG document is sized to, so its art fills the picture.
    constexpr double kSize = 32;
    Drawbot d;
    item.drawer(d, Rect{0, 0, kSize, kSize});
    return d.document(kSize, kSize);
}

// A node that draws itself (a thumbnail, a paint button), as an SVG of its own size.
std::string nodePicture(const UI_Node& n)
{
    // The drawer gets a rectangle at the origin rather than at the node's position, so the picture
    // stands alone. writeNode calls this only when both width and height are positive.
    Drawbot d;
    n.drawer()(d, Rect{0, 0, n.rect().w, n.rect().h});
    return d.document(n.rect().w, n.rect().h);
}

// Passes the length from the std::string, so rapidjson writes the whole string rather than
// stopping at a first NUL character.
void writeString(Writer& w, const char* key, const std::string& s)
{
    w.Key(key);
    w.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size()));
}

// Maps the Value variant to JSON: the bool, double and string alternatives become their JSON
// counterparts, and any other alternative becomes null.
void writeValue(Writer& w, const Value& v)
{
    if (auto b = std::get_if<bool>(&v)) w.Bool(*b);
    else if (auto d = std::get_if<double>(&v)) w.Double(*d);
    else if (auto s = std::get_if<std::string>(&v)) w.String(s->c_str(), static_cast<rapidjson::SizeType>(s->size()));
    else w.Null();
}

// Recurses into submenus, so the JSON nests as deeply as the menu does. A separator's object holds
// only "separator": true.
void writeMenuItems(Writer& w, const std::vector<MenuItem>& items)
{
    w.StartArray();
    for (auto& item : items) {
        w.StartObject();
        if (item.separator) {
            w.Key("separator");
            w.Bool(true);
        } else {
            w.Key("id");
            w.Int(item.id);
            writeString(w, "text", stripMnemonic(displayText(item.text)));
            w.Key("enabled");
            w.Bool(item.enabled);
            w.Key("checked");
            w.Bool(item.checked);
            // An empty submenu writes no key, so the presence of "submenu" tells a front end that
            // the item opens one.
            if (!item.submenu.empty()) {
                w.Key("submenu");
                writeMenuItems(w, item.submenu);
            }
        }
        w.EndObject();
    }
    w.EndArray();
}

// Any mark other than Global or Spot yields "none", although writeItems skips None marks.
const char* markName(ListItem::Mark mark)
{
    return mark == ListItem::Mark::Global ? "global" : mark == ListItem::Mark::Spot ? "spot" : "none";
}

// `tiles`: also what a front end needs to draw each tile as the toolkit does.
void writeItems(Writer& w, const UI_SelectionView& v, bool tiles)
{
    w.StartArray();
    // The index counted here is each item's position in v.items(). It is also what isSelected
    // takes, so a front end can match the view's "selection" entries to items.
    int i = 0;
    for (auto& item : v.items()) {
        w.StartObject();
        w.Key("index");
        w.Int(i);
        writeString(w, "text", displayText(item.text));
        if (item.color) writeString(w, "color", item.color->hex());
        if (!item.image.empty()) writeString(w, "image", item.image);
        if (!item.toolTip.empty()) writeString(w, "tooltip", displayText(item.toolTip));
        if (item.isGroup) {
            w.Key("group");
            w.Bool(true);
            w.Key("open");
            w.Bool(item.open);
        }
        // A negative parent writes no key.
        if (item.parent >= 0) {
            w.Key("parent");
            w.Int(item.parent);
        }
        if (!item.columns.empty()) {
            w.Key("columns");
            w.StartArray();
            for (auto& col : item.columns) w.String(col.c_str());
            w.EndArray();
        }
        if (tiles) {
            if (item.mark != ListItem::Mark::None) writeString(w, "mark", markName(item.mark));
            // Each gradient stop becomes a two-element array [position, hex colour], in stored
            // order.
            if (!item.gradient.empty()) {
                w.Key("gradient");
                w.StartArray();
                for (auto& [at, color] : item.gradient) {
                    w.StartArray();
                    w.Double(at);
                    w.String(color.hex().c_str());
                    w.EndArray();
                }
                w.EndArray();
            }
            // A front end cannot call a drawer, so tiles with one also carry their SVG picture;
            // the colour and image written above stay alongside it.
            if (item.drawer) writeString(w, "picture", tilePicture(item));
        } else {
            // The selection lives in the view's own "selection"; items apart leave it there.
            w.Key("selected");
            w.Bool(v.isSelected(i));
        }
        w.EndObject();
        ++i;
    }
    w.EndArray();
}

void writeNode(Writer& w, const UI_Node& n, const ItemsApart* apart)
{
    w.StartObject();
    writeString(w, "id", n.nodeId());
    // Web content reports the kind "webcontent" instead of the kind name of whatever NodeKind it
    // was built with.
    writeString(w, "kind", dynamic_cast<const UI_WebContent*>(&n) ? "webcontent" : kindName(n.kind()));
    if (!n.text().empty()) writeString(w, "text", stripMnemonic(displayText(n.text())));
    if (!n.toolTip().empty()) writeString(w, "tooltip", displayText(n.toolTip()));
    if (!n.image().empty()) writeString(w, "image", n.image());
    // These are the node's own flags, not the effective ones that follow its ancestors, so a front
    // end must combine them down the tree itself.
    w.Key("visible");
    w.Bool(n.isVisible());
    w.Key("enabled");
    w.Bool(n.isEnabled());
    auto& r = n.rect();
    w.Key("rect");
    w.StartArray();
    // Written as [x, y, w, h] in the parent's coordinates, as stored. Nothing here lays the tree
    // out.
    for (double v : {r.x, r.y, r.w, r.h}) w.Double(v);
    w.EndArray();
    // A front end has no drawers: it shows their pictures instead.
    if (apart && n.drawer() && r.w > 0 && r.h > 0) writeString(w, "picture", nodePicture(n));

    // Selection views are control views too, but their value is skipped; they report their state
    // through "selection" further down.
    if (auto c = dynamic_cast<const UI_ControlView*>(&n); c && !dynamic_cast<const UI_SelectionView*>(&n)) {
        w.Key("value");
        writeValue(w, c->value());
        if (c->isMixed()) {
            w.Key("mixed");
            w.Bool(true);
        }
        if (auto number = dynamic_cast<const UI_NumberEdit*>(&n); number && !number->units.empty())
            writeString(w, "units", number->units);
    }
    // Popup items write "visible" and "enabled" only when false, so a missing key means true.
    if (auto p = dynamic_cast<const UI_Popup*>(&n)) {
        w.Key("items");
        w.StartArray();
        for (auto& item : p->items()) {
            w.StartObject();
            if (item.separator) {
                w.Key("separator");
                w.Bool(true);
                w.EndObject();
                // A separator closes its object early and carries nothing else.
                continue;
            }
            writeString(w, "text", stripMnemonic(displayText(item.text)));
            if (!item.visible) {
                w.Key("visible");
                w.Bool(false);
            }
            w.Key("value");
            writeValue(w, item.value);
            if (!item.image.empty()) writeString(w, "image", item.image);
            if (!item.enabled) {
                w.Key("enabled");
                w.Bool(false);
            }
            w.EndObject();
        }
        w.EndArray();
    }
    if (auto s = dynamic_cast<const UI_Swatch*>(&n)) {
        if (s->color) writeString(w, "color", s->color->hex());
    }
    if (auto ps = dynamic_cast<const UI_PatternSwatch*>(&n); ps && !ps->pattern.empty())
        writeString(w, "pattern", ps->pattern);
    if (auto sf = dynamic_cast<const UI_StrokeFillSelector*>(&n)) {
        // A missing colour is written as the string "none" rather than left out.
        writeString(w, "fill", sf->fill ? sf->fill->hex() : "none");
        writeString(w, "stroke", sf->stroke ? sf->stroke->hex() : "none");
    }
    if (auto ce = dynamic_cast<const UI_ColorEditor*>(&n)) {
        // The name is looked up by the mode's integer value, so this list follows the order of the
        // mode enumeration.
        static const char* modes[] = {"gray", "rgb", "cmyk", "lab", "hsb", "websafe"};
        writeString(w, "mode", modes[static_cast<int>(ce->mode())]);
        writeString(w, "preview", ce->preview().hex());
    }
    if (auto web = dynamic_cast<const UI_WebContent*>(&n)) writeString(w, "page", web->page);
    if (auto sv = dynamic_cast<const UI_ScrollView*>(&n)) {
        w.Key("scrollPosition");
        w.StartArray();
        w.Double(sv->scrollPosition().x);
        w.Double(sv->scrollPosition().y);
        w.EndArray();
    }
    // The attached panel is named only by its node id; its contents are not written here.
    if (auto pp = dynamic_cast<const UI_PopupPanelButton*>(&n); pp && pp->panel())
        writeString(w, "panel", pp->panel()->nodeId());
    if (auto v = dynamic_cast<const UI_SelectionView*>(&n)) {
        // With items apart, the list becomes the caller's key plus the item count, for fetching
        // through renderItemsJson. Selection, scroll and itemSize are written either way.
        if (apart) {
            writeString(w, "itemsKey", apart->itemsKey(*v));
            w.Key("itemCount");
            w.Uint64(v->items().size());
        } else {
            w.Key("items");
            writeItems(w, *v, false);
        }
        w.Key("selection");
        w.StartArray();
        for (int s : v->selection()) w.Int(s);
        w.EndArray();
        w.Key("scroll");
        w.Double(v->scrollOffset());
        w.Key("itemSize");
        w.Double(v->itemSize());
    }
    if (auto b = dynamic_cast<const UI_Button*>(&n); b && b->popupMenu()) {
        w.Key("menu");
        writeMenuItems(w, b->popupMenu()->items);
    }
    if (auto root = dynamic_cast<const UI_PanelRoot*>(&n); root && root->flyoutMenu()) {
        w.Key("flyout");
        writeMenuItems(w, root->flyoutMenu()->items);
    }
    if (auto d = dynamic_cast<const UI_Dialog*>(&n)) {
        w.Key("open");
        w.Bool(d->isOpen());
    }
    // Children are written only when there are any, and the recursion keeps the same apart
    // setting.
    if (!n.children().empty()) {
        w.Key("children");
        w.StartArray();
        for (auto& c : n.children()) writeNode(w, *c, apart);
        w.EndArray();
    }
    w.EndObject();
}

}  // namespace

// The inline form: items inside each selection view and no drawer pictures.
std::string renderJson(const UI_Node& root)
{
    rapidjson::StringBuffer buf;
    Writer w(buf);
    writeNode(w, root, nullptr);
    // GetString returns the buffer's NUL-terminated text, which becomes the returned std::string.
    return buf.GetString();
}

std::string renderJson(const UI_Node& root, const ItemsApart& apart)
{
    rapidjson::StringBuffer buf;
    Writer w(buf);
    writeNode(w, root, &apart);
    return buf.GetString();
}

// Passes tiles = true, so items carry marks, gradients and pictures but no "selected" flags.
std::string renderItemsJson(const UI_SelectionView& view)
{
    rapidjson::StringBuffer buf;
    Writer w(buf);
    writeItems(w, view, true);
    return buf.GetString();
}

}  // namespace tk
