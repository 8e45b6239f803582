// The "ui.*" and "dialog.answer" script verbs over the window service.
#include <algorithm>
#include <any>
#include <fstream>
#include <functional>
#include <optional>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "toolkit/Dialog.h"
#include "toolkit/Events.h"
#include "toolkit/Render.h"
#include "toolkit/SelectionView.h"
#include "toolkit/resources/Sheet.h"
#include "ui/WindowService.h"

namespace lumarch::ui {

namespace {

using Json = rapidjson::Value;
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Thrown for malformed script arguments; handleUiVerb catches it along with every other
// std::exception and uses its message as the verb's error text.
struct VerbError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws when obj is not an object or lacks the key, so callers can read the result without
// checking; a JSON null still counts as present.
const Json& member(const Json& obj, const char* name)
{
    if (!obj.IsObject() || !obj.HasMember(name)) throw VerbError(std::string("missing \"") + name + "\"");
    return obj[name];
}

// Copies by length, so strings with embedded NUL characters keep their full content.
std::string text(const Json& obj, const char* name)
{
    auto& v = member(obj, name);
    if (!v.IsString()) throw VerbError(std::string("\"") + name + "\" must be a string");
    return {v.GetString(), v.GetStringLength()};
}

// With a fallback, a missing key or a non-object obj yields the fallback, but a present key must
// still be an int: {"row": 2.5} throws rather than falling back. Without a fallback, a missing key
// throws.
int integer(const Json& obj, const char* name, std::optional<int> fallback = std::nullopt)
{
    if (fallback && (!obj.IsObject() || !obj.HasMember(name))) return *fallback;
    auto& v = member(obj, name);
    if (!v.IsInt()) throw VerbError(std::string("\"") + name + "\" must be an integer");
    return v.GetInt();
}

// Every JSON number becomes a double, integers included (3 becomes 3.0); null gives a
// default-constructed tk::Value; arrays and objects throw.
tk::Value toValue(const Json& v)
{
    if (v.IsBool()) return v.GetBool();
    if (v.IsNumber()) return v.GetDouble();
    if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
    if (v.IsNull()) return tk::Value{};
    throw VerbError("values are booleans, numbers, strings or null");
}

std::string ok() { return "{\"ok\":true}"; }

// What a user event that the plug-in failed prints: the host caught and reported it.
std::string outcome(const std::string& failure)
{
    // An empty failure means the plug-in handled the event without error. The Writer escapes the
    // message, so quotes inside it still give valid JSON.
    if (failure.empty()) return ok();
    rapidjson::StringBuffer buf;
    Writer w(buf);
    w.StartObject();
    w.Key("ok");
    w.Bool(false);
    w.Key("error");
    w.String(failure.c_str());
    w.EndObject();
    return buf.GetString();
}

// Reports whether the drag was dropped, the drop effect as an integer, and the cursor names in the
// order the result holds them.
std::string dragJson(const tk::events::DragResult& result)
{
    rapidjson::StringBuffer buf;
    Writer w(buf);
    w.StartObject();
    w.Key("dropped");
    w.Bool(result.dropped);
    w.Key("effect");
    w.Int(result.effect);
    w.Key("cursors");
    w.StartArray();
    for (auto& c : result.cursors) w.String(c.c_str());
    w.EndArray();
    w.EndObject();
    return buf.GetString();
}

}  // namespace

// Kept in step with the branches of runVerb; a verb listed here but not handled there is reported
// by handleUiVerb as unknown.
bool WindowService::isUiVerb(std::string_view verb)
{
    static const char* verbs[] = {"ui.panels", "ui.tree",  "ui.svg",    "ui.click",     "ui.set",  "ui.type",
                                  "ui.key",    "ui.menu",  "ui.select", "ui.dblclick",  "ui.drag", "ui.show",
                                  "ui.hover",  "ui.focus", "ui.rename", "dialog.answer"};
    for (auto v : verbs)
        if (verb == v) return true;
    return false;
}

bool WindowService::handleUiVerb(std::string_view verb, const rapidjson::Value& args, std::string& jsonOut,
                                 std::string& error)
{
    // Every exception is caught, not only VerbError, and is prefixed with the verb, e.g.
    // "ui.click: missing \"id\"". Nothing thrown by the toolkit reaches the script caller.
    try {
        if (!runVerb(verb, args, jsonOut)) {
            error = "unknown verb '" + std::string(verb) + "'";
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        error = std::string(verb) + ": " + e.what();
        return false;
    }
}

// Returns false only for an unrecognized verb; bad arguments throw instead. Each handled branch
// sets out to a JSON text.
bool WindowService::runVerb(std::string_view verb, const rapidjson::Value& args, std::string& out)
{
    // Takes the object to read "panel" from, so ui.drag can resolve its "from" and "to" ends to
    // different panels.
    auto windowOf = [&](const Json& obj) -> Window& {
        auto id = text(obj, "panel");
        auto w = lookup(std::string_view(id));
        if (!w) throw VerbError("no panel '" + id + "'");
        return *w;
    };
    auto rootOf = [&](const Json& obj) -> tk::UI_Node& { return *windowOf(obj).root; };
    // A user's action on a panel or dialog reaches the plug-in as a message would.
    auto userEvent = [&](const Json& obj, const std::function<void(tk::UI_Node&)>& act) {
        // The panel lookup throws before deliver is reached, so a bad panel never reaches the
        // plug-in.
        auto& win = windowOf(obj);
        tk::NodePtr root = win.root;  // the plug-in may close the window while handling it
        // deliver returns the plug-in's caught failure, or an empty string on success, and outcome
        // turns it into the reply.
        out = outcome(deliver(win.plugin, [&] { act(*root); }));
    };

    // Lists every registered window in windows_ iteration order, with its geometry and docking,
    // whether shown or not.
    if (verb == "ui.panels") {
        rapidjson::StringBuffer buf;
        Writer w(buf);
        w.StartObject();
        w.Key("panels");
        w.StartArray();
        for (auto& [key, win] : windows_) {
            w.StartObject();
            w.Key("id");
            w.String(win.identifier.c_str());
            w.Key("title");
            w.String(tk::displayText(win.title).c_str());
            w.Key("shown");
            w.Bool(win.shown);
            w.Key("width");
            w.Double(win.width);
            w.Key("height");
            w.Double(win.height);
            w.Key("dock");
            w.String(win.dock.c_str());
            w.Key("windowMenuItem");
            w.Bool(win.windowMenuItem);
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
        out = buf.GetString();
    } else if (verb == "ui.tree") {
        // The toolkit's own JSON rendering of the panel's tree is returned unchanged.
        out = tk::renderJson(rootOf(args));
    } else if (verb == "ui.svg") {
        auto& win = windowOf(args);
        auto path = text(args, "out");
        // Lays the root out at the window's stored size before rendering, so the SVG uses that
        // width and height even for a panel that was never shown.
        win.root->setRect({0, 0, win.width, win.height});
        win.root->relayout();
        // A plug-in's window names its images from the plug-in's own resources.
        const tk::ResourceLibrary* images = resources_;
        // Host-wide resources come first. Only without them is the root's userData tried, and the
        // pointer form of any_cast yields null when userData holds another type, leaving images
        // null.
        if (!images)
            if (auto* own = std::any_cast<const tk::ResourceLibrary*>(&win.root->userData())) images = *own;
        std::string svg = tk::renderSvg(*win.root, images);
        std::ofstream file(path, std::ios::binary);
        // A file that failed to open also fails the write, so both cases throw the same error.
        if (!(file << svg)) throw VerbError("cannot write '" + path + "'");
        rapidjson::StringBuffer buf;
        Writer w(buf);
        w.StartObject();
        w.Key("svg");
        w.String(path.c_str());
        w.Key("bytes");
        w.Uint64(svg.size());
        w.EndObject();
        out = buf.GetString();
    } else if (verb == "ui.show") {
        auto& win = windowOf(args);
        // member throws for a missing "shown", and a present non-bool throws through the
        // conditional's throw arm.
        bool shown = member(args, "shown").IsBool() ? args["shown"].GetBool()
                                                    : throw VerbError("\"shown\" must be true or false");
        setShown(win.ref, shown);
        out = ok();
    } else if (verb == "ui.click") {
        auto id = text(args, "id");
        // Defaults are no modifiers and row -1, which means a click on the node itself rather than
        // on a row.
        int modifiers = integer(args, "modifiers", 0);
        int row = integer(args, "row", -1);
        std::optional<tk::Point> at;
        if (args.HasMember("x") || args.HasMember("y")) {
            // A point is accepted only within a row, so x or y without a nonnegative row is
            // rejected; once given, both x and y must be numbers.
            if (row < 0) throw VerbError("a point (\"x\", \"y\") is given within a \"row\"");
            if (!member(args, "x").IsNumber() || !member(args, "y").IsNumber())
                throw VerbError("\"x\" and \"y\" must be numbers");
            at = tk::Point{args["x"].GetDouble(), args["y"].GetDouble()};
        }
        // Chooses the most specific click: a point within a row, else the row, else the node.
        userEvent(args, [&](tk::UI_Node& root) {
            if (at) tk::events::clickRowAt(root, id, row, *at, modifiers);
            else if (row >= 0) tk::events::clickRow(root, id, row, modifiers);
            else tk::events::click(root, id, modifiers);
        });
    } else if (verb == "ui.set") {
        auto id = text(args, "id");
        // The value is converted before delivery, so a bad type throws without the plug-in being
        // told anything.
        auto value = toValue(member(args, "value"));
        userEvent(args, [&](tk::UI_Node& root) { tk::events::setValue(root, id, value); });
    } else if (verb == "ui.type") {
        auto id = text(args, "id");
        auto typed = text(args, "text");
        std::optional<std::pair<int, int>> over;
        // An optional [start, length] range in characters is passed to typeOver; without it the
        // text goes through typeText.
        if (args.HasMember("select")) {
            auto& sel = args["select"];
            if (!sel.IsArray() || sel.Size() != 2 || !sel[0].IsInt() || !sel[1].IsInt())
                throw VerbError("\"select\" is [start, length] in characters");
            over = std::pair{sel[0].GetInt(), sel[1].GetInt()};
        }
        userEvent(args, [&](tk::UI_Node& root) {
            if (over) tk::events::typeOver(root, id, over->first, over->second, typed);
            else tk::events::typeText(root, id, typed);
        });
    } else if (verb == "ui.hover" || verb == "ui.focus") {
        auto id = text(args, "id");
        // Both verbs share one branch, and this flag picks which event reaches the node.
        bool hover = verb == "ui.hover";
        userEvent(args, [&](tk::UI_Node& root) { hover ? tk::events::hover(root, id) : tk::events::focus(root, id); });
    } else if (verb == "ui.key") {
        auto id = text(args, "id");
        auto key = text(args, "key");
        userEvent(args, [&](tk::UI_Node& root) { tk::events::pressKey(root, id, key); });
    } else if (verb == "ui.menu") {
        // "item" is required. With an "id" the item is chosen from that button's menu; without one
        // it is chosen from the panel's flyout.
        int item = integer(args, "item");
        std::optional<std::string> button;
        if (args.HasMember("id")) button = text(args, "id");
        // Only a UI_PanelRoot has a flyout. Checking it here, before delivery, means the
        // static_cast inside the event only ever runs on a panel root.
        if (!button && !dynamic_cast<tk::UI_PanelRoot*>(&rootOf(args))) throw VerbError("the panel has no flyout menu");
        userEvent(args, [&](tk::UI_Node& root) {
            if (button) tk::events::chooseButtonMenuItem(root, *button, item);
            else tk::events::chooseFlyoutItem(static_cast<tk::UI_PanelRoot&>(root), item);
        });
    } else if (verb == "ui.select") {
        auto id = text(args, "id");
        std::vector<int> list;
        if (args.HasMember("names")) {
            // Rows by the text they show, as a user picks them by eye.
            auto& names = member(args, "names");
            if (!names.IsArray()) throw VerbError("\"names\" must be an array of texts");
            // Names become row indices before delivery. Each name matches the first item whose
            // text equals it exactly, so if two rows show "A", both mentions of "A" select the
            // first; duplicate names give duplicate indices.
            auto* view = dynamic_cast<tk::UI_SelectionView*>(&tk::events::find(rootOf(args), id));
            if (!view) throw VerbError("node '" + id + "' is not a grid, tree or tile list");
            for (auto& n : names.GetArray()) {
                if (!n.IsString()) throw VerbError("\"names\" must be an array of texts");
                const auto& items = view->items();
                auto it = std::find_if(items.begin(), items.end(),
                                       [&](const tk::ListItem& item) { return item.text == n.GetString(); });
                if (it == items.end()) throw VerbError("no row shows '" + std::string(n.GetString()) + "'");
                list.push_back(int(it - items.begin()));
            }
        } else {
            // Without "names", "rows" is required, and its integers are passed on as given,
            // without a check against the row count here.
            auto& rows = member(args, "rows");
            if (!rows.IsArray()) throw VerbError("\"rows\" must be an array of integers");
            for (auto& r : rows.GetArray()) {
                if (!r.IsInt()) throw VerbError("\"rows\" must be an array of integers");
                list.push_back(r.GetInt());
            }
        }
        userEvent(args, [&](tk::UI_Node& root) { tk::events::selectRows(root, id, list); });
    } else if (verb == "ui.dblclick") {
        auto id = text(args, "id");
        int row = integer(args, "row");
        userEvent(args, [&](tk::UI_Node& root) { tk::events::doubleClick(root, id, row); });
    } else if (verb == "ui.drag") {
        auto& from = member(args, "from");
        auto& to = member(args, "to");
        // The source node is found in the "from" panel, which may differ from the panel the target
        // is in.
        auto& source = tk::events::find(rootOf(from), text(from, "id"));
        int modifiers = integer(args, "modifiers", 0);
        tk::events::DragResult result;
        // A target with "document" drops onto the document instead of a panel node. The host's
        // documentDrop_ callback receives the drag data and the point x, y.
        if (to.IsObject() && to.HasMember("document")) {
            if (!to["document"].IsBool() || !to["document"].GetBool()) throw VerbError("\"document\" must be true");
            if (!member(to, "x").IsNumber() || !member(to, "y").IsNumber())
                throw VerbError("\"x\" and \"y\" must be numbers");
            if (!documentDrop_) throw VerbError("the host takes no drops on documents");
            double x = to["x"].GetDouble(), y = to["y"].GetDouble();
            // Row -1 asks pointOf for the node's own point rather than a row's.
            tk::Point a = tk::events::pointOf(source, integer(from, "row", -1));
            // Delivered to the source panel's plug-in, the only plug-in involved in this kind of
            // drag.
            auto failure = deliver(windowOf(from).plugin, [&] {
                result = tk::events::dragOut(source, a, modifiers,
                                             [&](const tk::DragData& data) { return documentDrop_(data, x, y); });
            });
            out = failure.empty() ? dragJson(result) : outcome(failure);
            // Returns here because the panel-to-panel path below does not apply.
            return true;
        }
        auto& target = tk::events::find(rootOf(to), text(to, "id"));
        tk::Point a = tk::events::pointOf(source, integer(from, "row", -1));
        // Explicit x and y on the target override the point derived from its row.
        tk::Point b = tk::events::pointOf(target, integer(to, "row", -1));
        if (to.HasMember("x") || to.HasMember("y")) {
            if (!member(to, "x").IsNumber() || !member(to, "y").IsNumber())
                throw VerbError("\"x\" and \"y\" must be numbers");
            b = {to["x"].GetDouble(), to["y"].GetDouble()};
        }
        // Delivered to the target panel's plug-in.
        auto failure =
            deliver(windowOf(to).plugin, [&] { result = tk::events::dragAndDrop(source, a, target, b, modifiers); });
        out = failure.empty() ? dragJson(result) : outcome(failure);
    } else if (verb == "ui.rename") {
        int row = integer(args, "row");
        auto typed = text(args, "text");
        // "commit" defaults to true when absent, and a non-bool value throws.
        bool commit = true;
        if (args.HasMember("commit")) {
            if (!args["commit"].IsBool()) throw VerbError("\"commit\" must be true or false");
            commit = args["commit"].GetBool();
        }
        tk::events::RenameResult result;
        auto& win = windowOf(args);
        // Holds the root so it stays alive if the plug-in closes the window during the rename, as
        // userEvent does.
        tk::NodePtr root = win.root;
        auto failure = deliver(win.plugin, [&] { result = tk::events::renameRow(*root, row, typed, commit); });
        // A plug-in failure replaces the rename result in the reply.
        if (!failure.empty()) {
            out = outcome(failure);
            return true;
        }
        rapidjson::StringBuffer buf;
        Writer w(buf);
        w.StartObject();
        w.Key("error");
        w.Bool(result.error);
        // "reason" is written only when the rename reports an error.
        if (result.error) {
            w.Key("reason");
            w.String(result.reason.c_str());
        }
        w.Key("text");
        w.String(result.text.c_str());
        w.EndObject();
        out = buf.GetString();
    } else if (verb == "dialog.answer") {
        DialogAnswer a;
        auto button = text(args, "button");
        // Only "ok" and "cancel" are accepted; anything else throws before an answer is queued.
        if (button != "ok" && button != "cancel") throw VerbError("\"button\" is \"ok\" or \"cancel\"");
        a.ok = button == "ok";
        if (args.HasMember("steps")) {
            auto& steps = args["steps"];
            if (!steps.IsArray()) throw VerbError("\"steps\" must be an array");
            for (auto& s : steps.GetArray()) {
                DialogStep step;
                step.action = text(s, "do");
                step.id = text(s, "id");
                // A "type" step needs "text" and a "set" step needs "value". A "click" step takes
                // optional modifiers and row, defaulting to 0 and -1, while hover and focus need
                // only "id". Any other action throws, which discards the whole answer.
                if (step.action == "type") step.text = text(s, "text");
                else if (step.action == "set") step.value = toValue(member(s, "value"));
                else if (step.action == "click")
                    step.modifiers = integer(s, "modifiers", 0), step.row = integer(s, "row", -1);
                else if (step.action != "hover" && step.action != "focus")
                    throw VerbError("a step does \"type\", \"set\", \"click\", \"hover\" or \"focus\"");
                a.steps.push_back(std::move(step));
            }
        }
        // Cells keep the JSON object's member order, and each value is converted the same way as
        // ui.set's.
        if (args.HasMember("cells")) {
            auto& cells = args["cells"];
            if (!cells.IsObject()) throw VerbError("\"cells\" must be an object");
            for (auto& m : cells.GetObject())
                a.cells.emplace_back(std::string(m.name.GetString(), m.name.GetStringLength()), toValue(m.value));
        }
        queueAnswer(std::move(a));
        // The reply carries the size of answers_ as read after queueing.
        out = "{\"queued\":" + std::to_string(answers_.size()) + "}";
    } else {
        // An unrecognized verb returns false, which handleUiVerb reports as "unknown verb".
        return false;
    }
    return true;
}

}  // namespace lumarch::ui
