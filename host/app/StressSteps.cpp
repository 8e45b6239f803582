/*
 * Builds the stress campaign's random steps as script lines drawn from live host state: shown
 * windows and their visible node trees, menu items, notifier subscriptions, recorded actions and
 * open documents. Each line is a Line: a verb followed by a rapidjson argument object written
 * compactly. randomStep chooses a kind of step from a draw of 0 to 99. When the chosen kind has
 * nothing to act on, it falls through to later kinds and finally to a document step. Most steps
 * are wrapped by line() into a closure that runs the text through the session's engine and
 * discards the output. Lifecycle and replay steps build their own closures.
 */
#include "app/StressSteps.h"

#include "app/Session.h"
#include "doc/Workspace.h"
#include "lmsdk/LMCallers.h"
#include "services/HostServices.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialog.h"
#include "toolkit/Menu.h"
#include "toolkit/SelectionView.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <set>
#include <sstream>
#include <string_view>
#include <utility>
#include <variant>

namespace lumarch::app {
namespace {

using Json = rapidjson::Document;
using Value = rapidjson::Value;

// One script line: the verb and its arguments as compact JSON.
class Line {
public:
    // args_ starts as an empty object, so add() can always append, and a Line with no arguments
    // prints as "verb {}".
    explicit Line(std::string verb) : verb_(std::move(verb)) { args_.SetObject(); }
    Line& add(const char* key, Value value)
    {
        // rapidjson does not check for duplicate keys, so adding the same key twice gives two
        // members.
        args_.AddMember(Value(key, args_.GetAllocator()), value, args_.GetAllocator());
        return *this;
    }
    Line& add(const char* key, std::string_view text) { return add(key, str(text)); }
    // Without this overload a string literal would pick the bool overload, because converting a
    // pointer to bool beats the user-defined conversion to string_view.
    Line& add(const char* key, const char* text) { return add(key, str(text)); }
    Line& add(const char* key, int n) { return add(key, Value(n)); }
    Line& add(const char* key, double n) { return add(key, Value(n)); }
    Line& add(const char* key, bool b) { return add(key, Value(b)); }
    // Copies the text into this line's allocator with its explicit length, so a temporary view is
    // fine.
    Value str(std::string_view text) { return Value(text.data(), rapidjson::SizeType(text.size()), alloc()); }
    Json::AllocatorType& alloc() { return args_.GetAllocator(); }
    std::string text() const
    {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
        args_.Accept(w);
        // No whitespace is written, e.g. group.add {"name":"Sea"}.
        return verb_ + " " + buffer.GetString();
    }
    operator std::string() const { return text(); }

private:
    std::string verb_;
    Json args_;
};

// The same names serve swatches, groups and definitions, so a reference sometimes matches
// something that exists and sometimes does not.
const std::vector<std::string> kNames = {"Leaf", "Sea", "Gold", "Fade", "Tiles", "Swatch 1", "[None]", "x"};
const std::vector<std::string> kTexts = {
    "Leaf",           "x",  "12 pt", "-3", "250%", "", "\xF0\x9F\x92\x9A\xF0\x9F\x92\x9A", std::string(300, 'a'),
    "[Registration]", "0.5"};
const std::vector<std::string> kKeys = {"Return", "Escape", "Up", "Down"};
// Zero appears three times, so 3 of 7 picks carry no modifier.
const std::vector<int> kModifiers = {0, 0, 0, tk::kModCommand, tk::kModShift, tk::kModOption, tk::kModControl};

// Gives 0.000 to 1.000 in steps of 0.001 with both ends included: below(1001) = 1000 gives 1.0.
double unit(StressRandom& r) { return double(r.below(1001)) / 1000; }

Value components(StressRandom& r, int n, Json::AllocatorType& a)
{
    Value list(rapidjson::kArrayType);
    for (int i = 0; i < n; ++i) list.PushBack(unit(r), a);
    return list;
}

// A colour of any kind; named definitions may or may not exist.
Value randomColor(StressRandom& r, Line& line)
{
    auto& a = line.alloc();
    Value c(rapidjson::kObjectType);
    // Seven explicit cases plus the default "none", so each kind comes up 1 time in 8.
    switch (r.below(8)) {
    case 0: c.AddMember("gray", unit(r), a); break;
    case 1: c.AddMember("rgb", components(r, 3, a), a); break;
    case 2: c.AddMember("cmyk", components(r, 4, a), a); break;
    case 3: c.AddMember("lab", components(r, 3, a), a); break;
    case 4:
        // Strings are built through line.str, so they share the allocator of the line the colour
        // will be added to.
        c.AddMember("custom", line.str(r.pick(kNames)), a);
        c.AddMember("tint", unit(r), a);
        break;
    case 5: c.AddMember("gradient", line.str(r.pick(kNames)), a); break;
    case 6: c.AddMember("pattern", line.str(r.pick(kNames)), a); break;
    default: c.AddMember("none", true, a);
    }
    return c;
}

Value bounds(StressRandom& r, Json::AllocatorType& a)
{
    Value b(rapidjson::kArrayType);
    double x = double(r.below(200)), y = double(r.below(200));
    // Width and height are each 1 to 100, so the rectangle is never empty, e.g. x = 10 with a draw
    // of 0 gives right = 11.
    b.PushBack(x, a).PushBack(y, a).PushBack(x + 1 + double(r.below(100)), a).PushBack(y + 1 + double(r.below(100)), a);
    return b;
}

std::string contentLine(StressRandom& r)
{
    // Nine cases; the default (brush.add) takes only draw 8.
    switch (r.below(9)) {
    case 0: {
        Line l("swatch.add");
        // C++17 evaluates the object of a chained call before its arguments, so the name is drawn
        // before the colour, and a seed always gives the same order of draws.
        l.add("name", r.pick(kNames)).add("color", randomColor(r, l));
        if (r.chance(0.2)) l.add("group", r.pick(kNames));
        return l;
    }
    case 1: return Line("group.add").add("name", r.pick(kNames));
    case 2: {
        Line l("custom.add");
        bool cmyk = r.chance(0.5);
        l.add("name", r.pick(kNames)).add("model", cmyk ? "cmyk" : "rgb");
        l.add("values", components(r, cmyk ? 4 : 3, l.alloc())).add("spot", r.chance(0.5));
        return l;
    }
    case 3: return Line("gradient.add").add("name", r.pick(kNames));
    case 4: return Line("pattern.add").add("name", r.pick(kNames));
    case 5: {
        Line l("art.add");
        l.add("kind", r.chance(0.5) ? "rect" : "ellipse").add("bounds", bounds(r, l.alloc()));
        l.add("fill", randomColor(r, l));
        if (r.chance(0.5)) l.add("stroke", randomColor(r, l));
        return l;
    }
    case 6: return Line("art.select").add(r.chance(0.7) ? "all" : "none", true);
    case 7: return Line("style.add").add("name", r.pick(kNames));
    default: return Line("brush.add").add("pattern", r.pick(kNames));
    }
}

// A hidden node prunes its whole subtree. A node without an id is skipped, but its children are
// still searched, because events address nodes by id.
void collect(tk::UI_Node& node, std::vector<tk::UI_Node*>& out)
{
    if (!node.isVisible()) return;
    if (!node.nodeId().empty()) out.push_back(&node);
    for (auto& c : node.children()) collect(*c, out);
}

std::string listEvent(StressRandom& r, const std::string& panel, const std::string& id, size_t rows)
{
    // The row runs from 0 to rows, one past the last item, and is 0 for an empty list.
    int row = int(r.below(rows + 1));
    switch (r.below(6)) {
    case 0: return Line("ui.dblclick").add("panel", panel).add("id", id).add("row", row);
    case 1: {
        Line l("ui.select");
        Value list(rapidjson::kArrayType);
        // Zero to three rows, so the selection may be empty or repeat a row.
        for (size_t n = r.below(4); n > 0; --n) list.PushBack(int(r.below(rows + 1)), l.alloc());
        return l.add("panel", panel).add("id", id).add("rows", std::move(list));
    }
    case 2: {
        Line l("ui.drag");
        Value from(rapidjson::kObjectType), to(rapidjson::kObjectType);
        from.AddMember("panel", l.str(panel), l.alloc()).AddMember("id", l.str(id), l.alloc());
        from.AddMember("row", row, l.alloc());
        // Three in ten drags drop onto the document at a point from 0 to 149 on each axis; the
        // rest drop back into the same list.
        if (r.chance(0.3)) {
            to.AddMember("document", true, l.alloc()).AddMember("x", double(r.below(150)), l.alloc());
            to.AddMember("y", double(r.below(150)), l.alloc());
        } else {
            to.AddMember("panel", l.str(panel), l.alloc()).AddMember("id", l.str(id), l.alloc());
            to.AddMember("row", int(r.below(rows + 1)), l.alloc());
        }
        return l.add("from", std::move(from)).add("to", std::move(to)).add("modifiers", r.pick(kModifiers));
    }
    case 3:
        return Line("ui.rename")
            .add("panel", panel)
            .add("row", row)
            .add("text", r.pick(kTexts))
            .add("commit", r.chance(0.7));
    default:
        return Line("ui.click").add("panel", panel).add("id", id).add("row", row).add("modifiers", r.pick(kModifiers));
    }
}

std::string nodeEvent(StressRandom& r, const std::string& panel, tk::UI_Node& node)
{
    const std::string& id = node.nodeId();
    // One event in ten is a hover or a focus, whatever the node's kind.
    if (r.chance(0.1)) return Line(r.chance(0.5) ? "ui.hover" : "ui.focus").add("panel", panel).add("id", id);
    if (auto* list = dynamic_cast<tk::UI_SelectionView*>(&node)) return listEvent(r, panel, id, list->items().size());
    // A popup with no items falls through to the cases below.
    if (auto* popup = dynamic_cast<tk::UI_Popup*>(&node); popup && !popup->items().empty()) {
        Line l("ui.set");
        const tk::Value& v = r.pick(popup->items()).value;
        Value value;
        // When the item's value is none of bool, double or string, value stays a JSON null.
        if (auto* b = std::get_if<bool>(&v)) value.SetBool(*b);
        else if (auto* d = std::get_if<double>(&v)) value.SetDouble(*d);
        else if (auto* s = std::get_if<std::string>(&v)) value = l.str(*s);
        return l.add("panel", panel).add("id", id).add("value", std::move(value));
    }
    switch (node.kind()) {
    case tk::NodeKind::TextEdit:
    case tk::NodeKind::FindField:
    case tk::NodeKind::InlineEdit:
    case tk::NodeKind::NumberEdit:
        if (r.chance(0.3)) return Line("ui.key").add("panel", panel).add("id", id).add("key", r.pick(kKeys));
        return Line("ui.type").add("panel", panel).add("id", id).add("text", r.pick(kTexts));
    case tk::NodeKind::CheckBox:
        // A check box is set directly 3 times in 10; otherwise it falls through to a click.
        if (r.chance(0.3)) return Line("ui.set").add("panel", panel).add("id", id).add("value", r.chance(0.5));
        break;
    default: break;
    }
    return Line("ui.click").add("panel", panel).add("id", id).add("modifiers", r.pick(kModifiers));
}

std::string windowStep(StressRandom& r, const ui::WindowService::Window& w)
{
    const std::string& panel = w.identifier;
    auto* root = dynamic_cast<tk::UI_PanelRoot*>(w.root.get());
    // On a panel root with a flyout menu, 15% of steps pick a non-separator item. A menu that
    // holds only separators falls through.
    if (root && root->flyoutMenu() && r.chance(0.15)) {
        std::vector<int> ids;
        for (auto& item : root->flyoutMenu()->items)
            if (!item.separator) ids.push_back(item.id);
        if (!ids.empty()) return Line("ui.menu").add("panel", panel).add("item", r.pick(ids));
    }
    // Only panels are closed, resized (1 to 600 each way) or hidden, on 5% of their steps.
    if (w.kind == kLMWindowPanel && r.chance(0.05)) {
        switch (r.below(3)) {
        case 0: return Line("ui.close").add("panel", panel);
        case 1:
            return Line("ui.resize")
                .add("panel", panel)
                .add("width", double(1 + r.below(600)))
                .add("height", double(1 + r.below(600)));
        default: return Line("ui.show").add("panel", panel).add("shown", false);
        }
    }
    // May be empty when the tree has no visible node with an id.
    return windowEvent(r, w);
}

std::vector<std::string> notifierTypes()
{
    // Start-up and shut-down are always offered. The set removes duplicate types and gives a
    // sorted, seed-stable order.
    std::set<std::string> types = {kApplicationStarted, kApplicationShutdown};
    for (auto& s : host::Services::instance().notifiers.subscriptions()) types.insert(s.type);
    return {types.begin(), types.end()};
}

std::vector<std::string> menuItems()
{
    std::vector<std::string> names;
    for (auto& item : host::Services::instance().menus.items())
        if (item.name && !item.removed) names.push_back(*item.name);
    return names;
}

StressStep line(ScriptHost& session, std::string text)
{
    // Captures the session by reference and the text by value, so the step must run while the
    // session lives. The script's output is thrown away.
    return {text, [&session, text] {
                std::ostringstream ignored;
                session.engine.runLine(text, *session.ctx, ignored);
            }};
}

StressStep lifecycleStep(StressRandom& r, ScriptHost& session)
{
    auto& plugins = session.host.plugins();
    // With no plug-in loaded there is nothing to pick, so the step is a timer tick instead.
    if (plugins.empty()) return line(session, "timer.advance {\"ticks\": 1}");
    host::PluginModule& plugin = *r.pick(plugins);
    static const std::vector<std::pair<const char*, const char*>> messages = {
        {kLMInterfaceCaller, kLMStartupSelector}, {kLMInterfaceCaller, kLMShutdownSelector},
        {kLMAccessCaller, kLMUnloadSelector},     {kLMAccessCaller, kLMReloadSelector},
        {kLMCacheCaller, kLMPurgeSelector},
    };
    auto [caller, selector] = r.pick(messages);
    std::string text = Line("send").add("caller", caller).add("selector", selector);
    // The closure keeps a reference to the plug-in module and points the context at it just before
    // sending the message.
    return {text + " to " + plugin.properties().name, [&session, &plugin, text] {
                session.ctx->plugin = &plugin;
                std::ostringstream ignored;
                session.engine.runLine(text, *session.ctx, ignored);
            }};
}

StressStep actionReplay(StressRandom& r, ScriptHost& session)
{
    auto& actions = host::Services::instance().actions;
    // With nothing recorded yet, the step turns recording on, so later draws have something to
    // replay.
    if (actions.recorded().empty()) return line(session, "actions.record {\"on\": true}");
    // A copy: replaying while recording adds to the list.
    auto step = r.pick(actions.recorded());
    bool dialog = r.chance(0.3);
    std::string text = Line("action.play").add("event", step.event).add("dialog", dialog);
    return {text + " (a recorded step)",
            [step, dialog] { host::Services::instance().actions.play(step.event, step.params, dialog); }};
}

std::string documentStep(StressRandom& r)
{
    auto& docs = doc::workspace().model.docs();
    // Cases 0 to 5 are explicit; draws 6 and 7 produce content lines.
    switch (r.below(8)) {
    case 0: return "undo {}";
    case 1: return "redo {}";
    case 2: return "doc.close {}";
    case 3:
        // Brings a random open document to the front, or creates one named Stress when none is
        // open.
        if (!docs.empty()) return Line("doc.front").add("name", r.pick(docs)->name);
        return Line("doc.new").add("model", "rgb").add("name", "Stress");
    case 4: return Line("paint.active").add("side", r.chance(0.5) ? "fill" : "stroke");
    case 5: return Line("timer.advance").add("ticks", int(1 + r.below(200)));
    default: return contentLine(r);
    }
}

}  // namespace

std::string windowEvent(StressRandom& random, const ui::WindowService::Window& window)
{
    // A window with no root tree yields no event.
    if (!window.root) return {};
    std::vector<tk::UI_Node*> nodes, enabled;
    collect(*window.root, nodes);
    // Mostly what a user can reach; now and then a disabled control, which must refuse.
    for (auto* n : nodes)
        if (n->isEffectivelyEnabled()) enabled.push_back(n);
    // When no node is enabled, every visible node stays a candidate.
    if (!enabled.empty() && random.chance(0.9)) nodes.swap(enabled);
    if (nodes.empty()) return {};
    return nodeEvent(random, window.identifier, *random.pick(nodes));
}

std::vector<std::string> randomDocument(StressRandom& random)
{
    std::vector<std::string> lines = {Line("doc.new")
                                          .add("model", random.chance(0.5) ? "rgb" : "cmyk")
                                          .add("name", "Stress " + std::to_string(random.below(1000)))};
    // Between 3 and 22 content lines follow the doc.new line.
    for (size_t n = 3 + random.below(20); n > 0; --n) lines.push_back(contentLine(random));
    return lines;
}

StressStep randomStep(StressRandom& random, ScriptHost& session)
{
    // Hidden windows that are not panels are never offered to ui.show.
    std::vector<const ui::WindowService::Window*> shown, hidden;
    for (auto* w : session.windows.windows())
        if (w->shown) shown.push_back(w);
        else if (w->kind == kLMWindowPanel) hidden.push_back(w);
    // The draw splits as follows: below 55 is a window event, 55–57 shows a hidden panel, 58–65
    // notifies, 66–73 runs a menu item, 74–77 replays an action, 78–79 is a lifecycle message,
    // 80–81 answers a dialog, and the rest is a document step. A low draw that finds nothing moves
    // on, e.g. 10 with no windows at all becomes a notify.
    size_t kind = random.below(100);
    if (kind < 55 && !shown.empty()) {
        // The plug-ins' own windows first: the host's are there to reach theirs.
        std::vector<const ui::WindowService::Window*> theirs;
        for (auto* w : shown)
            if (w->plugin) theirs.push_back(w);
        // When plug-in windows are shown, 3 draws in 4 take one of theirs.
        std::string text = windowStep(random, *random.pick(!theirs.empty() && random.chance(0.75) ? theirs : shown));
        // An empty event falls through to the later kinds.
        if (!text.empty()) return line(session, text);
    }
    if (kind < 58 && !hidden.empty())
        return line(session, Line("ui.show").add("panel", random.pick(hidden)->identifier).add("shown", true));
    // Without data: a notifier that carries a record always comes with one.
    if (kind < 66) return line(session, Line("notify").add("type", random.pick(notifierTypes())));
    if (kind < 74) {
        auto items = menuItems();
        if (!items.empty())
            return line(session,
                        Line(random.chance(0.8) ? "menu.invoke" : "menu.update").add("item", random.pick(items)));
    }
    if (kind < 78) return actionReplay(random, session);
    if (kind < 80) return lifecycleStep(random, session);
    // A dialog answer is offered only while pendingAnswers() is 0.
    if (kind < 82 && session.windows.pendingAnswers() == 0)
        return line(session, Line("dialog.answer").add("button", random.chance(0.5) ? "ok" : "cancel"));
    // Draws 82 to 99, and any earlier draw that found nothing to act on, end here.
    return line(session, documentStep(random));
}

}  // namespace lumarch::app
