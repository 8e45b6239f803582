/*
 * Builds the JSON the page reads from the window service, the front document, the menus, the
 * tools, the modals and the alert log. stateJson joins these parts. windowsJson lists the visible
 * windows, each with a key hashed from its tree. windowTree lays a window out and renders it with
 * each selection view's items replaced by a key from itemsKey. That key is cached per view against
 * the view's items stamp, so items are rendered and hashed again only after the stamp changes.
 * items serves one view's items together with the same key.
 */
#include "web/HostView.h"

#include "app/ControlPanel.h"
#include "app/DocumentSvg.h"
#include "app/PluginArtVerbs.h"
#include "doc/Workspace.h"
#include "services/HostServices.h"
#include "services/InterfaceTheme.h"
#include "toolkit/Events.h"
#include "toolkit/Render.h"
#include "toolkit/SelectionView.h"
#include "toolkit/resources/ResourceLibrary.h"
#include "ui/WindowService.h"
#include "web/Hash.h"
#include "web/Modals.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace lumarch::web {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Passes the length explicitly rather than relying on the terminator.
void string(Writer& w, const std::string& s) { w.String(s.c_str(), rapidjson::SizeType(s.size())); }

const char* kindName(const ui::WindowService::Window& win)
{
    // The control bar is recognised by its identifier before its kind is checked, so it is "host"
    // whatever its kind.
    if (win.identifier == app::ControlPanel::kControlBar) return "host";
    // Dialog, floating and popup-modal windows all report "dialog", and every other kind reports
    // "panel".
    switch (win.kind) {
    case kLMWindowControlGroup: return "controlgroup";
    case kLMWindowDialog:
    case kLMWindowFloating:
    case kLMWindowPopupModal: return "dialog";
    default: return "panel";
    }
}

// The menu bar's titles of the host's own groups; the others show under their names.
std::vector<std::string> hostGroupPath(const std::string& group)
{
    if (group == "Tool Palettes" || group == "Window Libraries") return {"Window"};
    if (group == "Objects Paths") return {"Object"};
    return {group};
}

// Declared here so that menuPath, above its definition, can use it.
std::string shown(const std::string& text);

// Builds the path from the root down. It recurses on the parent item's group, then appends the
// parent's shown text, or this group's name when the parent has no text. For example, a group
// "Sub" whose parent item "Transform" sits in a group "Edit" with no parent gives ["Edit",
// "Transform"]. Past depth 16 no group matches, so the path starts at hostGroupPath of that group.
std::vector<std::string> menuPath(const host::Menus& menus, const std::string& group, int depth = 0)
{
    // Submenus nest through their parent items; a cycle would be a host bug, not a hang.
    for (auto& g : menus.groups()) {
        if (g.name != group || !g.parent || depth > 16) continue;
        auto path = menuPath(menus, g.parent->group, depth + 1);
        path.push_back(g.parent->text ? shown(*g.parent->text) : g.name);
        return path;
    }
    return hostGroupPath(group);
}

// A menu's text as the menu bar shows it: localised, without its mnemonic mark.
std::string shown(const std::string& text) { return tk::stripMnemonic(host::shownText(text)); }

// rfind at position 0 tests only for the prefix "Hidden".
bool hiddenGroup(const std::string& group) { return group.rfind("Hidden", 0) == 0; }

}  // namespace

std::vector<std::string> HostView::visibleWindows() const
{
    std::vector<std::string> ids;
    const auto* waiting = windows_.waitingDialog();
    // The waiting dialog is listed even when it is not marked shown.
    for (auto* win : windows_.windows())
        if (win->shown || win == waiting) ids.push_back(win->identifier);
    return ids;
}

const std::string& HostView::itemsKey(const tk::UI_SelectionView& view)
{
    // operator[] creates an entry for a new view; its empty key forces the first computation.
    auto& known = itemKeys_[&view];
    if (known.key.empty() || known.stamp != view.itemsStamp()) {
        known.stamp = view.itemsStamp();
        known.key = hashKey(tk::renderItemsJson(view));
    }
    return known.key;
}

std::string HostView::windowTree(const std::string& id)
{
    auto* win = windows_.find(id);
    if (!win || !win->root) return {};
    // Keys of views gone with their windows would pile up.
    if (itemKeys_.size() > 256) itemKeys_.clear();
    // The host's own windows are laid out only when drawn, as their pictures are: their texts
    // change without a layout. A plug-in lays its windows out itself, but not before a first size.
    auto& root = *win->root;
    if (!win->plugin || root.rect().w != win->width || root.rect().h != win->height) {
        root.setRect({0, 0, win->width, win->height});
        root.relayout();
    }
    // Selection views are rendered as their items keys, so their items stay out of the tree.
    return tk::renderJson(*win->root, tk::ItemsApart{[this](const tk::UI_SelectionView& v) { return itemsKey(v); }});
}

// The tree holds its views' items keys, so an edit to the items changes this hash even though the
// items are not in the tree.
std::string HostView::windowKey(const std::string& id) { return hashKey(windowTree(id)); }

std::string HostView::items(const std::string& window, const std::string& node)
{
    auto* win = windows_.find(window);
    if (!win || !win->root) return {};
    const tk::UI_SelectionView* view = nullptr;
    try {
        // A lookup that throws answers empty, and the pointer cast yields null for a node that is
        // not a selection view.
        view = dynamic_cast<const tk::UI_SelectionView*>(&tk::events::find(*win->root, node));
    } catch (const std::exception&) {
        return {};
    }
    if (!view) return {};
    // Joined as text: the key is hexadecimal and needs no escaping, and the items are already
    // JSON.
    return R"({"key":")" + itemsKey(*view) + R"(","items":)" + tk::renderItemsJson(*view) + "}";
}

std::string HostView::documentJson() const
{
    auto* d = doc::workspace().model.front();
    // With no front document, the part is the JSON literal null.
    if (!d) return "null";
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("name");
    string(w, d->name);
    w.Key("svg");
    string(w, app::documentSvg(*d));
    w.Key("origin");
    w.StartArray();
    for (double v : app::documentSvgOrigin(*d)) w.Double(v);
    w.EndArray();
    w.Key("selection");
    w.StartArray();
    for (auto id : d->s.selectedArt()) w.Uint64(id);
    w.EndArray();
    w.EndObject();
    return buffer.GetString();
}

std::string HostView::menusJson() const
{
    auto& menus = host::Services::instance().menus;
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartArray();
    for (auto& item : menus.items()) {
        if (item.removed || hiddenGroup(item.group)) continue;
        w.StartObject();
        w.Key("name");
        if (item.name) string(w, *item.name);
        else w.Null();
        w.Key("text");
        if (item.text) string(w, shown(*item.text));
        else w.Null();
        w.Key("path");
        w.StartArray();
        for (auto& step : menuPath(menus, item.group)) string(w, step);
        w.EndArray();
        w.Key("separator");
        // An item with neither a name nor a text is written as a separator.
        w.Bool(!item.name && !item.text);
        w.Key("submenu");
        w.Bool(menus.submenuOf(item) != nullptr);
        w.Key("enabled");
        w.Bool(item.enabled);
        w.Key("checked");
        w.Bool(item.checked);
        w.EndObject();
    }
    w.EndArray();
    return buffer.GetString();
}

std::string HostView::toolsJson() const
{
    rapidjson::Document tools(rapidjson::kObjectType);
    app::addToolList(tools);
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    tools.Accept(w);
    return buffer.GetString();
}

std::string HostView::alertsJson() const
{
    constexpr size_t kShown = 5;
    auto& log = doc::workspace().model.alerts.log();
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartArray();
    // Starts at most five entries from the end: a log of 8 entries gives indices 3 to 7, and a log
    // of 3 gives 0 to 2.
    for (size_t i = log.size() > kShown ? log.size() - kShown : 0; i < log.size(); ++i) {
        w.StartObject();
        w.Key("kind");
        string(w, log[i].kind);
        w.Key("text");
        string(w, log[i].text);
        w.EndObject();
    }
    w.EndArray();
    return buffer.GetString();
}

std::string HostView::picture(const std::string& name) const
{
    auto* library = windows_.resources();
    // An empty path, whether there is no library or no image of that name, answers empty.
    auto path = library ? library->imagePath(name) : std::string();
    if (path.empty()) return {};
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string HostView::windowsJson()
{
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartArray();
    for (auto& id : visibleWindows()) {
        // The ids come from visibleWindows on the same service just before.
        auto* win = windows_.find(id);
        w.StartObject();
        w.Key("id");
        string(w, id);
        w.Key("title");
        string(w, tk::displayText(win->title));
        w.Key("kind");
        w.String(kindName(*win));
        w.Key("shown");
        w.Bool(win->shown);
        w.Key("width");
        w.Double(win->width);
        w.Key("height");
        w.Double(win->height);
        w.Key("dock");
        string(w, win->dock);
        w.Key("key");
        // Renders and hashes the window's whole tree each time the list is built.
        string(w, windowKey(id));
        w.EndObject();
    }
    w.EndArray();
    return buffer.GetString();
}

std::string HostView::stateJson(uint64_t revision)
{
    // Parts are JSON already; they are joined as text rather than parsed again.
    std::string out = R"({"revision":)" + std::to_string(revision);
    // The theme is read at each call, so a switch shows on the next state.
    out += host::darkThemeOn() ? R"(,"theme":"dark")" : R"(,"theme":"light")";
    out += R"(,"document":)" + documentJson();
    out += R"(,"windows":)" + windowsJson();
    out += R"(,"menus":)" + menusJson();
    out += R"(,"tools":)" + toolsJson();
    out += R"(,"modal":)" + modals_.topJson();
    out += R"(,"alerts":)" + alertsJson();
    out += "}";
    return out;
}

}  // namespace lumarch::web
