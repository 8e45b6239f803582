// The "ui.*" and "dialog.answer" script verbs: panels, their trees and pictures, the
// user's events on their controls, and answers for the next modal dialog.
#include "app/UiVerbs.h"

#include "services/InterfaceTheme.h"
#include "toolkit/Events.h"
#include "toolkit/Render.h"
#include "toolkit/SelectionView.h"
#include "ui/WindowService.h"

#include <algorithm>
#include <any>
#include <fstream>
#include <functional>
#include <optional>

namespace lumarch::app {

namespace {

using Json = rapidjson::Value;
using Out = rapidjson::Document;
using Windows = ui::WindowService;

// A non-object args counts as missing, so every required key gives the same "missing" error
// whatever the shape of the arguments.
const Json& member(const Json& obj, const char* name)
{
    if (!obj.IsObject() || !obj.HasMember(name)) throw ScriptError(std::string("missing \"") + name + "\"");
    return obj[name];
}

// Copies using the stored length, so a string with embedded NULs keeps its full contents.
std::string text(const Json& obj, const char* name)
{
    auto& v = member(obj, name);
    if (!v.IsString()) throw ScriptError(std::string("\"") + name + "\" must be a string");
    return {v.GetString(), v.GetStringLength()};
}

// With a fallback, an absent key or a non-object gives the fallback, but a present key of the
// wrong type still throws. For example, integer(args, "row", -1) gives -1 on {} and throws on
// {"row": "2"}.
int integer(const Json& obj, const char* name, std::optional<int> fallback = std::nullopt)
{
    if (fallback && (!obj.IsObject() || !obj.HasMember(name))) return *fallback;
    auto& v = member(obj, name);
    if (!v.IsInt()) throw ScriptError(std::string("\"") + name + "\" must be an integer");
    return v.GetInt();
}

// Every JSON number becomes a double, even an integer such as 3. Null becomes an empty Value, and
// arrays and objects are refused.
tk::Value toValue(const Json& v)
{
    if (v.IsBool()) return v.GetBool();
    if (v.IsNumber()) return v.GetDouble();
    if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
    if (v.IsNull()) return tk::Value{};
    throw ScriptError("values are booleans, numbers, strings or null");
}

// Gives no point only when both keys are absent. If just one is given, member throws "missing" for
// the other, so x and y always come as a pair.
std::optional<tk::Point> pointOf(const Json& obj)
{
    if (!obj.HasMember("x") && !obj.HasMember("y")) return std::nullopt;
    if (!member(obj, "x").IsNumber() || !member(obj, "y").IsNumber())
        throw ScriptError("\"x\" and \"y\" must be numbers");
    return tk::Point{obj["x"].GetDouble(), obj["y"].GetDouble()};
}

// StringRef keeps a pointer to key rather than copying it, so key must outlive out; callers pass
// string literals. The value is moved into out.
void add(Out& out, const char* key, Json value) { out.AddMember(rapidjson::StringRef(key), value, out.GetAllocator()); }
void addText(Out& out, const char* key, const std::string& value)
{
    add(out, key, Json(value.c_str(), out.GetAllocator()));
}

// What a user event prints: ok, or that the plug-in failed and the host caught and reported it.
void outcome(Out& out, const std::string& failure)
{
    // "ok" is true exactly when failure is empty, and "error" is added only on failure.
    add(out, "ok", Json(failure.empty()));
    if (!failure.empty()) addText(out, "error", failure);
}

void dragOutcome(Out& out, const std::string& failure, const tk::events::DragResult& result)
{
    // On a plug-in failure the drag result is not printed, only ok false and the error.
    if (!failure.empty()) return outcome(out, failure);
    add(out, "dropped", Json(result.dropped));
    add(out, "effect", Json(result.effect));
    Json cursors(rapidjson::kArrayType);
    for (auto& c : result.cursors) cursors.PushBack(Json(c.c_str(), out.GetAllocator()), out.GetAllocator());
    add(out, "cursors", std::move(cursors));
}

// Resolves the "panel" identifier through the window service. An unknown identifier throws with
// its name.
const Windows::Window& windowOf(const Windows& windows, const Json& obj)
{
    auto id = text(obj, "panel");
    auto* w = windows.find(id);
    if (!w) throw ScriptError("no panel '" + id + "'");
    return *w;
}

// Used where a verb must inspect the tree before any event is delivered.
tk::UI_Node& rootOf(const Windows& windows, const Json& obj) { return *windowOf(windows, obj).root; }

// A user's action on a panel or dialog reaches the plug-in as a message would.
void userEvent(Windows& windows, const Json& args, Out& out, const std::function<void(tk::UI_Node&)>& act)
{
    auto& win = windowOf(windows, args);
    tk::NodePtr root = win.root;  // the plug-in may close the window while handling it
    // deliver returns the failure text, which outcome turns into "ok" and "error". The lambda uses
    // the copied root, never win, once the event is running.
    outcome(out, windows.deliver(win.plugin, [&] { act(*root); }));
}

// One row per window the service lists. Width and height are written as doubles, and the title
// passes through displayText.
void panels(Windows& windows, const Json&, Out& out)
{
    auto& a = out.GetAllocator();
    Json list(rapidjson::kArrayType);
    for (auto* win : windows.windows()) {
        Json row(rapidjson::kObjectType);
        row.AddMember("id", Json(win->identifier.c_str(), a), a);
        row.AddMember("title", Json(tk::displayText(win->title).c_str(), a), a);
        row.AddMember("shown", win->shown, a);
        row.AddMember("width", double(win->width), a);
        row.AddMember("height", double(win->height), a);
        row.AddMember("dock", Json(win->dock.c_str(), a), a);
        row.AddMember("windowMenuItem", win->windowMenuItem, a);
        list.PushBack(row, a);
    }
    add(out, "panels", std::move(list));
}

void tree(Windows& windows, const Json& args, Out& out)
{
    Out rendered;
    // The toolkit renders the tree as JSON text, which is parsed back. CopyFrom then replaces out
    // entirely, so the tree is the verb's whole answer.
    rendered.Parse(tk::renderJson(rootOf(windows, args)).c_str());
    if (rendered.HasParseError() || !rendered.IsObject()) throw ScriptError("the toolkit rendered no object");
    out.CopyFrom(rendered, out.GetAllocator());
}

void svg(Windows& windows, const Json& args, Out& out)
{
    auto& win = windowOf(windows, args);
    auto path = text(args, "out");
    // Lays the root out at the window's stored size first, so the picture is width by height
    // whatever rect the root last had.
    win.root->setRect({0, 0, win.width, win.height});
    win.root->relayout();
    // A plug-in's window names its images from the plug-in's own resources.
    const tk::ResourceLibrary* images = windows.resources();
    // With no service library, falls back to a library stored in the root's user data. The pointer
    // form of any_cast gives null when the user data holds another type, so images may stay null.
    if (!images)
        if (auto* own = std::any_cast<const tk::ResourceLibrary*>(&win.root->userData())) images = *own;
    // The picture follows the host's dark setting at the moment of the call.
    std::string picture = tk::renderSvg(*win.root, images, host::darkThemeOn() ? tk::Theme::Dark : tk::Theme::Light);
    std::ofstream file(path, std::ios::binary);
    // A failed open or a failed write leaves the stream false, and the verb throws.
    if (!(file << picture)) throw ScriptError("cannot write '" + path + "'");
    addText(out, "svg", path);
    add(out, "bytes", Json(uint64_t(picture.size())));
}

void show(Windows& windows, const Json& args, Out& out)
{
    auto& win = windowOf(windows, args);
    // "shown" is required and must be a boolean. The window is addressed by its ref.
    if (!member(args, "shown").IsBool()) throw ScriptError("\"shown\" must be true or false");
    windows.setShown(win.ref, args["shown"].GetBool());
    outcome(out, {});
}

// The user drags the window's size grip: the plug-in hears it resized and lays it out again.
void resize(Windows& windows, const Json& args, Out& out)
{
    // Accepts 1 through 10000 inclusive. The test is written as the negation of the range, so any
    // value failing either comparison is refused: 0.5 fails, 1 and 10000 pass.
    constexpr double kLargest = 10000;
    auto size = [&](const char* name) {
        auto& v = member(args, name);
        if (!v.IsNumber() || !(v.GetDouble() >= 1 && v.GetDouble() <= kLargest))
            throw ScriptError(std::string("\"") + name + "\" must be a number from 1 to 10000");
        return float(v.GetDouble());
    };
    auto& win = windowOf(windows, args);
    const float width = size("width"), height = size("height");
    // A nonzero code from resize becomes a ScriptError carrying the number.
    if (LMErr e = windows.resize(win.identifier, width, height))
        throw ScriptError("the window could not be resized: " + std::to_string(e));
    outcome(out, {});
}

// The user closes the window with its close box: hidden, and its handler hears it closed.
void close(Windows& windows, const Json& args, Out& out)
{
    // As with resize, a nonzero code is reported as a number.
    if (LMErr e = windows.close(windowOf(windows, args).identifier))
        throw ScriptError("the window could not close: " + std::to_string(e));
    outcome(out, {});
}

void click(Windows& windows, const Json& args, Out& out)
{
    auto id = text(args, "id");
    // modifiers defaults to 0, and row defaults to -1, meaning no row.
    int modifiers = integer(args, "modifiers", 0);
    int row = integer(args, "row", -1);
    // A point is only taken inside a row. {"id":"grid","row":2,"x":5,"y":3} clicks row 2 at (5,3),
    // while {"id":"b","x":5} throws before any event is sent.
    if ((args.HasMember("x") || args.HasMember("y")) && row < 0)
        throw ScriptError("a point (\"x\", \"y\") is given within a \"row\"");
    std::optional<tk::Point> at = pointOf(args);
    userEvent(windows, args, out, [&](tk::UI_Node& root) {
        // The cases are tried in order: a point within a row, then a whole row, then the plain
        // control.
        if (at) tk::events::clickRowAt(root, id, row, *at, modifiers);
        else if (row >= 0) tk::events::clickRow(root, id, row, modifiers);
        else tk::events::click(root, id, modifiers);
    });
}

void set(Windows& windows, const Json& args, Out& out)
{
    auto id = text(args, "id");
    // The value is converted before delivery, so a bad value throws without reaching the plug-in.
    auto value = toValue(member(args, "value"));
    userEvent(windows, args, out, [&](tk::UI_Node& root) { tk::events::setValue(root, id, value); });
}

void type(Windows& windows, const Json& args, Out& out)
{
    auto id = text(args, "id");
    auto typed = text(args, "text");
    // When present, "select" gives the span that the typed text replaces; without it the text is
    // typed normally.
    std::optional<std::pair<int, int>> over;
    if (args.HasMember("select")) {
        auto& sel = args["select"];
        if (!sel.IsArray() || sel.Size() != 2 || !sel[0].IsInt() || !sel[1].IsInt())
            throw ScriptError("\"select\" is [start, length] in characters");
        over = std::pair{sel[0].GetInt(), sel[1].GetInt()};
    }
    userEvent(windows, args, out, [&](tk::UI_Node& root) {
        if (over) tk::events::typeOver(root, id, over->first, over->second, typed);
        else tk::events::typeText(root, id, typed);
    });
}

void hover(Windows& windows, const Json& args, Out& out)
{
    auto id = text(args, "id");
    userEvent(windows, args, out, [&](tk::UI_Node& root) { tk::events::hover(root, id); });
}

void focus(Windows& windows, const Json& args, Out& out)
{
    auto id = text(args, "id");
    userEvent(windows, args, out, [&](tk::UI_Node& root) { tk::events::focus(root, id); });
}

void key(Windows& windows, const Json& args, Out& out)
{
    auto id = text(args, "id");
    auto pressed = text(args, "key");
    userEvent(windows, args, out, [&](tk::UI_Node& root) { tk::events::pressKey(root, id, pressed); });
}

void menu(Windows& windows, const Json& args, Out& out)
{
    int item = integer(args, "item");
    std::optional<std::string> button;
    if (args.HasMember("id")) button = text(args, "id");
    // Without "id" the verb picks from the panel's flyout menu, which only a UI_PanelRoot has.
    // Checking that up front makes the static_cast in the event land on the right type.
    if (!button && !dynamic_cast<tk::UI_PanelRoot*>(&rootOf(windows, args)))
        throw ScriptError("the panel has no flyout menu");
    userEvent(windows, args, out, [&](tk::UI_Node& root) {
        if (button) tk::events::chooseButtonMenuItem(root, *button, item);
        else tk::events::chooseFlyoutItem(static_cast<tk::UI_PanelRoot&>(root), item);
    });
}

// Rows by the text they show, as a user picks them by eye.
std::vector<int> rowsNamed(Windows& windows, const Json& args, const std::string& id)
{
    auto& names = member(args, "names");
    if (!names.IsArray()) throw ScriptError("\"names\" must be an array of texts");
    // Only selection views can be addressed by row names; any other node type is refused.
    auto* view = dynamic_cast<tk::UI_SelectionView*>(&tk::events::find(rootOf(windows, args), id));
    if (!view) throw ScriptError("node '" + id + "' is not a grid, tree or tile list");
    std::vector<int> rows;
    for (auto& n : names.GetArray()) {
        if (!n.IsString()) throw ScriptError("\"names\" must be an array of texts");
        // Each name maps to the first row whose text equals it exactly. With items ["a","b","a"],
        // names ["a","b"] give [0,1], and a repeated name gives a repeated index.
        const auto& items = view->items();
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const tk::ListItem& item) { return item.text == n.GetString(); });
        if (it == items.end()) throw ScriptError("no row shows '" + std::string(n.GetString()) + "'");
        rows.push_back(int(it - items.begin()));
    }
    return rows;
}

void select(Windows& windows, const Json& args, Out& out)
{
    auto id = text(args, "id");
    std::vector<int> list;
    // "names" is used when present, even if "rows" is also given.
    if (args.HasMember("names")) {
        list = rowsNamed(windows, args, id);
    } else {
        auto& rows = member(args, "rows");
        if (!rows.IsArray()) throw ScriptError("\"rows\" must be an array of integers");
        for (auto& r : rows.GetArray()) {
            if (!r.IsInt()) throw ScriptError("\"rows\" must be an array of integers");
            list.push_back(r.GetInt());
        }
    }
    // The row indices are passed on as given, without checking them against the view here.
    userEvent(windows, args, out, [&](tk::UI_Node& root) { tk::events::selectRows(root, id, list); });
}

void doubleClick(Windows& windows, const Json& args, Out& out)
{
    auto id = text(args, "id");
    // Without a row the double click goes to the node itself, with row -1.
    int row = integer(args, "row", -1);
    userEvent(windows, args, out, [&](tk::UI_Node& root) { tk::events::doubleClick(root, id, row); });
}

void drag(Windows& windows, const Json& args, Out& out)
{
    // "from" and "to" each name their own panel and id, so a drag may cross windows.
    auto& from = member(args, "from");
    auto& to = member(args, "to");
    auto& source = tk::events::find(rootOf(windows, from), text(from, "id"));
    int modifiers = integer(args, "modifiers", 0);
    // The start point comes from the source node, or from its row when "row" is given.
    tk::Point a = tk::events::pointOf(source, integer(from, "row", -1));
    tk::events::DragResult result;
    // A drop on the document needs "document" exactly true plus x and y. The callback set with
    // setDocumentDrop receives the dragged data and those coordinates, and the drag runs as an
    // event of the source window's plug-in.
    if (to.IsObject() && to.HasMember("document")) {
        if (!to["document"].IsBool() || !to["document"].GetBool()) throw ScriptError("\"document\" must be true");
        auto at = pointOf(to);
        if (!at) throw ScriptError("missing \"x\"");
        auto& drop = windows.documentDrop();
        if (!drop) throw ScriptError("the host takes no drops on documents");
        auto failure = windows.deliver(windowOf(windows, from).plugin, [&] {
            result = tk::events::dragOut(source, a, modifiers,
                                         [&](const tk::DragData& data) { return drop(data, at->x, at->y); });
        });
        return dragOutcome(out, failure, result);
    }
    auto& target = tk::events::find(rootOf(windows, to), text(to, "id"));
    // An explicit x and y in "to" win over the target's own point. value_or evaluates its argument
    // regardless, so a malformed "row" in "to" throws even when a point is given.
    tk::Point b = pointOf(to).value_or(tk::events::pointOf(target, integer(to, "row", -1)));
    // Unlike the document drop, this drag is delivered as an event of the target window's plug-in.
    auto failure = windows.deliver(windowOf(windows, to).plugin,
                                   [&] { result = tk::events::dragAndDrop(source, a, target, b, modifiers); });
    dragOutcome(out, failure, result);
}

void rename(Windows& windows, const Json& args, Out& out)
{
    // Here "row" is required, with no fallback.
    int row = integer(args, "row");
    auto typed = text(args, "text");
    // commit defaults to true when "commit" is absent.
    bool commit = true;
    if (args.HasMember("commit")) {
        if (!args["commit"].IsBool()) throw ScriptError("\"commit\" must be true or false");
        commit = args["commit"].GetBool();
    }
    tk::events::RenameResult result;
    auto& win = windowOf(windows, args);
    // Copied for the same reason as in userEvent: the plug-in may close the window while renaming.
    tk::NodePtr root = win.root;
    auto failure = windows.deliver(win.plugin, [&] { result = tk::events::renameRow(*root, row, typed, commit); });
    if (!failure.empty()) return outcome(out, failure);
    // On success the answer gives the rename's own boolean "error", a "reason" only when it is
    // set, and the resulting text. A plug-in failure gives only the ok and error pair instead.
    add(out, "error", Json(result.error));
    if (result.error) addText(out, "reason", result.reason);
    addText(out, "text", result.text);
}

Windows::DialogStep dialogStep(const Json& s)
{
    // Every step needs "do" and "id". "type" also needs text, "set" needs a value, "click" takes
    // optional modifiers and row, and "hover" and "focus" take nothing more; any other action
    // throws.
    Windows::DialogStep step;
    step.action = text(s, "do");
    step.id = text(s, "id");
    if (step.action == "type") step.text = text(s, "text");
    else if (step.action == "set") step.value = toValue(member(s, "value"));
    else if (step.action == "click") step.modifiers = integer(s, "modifiers", 0), step.row = integer(s, "row", -1);
    else if (step.action != "hover" && step.action != "focus")
        throw ScriptError("a step does \"type\", \"set\", \"click\", \"hover\" or \"focus\"");
    return step;
}

void dialogAnswer(Windows& windows, const Json& args, Out& out)
{
    // The button must be exactly "ok" or "cancel".
    Windows::DialogAnswer answer;
    auto button = text(args, "button");
    if (button != "ok" && button != "cancel") throw ScriptError("\"button\" is \"ok\" or \"cancel\"");
    answer.ok = button == "ok";
    if (args.HasMember("steps")) {
        auto& steps = args["steps"];
        if (!steps.IsArray()) throw ScriptError("\"steps\" must be an array");
        // Steps are parsed in order, and one bad step throws before anything is queued.
        for (auto& s : steps.GetArray()) answer.steps.push_back(dialogStep(s));
    }
    if (args.HasMember("cells")) {
        auto& cells = args["cells"];
        if (!cells.IsObject()) throw ScriptError("\"cells\" must be an object");
        // Each member of "cells" becomes a name and value pair, kept in the object's member order.
        for (auto& m : cells.GetObject())
            answer.cells.emplace_back(std::string(m.name.GetString(), m.name.GetStringLength()), toValue(m.value));
    }
    // Answers wait in the service's queue; "queued" reports how many are pending after this one.
    windows.queueAnswer(std::move(answer));
    add(out, "queued", Json(uint64_t(windows.pendingAnswers())));
}

// The interface theme: "dark" switches it as the user would; the answer is the theme in force.
void theme(Windows&, const Json& args, Out& out)
{
    // The theme only switches when "dark" is given; otherwise the verb just reports it.
    if (args.IsObject() && args.HasMember("dark")) {
        if (!args["dark"].IsBool()) throw ScriptError("\"dark\" must be true or false");
        host::setDarkTheme(args["dark"].GetBool());
    }
    addText(out, "theme", host::darkThemeOn() ? "dark" : "light");
}

using UiVerb = void (*)(Windows&, const Json&, Out&);
// Both the lookup in runUiVerb and the registration in addUiVerbs walk this table, so an entry
// added here becomes a verb in both.
constexpr std::pair<const char*, UiVerb> kUiVerbs[] = {
    {"ui.panels", panels},        {"ui.tree", tree},     {"ui.svg", svg},       {"ui.show", show},
    {"ui.click", click},          {"ui.set", set},       {"ui.type", type},     {"ui.hover", hover},
    {"ui.focus", focus},          {"ui.key", key},       {"ui.menu", menu},     {"ui.select", select},
    {"ui.dblclick", doubleClick}, {"ui.drag", drag},     {"ui.rename", rename}, {"dialog.answer", dialogAnswer},
    {"ui.close", close},          {"ui.resize", resize}, {"ui.theme", theme}};

}  // namespace

void runUiVerb(ui::WindowService& windows, std::string_view verb, const rapidjson::Value& args,
               rapidjson::Document& out)
{
    // Names are compared exactly. An unknown verb throws before out is touched.
    auto it = std::find_if(std::begin(kUiVerbs), std::end(kUiVerbs), [&](auto& v) { return verb == v.first; });
    if (it == std::end(kUiVerbs)) throw ScriptError("unknown verb '" + std::string(verb) + "'");
    // Makes sure out is an object for the verbs' AddMember calls; an existing object keeps its
    // members.
    if (!out.IsObject()) out.SetObject();
    try {
        // Any std::exception from a verb is rethrown prefixed with the verb's name, for example
        // "ui.click: no panel 'x'".
        it->second(windows, args, out);
    } catch (const std::exception& e) {
        // A control the user cannot reach, as much as bad arguments: the verb says which.
        throw ScriptError(std::string(verb) + ": " + e.what());
    }
}

void addUiVerbs(ScriptEngine& engine, ui::WindowService& windows)
{
    // Each registered closure holds windows by reference, so the service must outlive the engine's
    // use of these verbs. The name view points into the static table.
    for (auto& [name, verb] : kUiVerbs)
        engine.addVerb(name, [&windows, name = std::string_view(name)](const rapidjson::Value& args, ScriptContext&,
                                                                       rapidjson::Document& out) {
            runUiVerb(windows, name, args, out);
        });
}

}  // namespace lumarch::app
