// Script verbs over the tools and annotators plug-ins add: choosing a tool and
// moving the mouse over the artboard as the user would.
#include "app/DocumentSvg.h"
#include "app/ModelNotifications.h"
#include "app/PluginArtVerbs.h"

#include "doc/Workspace.h"
#include "lmsdk/LMCallers.h"
#include "services/HostServices.h"
#include "services/InterfaceTheme.h"

#include <cmath>

namespace lumarch::app {
namespace {

using rapidjson::Value;

host::Tools& tools() { return host::Services::instance().tools; }

// Takes exactly two numbers; integers pass IsNumber and are read as doubles, and non-finite values
// are refused after reading.
LMPoint pointArg(const Value& args, const char* key)
{
    auto* v = member(args, key);
    if (!v || !v->IsArray() || v->Size() != 2 || !(*v)[0].IsNumber() || !(*v)[1].IsNumber())
        throw ScriptError(std::string("argument \"") + key + "\" must be a point [x, y]");
    LMPoint p{(*v)[0].GetDouble(), (*v)[1].GetDouble()};
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        throw ScriptError(std::string("argument \"") + key + "\" must be finite");
    return p;
}

int32_t modifiersArg(const Value& args)
{
    auto* v = member(args, "modifiers");
    // An absent "modifiers" means none (0); a non-integer such as 1.5 is a script error.
    if (!v) return 0;
    if (!v->IsInt()) throw ScriptError("argument \"modifiers\" must be an integer");
    return v->GetInt();
}

// The pointer is over the artboard of the front document.
void followView()
{
    // Does nothing when no document is open.
    if (auto* d = doc::workspace().model.front()) updateView(*d);
}

void addCursor(rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    const auto& c = tools().cursor;
    // No "cursor" member is written while the cursor has no name.
    if (c.name.empty()) return;
    Value cursor(rapidjson::kObjectType);
    cursor.AddMember("name", Value(c.name.c_str(), a), a);
    cursor.AddMember("hot", Value(rapidjson::kArrayType).PushBack(c.hotX, a).PushBack(c.hotY, a), a);
    out.AddMember("cursor", cursor, a);
}

void toolSelect(const Value& args, ScriptContext&, rapidjson::Document&)
{
    const std::string name = requireString(args, "tool");
    auto* t = tools().byName(name);
    if (!t) throw ScriptError("no tool \"" + name + "\"");
    tools().select(t);
}

// The pointer comes to rest at a point: the selected tool tracks the cursor.
void toolMove(const Value& args, ScriptContext&, rapidjson::Document& out)
{
    const LMPoint to = pointArg(args, "to");
    followView();
    // addCursor runs after the send, so it reports the cursor as the tool left it.
    tools().send(kLMTrackCursorSelector, to, modifiersArg(args));
    addCursor(out);
}

// A press at "from", a drag in two steps to "to" and the release there, as the user would.
void toolDrag(const Value& args, ScriptContext&, rapidjson::Document& out)
{
    // Checked before the points are parsed, so a missing tool is reported even when the arguments
    // are malformed.
    if (!tools().selected()) throw ScriptError("no plug-in tool is selected");
    const LMPoint from = pointArg(args, "from"), to = pointArg(args, "to");
    const int32_t modifiers = modifiersArg(args);
    followView();
    auto& t = tools();
    t.send(kLMTrackCursorSelector, from, modifiers);
    t.send(kLMMouseDownSelector, from, modifiers);
    // The midpoint, e.g. a drag from [0,0] to [10,20] passes through [5,10].
    t.send(kLMMouseDragSelector, LMPoint{(from.x + to.x) / 2, (from.y + to.y) / 2}, modifiers);
    t.send(kLMMouseDragSelector, to, modifiers);
    // Only the mouse-up result is reported; the other sends' results are dropped.
    LMErr result = t.send(kLMMouseUpSelector, to, modifiers);
    // Tracks again at the end point after the release, as it did at the start.
    t.send(kLMTrackCursorSelector, to, modifiers);
    out.AddMember("result", resultCodeJson(result, out.GetAllocator()), out.GetAllocator());
    addCursor(out);
}

Value rectJson(const LMRect& r, rapidjson::Document::AllocatorType& a)
{
    Value v(rapidjson::kArrayType);
    // Rounded to three decimals, e.g. 1.23456 becomes 1.235.
    for (double x : {r.left, r.top, r.right, r.bottom}) v.PushBack(std::round(x * 1000) / 1000, a);
    return v;
}

void dumpTools(const Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    auto& services = host::Services::instance();
    // Shares the tool list and selection output with the tool.select verbs through addToolList.
    addToolList(out);
    addCursor(out);
    Value annotators(rapidjson::kArrayType);
    for (const auto& an : services.annotators.annotators()) {
        Value v(rapidjson::kObjectType);
        v.AddMember("name", Value(an.name.c_str(), a), a);
        v.AddMember("active", an.active, a);
        Value invalid(rapidjson::kArrayType);
        for (const auto& r : an.invalid) invalid.PushBack(rectJson(r, a), a);
        v.AddMember("invalid", invalid, a);
        annotators.PushBack(v, a);
    }
    out.AddMember("annotators", annotators, a);
}

}  // namespace

void addToolList(rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    auto& tools = host::Services::instance().tools;
    Value list(rapidjson::kArrayType);
    for (const auto& t : tools.tools()) {
        Value v(rapidjson::kObjectType);
        v.AddMember("name", Value(t.name.c_str(), a), a);
        v.AddMember("title", Value(host::shownText(t.title).c_str(), a), a);
        v.AddMember("tooltip", Value(host::shownText(t.tooltip).c_str(), a), a);
        v.AddMember("options", t.options, a);
        // The icon the tool bar shows, the dark one under the dark theme.
        const auto& icon = host::darkThemeOn() && !t.darkIcon.empty() ? t.darkIcon : t.icon;
        v.AddMember("icon", Value(icon.c_str(), a), a);
        list.PushBack(v, a);
    }
    out.AddMember("tools", list, a);
    auto* selected = tools.selected();
    // Null when no tool is selected.
    out.AddMember("selected", selected ? Value(selected->name.c_str(), a) : Value(rapidjson::kNullType), a);
}

void addToolVerbs(ScriptEngine& engine)
{
    // The three verbs are wrapped in announcingChanges; the "tools" dump is registered bare.
    engine.addVerb("tool.select", announcingChanges(toolSelect));
    engine.addVerb("tool.move", announcingChanges(toolMove));
    engine.addVerb("tool.drag", announcingChanges(toolDrag));
    engine.addDump("tools", dumpTools);
}

}  // namespace lumarch::app
