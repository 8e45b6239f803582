// Script verbs over the host services: notifications, menus, timers,
// features, preferences, recorded actions, and their dumps.
#include "app/ServiceVerbs.h"
#include "app/CommandVerbs.h"

#include "lmsdk/LMActionManagerSuite.h"
#include "lmsdk/LMNotifierTypes.h"
#include "services/HostServices.h"
#include "toolkit/Skin.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <map>
#include <optional>

namespace lumarch::app {
namespace {

using host::ActionManager;
using host::Services;
using Alloc = rapidjson::Document::AllocatorType;

// Every verb and dump reaches the services through here, so each one refuses with a ScriptError
// when the host services have not been created.
Services& services()
{
    if (!Services::exists()) throw ScriptError("the host services are not running");
    return Services::instance();
}

// Copies `s` into a JSON string owned by allocator `a`; passing the length keeps any embedded NUL
// bytes.
rapidjson::Value text(const std::string& s, Alloc& a)
{
    return rapidjson::Value(s.c_str(), rapidjson::SizeType(s.size()), a);
}

// An absent name prints as JSON null rather than as an empty string.
rapidjson::Value nameOrNull(const std::optional<std::string>& s, Alloc& a)
{
    return s ? text(*s, a) : rapidjson::Value(rapidjson::kNullType);
}

// A missing key and a non-boolean value both fail; numbers such as 0 or 1 are not taken as
// booleans.
bool requireBool(const rapidjson::Value& args, const char* key)
{
    auto* v = member(args, key);
    if (!v || !v->IsBool()) throw ScriptError(std::string("argument \"") + key + "\" must be true or false");
    return v->GetBool();
}

// Notify data lives as long as the run; equal values share one address, so a
// script can repeat the very same datum.
void* notifyData(const rapidjson::Value* v)
{
    static std::map<int64_t, int32_t> integers;
    static std::map<std::string, std::string> texts;
    // A missing or null "data" argument broadcasts a null pointer.
    if (!v || v->IsNull()) return nullptr;
    // try_emplace keeps the first entry for a value, so repeating 7 returns the same int32_t
    // address; std::map nodes never move, so earlier pointers stay valid as entries are added.
    if (v->IsInt()) return &integers.try_emplace(v->GetInt(), v->GetInt()).first->second;
    // `data()` points into the copy stored in the map, which stays in place for the rest of the
    // run.
    if (v->IsString()) return texts.try_emplace(v->GetString(), v->GetString()).first->second.data();
    // Objects and arrays are reduced to compact JSON text first, so {"a":1} and { "a" : 1 } share
    // one address.
    if (v->IsObject() || v->IsArray()) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
        v->Accept(w);
        return texts.try_emplace(buffer.GetString(), buffer.GetString()).first->second.data();
    }
    // Reached for booleans and for numbers that have a fraction or lie outside the 32-bit integer
    // range.
    throw ScriptError("argument \"data\" must be null, a 32-bit integer, a string, an object or an array");
}

// The replace-color notification type builds its data with replaceColorData; every other type goes
// through notifyData.
void notify(const rapidjson::Value& args, ScriptContext&, rapidjson::Document&)
{
    std::string type = requireString(args, "type");
    void* data =
        type == kReplaceColorNotifier ? replaceColorData(member(args, "data")) : notifyData(member(args, "data"));
    // A negative result from broadcast is reported as nesting that went too deep.
    if (services().broadcast(type, data) < 0) throw ScriptError("notifications nested too deeply");
}

// Looks up the item named by the "item" argument; an unknown name is a ScriptError.
host::Menus::Item& menuItem(const rapidjson::Value& args)
{
    std::string name = requireString(args, "item");
    auto* item = services().menus.byName(name);
    if (!item) throw ScriptError("no menu item \"" + name + "\"");
    return *item;
}

// The code the menu service returns goes into "result": a failing code is printed, not thrown.
void menuInvoke(const rapidjson::Value& args, ScriptContext&, rapidjson::Document& out)
{
    LMErr code = services().menus.invoke(menuItem(args));
    out.AddMember("result", resultCodeJson(code, out.GetAllocator()), out.GetAllocator());
}

// Like menuInvoke, the update's code is printed rather than thrown.
void menuUpdate(const rapidjson::Value& args, ScriptContext&, rapidjson::Document& out)
{
    LMErr code = services().menus.update(menuItem(args));
    out.AddMember("result", resultCodeJson(code, out.GetAllocator()), out.GetAllocator());
}

void timerAdvance(const rapidjson::Value& args, ScriptContext&, rapidjson::Document&)
{
    auto* v = member(args, "ticks");
    // "ticks" must fit a signed 64-bit integer and be zero or more; a fraction or a negative count
    // is refused before the timers move.
    if (!v || !v->IsInt64() || v->GetInt64() < 0)
        throw ScriptError("argument \"ticks\" must be a non-negative integer");
    // A negative return from advance means its delivery limit was reached within this one advance.
    if (services().timers.advance(v->GetInt64()) < 0) throw ScriptError("too many timer deliveries in one advance");
}

void feature(const rapidjson::Value& args, ScriptContext&, rapidjson::Document&)
{
    std::string name = requireString(args, "name");
    // operator[] adds a feature name not seen before, so any name can be switched.
    services().features.switched[name] = requireBool(args, "on");
}

void prefsSet(const rapidjson::Value& args, ScriptContext&, rapidjson::Document&)
{
    std::string key = requireString(args, "key");
    auto* v = member(args, "value");
    auto& prefs = services().preferences;
    // IsInt is tested before IsNumber, so 3 is stored as int32_t and 3.5 as a double; an integer
    // beyond 32 bits also falls through to double. Null, arrays and objects are refused.
    if (v && v->IsBool()) prefs.put(key, v->GetBool());
    else if (v && v->IsInt()) prefs.put(key, int32_t(v->GetInt()));
    else if (v && v->IsNumber()) prefs.put(key, v->GetDouble());
    else if (v && v->IsString()) prefs.put(key, std::string(v->GetString()));
    else throw ScriptError("argument \"value\" must be a boolean, a number or a string");
    // The application's preferences changed as the user would change them: subscribers hear it.
    services().broadcast(lm::notifier::kPreferenceChanged);
}

void actionsRecord(const rapidjson::Value& args, ScriptContext&, rapidjson::Document&)
{
    // Switches recording on or off; "on" is required.
    services().actions.recording = requireBool(args, "on");
}

// Keys are four-character codes in JSON.
uint32_t keyCode(const std::string& s)
{
    // Key text must be exactly four bytes; the bytes are cast through uint8_t so characters above
    // 0x7f do not sign-extend.
    if (s.size() != 4) throw ScriptError("parameter key \"" + s + "\" is not four characters");
    // The first character goes in the high byte: "abcd" packs to 0x61626364.
    return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 |
           uint32_t(uint8_t(s[3]));
}

// Reverses keyCode; when any byte falls outside printable ASCII, the decimal number is shown
// instead, so key 1 prints as "1".
std::string keyText(uint32_t key)
{
    std::string s{char(key >> 24), char(key >> 16), char(key >> 8), char(key)};
    for (char c : s)
        if (c < 0x20 || c > 0x7e) return std::to_string(key);
    return s;
}

// Names for the dumps; any other type code prints as "unknown".
const char* typeName(int32_t type)
{
    switch (type) {
    case kLMActionTypeInteger: return "integer";
    case kLMActionTypeReal: return "real";
    case kLMActionTypeBoolean: return "boolean";
    case kLMActionTypeEnumerated: return "enumerated";
    case kLMActionTypeString: return "string";
    }
    return "unknown";
}

// A parameter from JSON: the event's declared type decides where it is known.
ActionManager::Param param(const std::string& key, const rapidjson::Value& v, int32_t declared)
{
    auto bad = [&] { return ScriptError("parameter \"" + key + "\" does not fit its type"); };
    // An object {"name": ..., "value": int} is always enumerated, whatever type is declared;
    // "name" is optional and defaults to empty.
    if (v.IsObject()) {
        auto* name = member(v, "name");
        auto* value = member(v, "value");
        if (!value || !value->IsInt() || (name && !name->IsString())) throw bad();
        return {kLMActionTypeEnumerated, value->GetInt(), name ? name->GetString() : ""};
    }
    if (v.IsBool()) {
        if (declared && declared != kLMActionTypeBoolean) throw bad();
        return {kLMActionTypeBoolean, v.GetBool() ? 1 : 0, {}};
    }
    if (v.IsInt()) {
        // A bare integer for a key declared enumerated becomes enumerated with no name: 2 gives
        // {enumerated, 2, ""}.
        if (declared == kLMActionTypeEnumerated) return {kLMActionTypeEnumerated, v.GetInt(), {}};
        if (declared && declared != kLMActionTypeInteger) throw bad();
        return {kLMActionTypeInteger, v.GetInt(), {}};
    }
    if (v.IsString()) {
        if (declared && declared != kLMActionTypeString) throw bad();
        return {kLMActionTypeString, 0, v.GetString()};
    }
    // Null, a double, an array, or an integer beyond 32 bits fits no type.
    throw bad();
}

// Boolean, string and enumerated parameters get their own JSON shapes, and every other type prints
// its integer field. Keys come out in `block.order`, written back as four-character text where
// possible.
rapidjson::Value paramsJson(const ActionManager::Block& block, Alloc& a)
{
    rapidjson::Value o(rapidjson::kObjectType);
    for (uint32_t key : block.order) {
        const auto& p = *block.get(key);
        rapidjson::Value v;
        switch (p.type) {
        case kLMActionTypeBoolean: v.SetBool(p.integer != 0); break;
        case kLMActionTypeString: v = text(p.text, a); break;
        case kLMActionTypeEnumerated:
            v.SetObject();
            v.AddMember("name", text(p.text, a), a);
            v.AddMember("value", p.integer, a);
            break;
        default: v.SetInt(p.integer);
        }
        o.AddMember(text(keyText(key), a), v, a);
    }
    return o;
}

// Plays a registered action with parameters given as a JSON object keyed by four-character codes,
// and prints the result code that play returns.
void actionPlay(const rapidjson::Value& args, ScriptContext&, rapidjson::Document& out)
{
    std::string name = requireString(args, "event");
    auto& actions = services().actions;
    const auto* event = actions.event(name);
    if (!event) throw ScriptError("no recordable action \"" + name + "\"");
    ActionManager::Block block;
    if (auto* params = member(args, "params")) {
        if (!params->IsObject()) throw ScriptError("argument \"params\" must be an object");
        for (auto& m : params->GetObject()) {
            std::string key = m.name.GetString();
            uint32_t code = keyCode(key);
            int32_t declared = 0;
            // The last matching key in the event's declaration sets the declared type; a key the
            // event does not declare keeps 0.
            for (auto& k : event->keys)
                if (k.key == code) declared = k.type;
            // Every parameter is converted before play, so one bad key refuses the whole command
            // and nothing is played.
            block.put(code, param(key, m.value, declared));
        }
    }
    // The dialog stays off when "dialog" is absent.
    bool showDialog = false;
    if (auto* d = member(args, "dialog")) {
        if (!d->IsBool()) throw ScriptError("argument \"dialog\" must be true or false");
        showDialog = d->GetBool();
    }
    LMErr code = actions.play(name, block, showDialog);
    out.AddMember("result", resultCodeJson(code, out.GetAllocator()), out.GetAllocator());
}

void dumpMenus(const rapidjson::Value& args, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    auto& menus = services().menus;
    // With "item", that item alone.
    std::optional<std::string> only;
    // With "item", only rows of that name are kept and the submenu list is left out.
    if (args.IsObject() && args.HasMember("item")) {
        if (!args["item"].IsString()) throw ScriptError("\"item\" must be a menu item's name");
        only = args["item"].GetString();
    }
    rapidjson::Value rows(rapidjson::kArrayType), groups(rapidjson::kArrayType);
    for (auto& item : menus.items()) {
        // Removed items never appear. An unnamed item never matches the filter, because an empty
        // optional compares unequal to a set one.
        if (item.removed || (only && item.name != only)) continue;
        rapidjson::Value row(rapidjson::kObjectType);
        row.AddMember("name", nameOrNull(item.name, a), a);
        row.AddMember("group", text(item.group, a), a);
        // "text" and "submenu" are JSON null when the item has none.
        row.AddMember("text", item.text ? text(host::shownText(*item.text), a) : rapidjson::Value(), a);
        row.AddMember("options", item.options, a);
        row.AddMember("enabled", item.enabled, a);
        row.AddMember("checked", item.checked, a);
        auto* sub = menus.submenuOf(item);
        row.AddMember("submenu", sub ? text(sub->name, a) : rapidjson::Value(), a);
        // The "automatic" object appears only on automatic items.
        if (item.automatic) {
            rapidjson::Value automatic(rapidjson::kObjectType);
            automatic.AddMember("action", item.autoAction, a);
            automatic.AddMember("criteria", item.autoCriteria, a);
            row.AddMember("automatic", automatic, a);
        }
        rows.PushBack(row, a);
    }
    if (only) {
        // A filtered item that is absent or removed is an error rather than an empty list.
        if (rows.Empty()) throw ScriptError("no menu item '" + *only + "'");
        out.AddMember("menus", rows, a);
        return;
    }
    for (auto& g : menus.groups()) {
        // Groups without a parent are skipped, so only submenus are listed.
        if (!g.parent) continue;
        rapidjson::Value row(rapidjson::kObjectType);
        row.AddMember("name", text(g.name, a), a);
        row.AddMember("options", g.options, a);
        row.AddMember("parent", nameOrNull(g.parent->name, a), a);
        groups.PushBack(row, a);
    }
    out.AddMember("menus", rows, a);
    out.AddMember("submenus", groups, a);
}

void dumpNotifiers(const rapidjson::Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    rapidjson::Value rows(rapidjson::kArrayType);
    // One row per subscription, with its owning plug-in's name.
    for (auto& s : services().notifiers.subscriptions()) {
        rapidjson::Value row(rapidjson::kObjectType);
        row.AddMember("owner", text(host::pluginName(s.owner), a), a);
        row.AddMember("name", text(s.name, a), a);
        row.AddMember("type", text(s.type, a), a);
        row.AddMember("active", s.active, a);
        rows.PushBack(row, a);
    }
    out.AddMember("notifiers", rows, a);
}

void dumpPrefs(const rapidjson::Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    rapidjson::Value prefs(rapidjson::kObjectType);
    for (auto& [k, v] : services().preferences.values()) {
        rapidjson::Value value;
        // Each value keeps its kind: bool, 32-bit int, double, and otherwise the string
        // alternative.
        if (auto* b = std::get_if<bool>(&v)) value.SetBool(*b);
        else if (auto* i = std::get_if<int32_t>(&v)) value.SetInt(*i);
        else if (auto* r = std::get_if<double>(&v)) value.SetDouble(*r);
        else value = text(std::get<std::string>(v), a);
        prefs.AddMember(text(k, a), value, a);
    }
    out.AddMember("prefs", prefs, a);
}

void dumpActions(const rapidjson::Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    auto& actions = services().actions;
    rapidjson::Value types(rapidjson::kArrayType), recorded(rapidjson::kArrayType);
    // Declared action types come first, each with its keys, then the recorded actions, then
    // whether recording is on.
    for (auto& e : actions.events()) {
        rapidjson::Value row(rapidjson::kObjectType), keys(rapidjson::kArrayType);
        row.AddMember("event", text(e.name, a), a);
        row.AddMember("title", text(host::shownText(e.title), a), a);
        row.AddMember("version", e.version, a);
        row.AddMember("owner", text(host::pluginName(e.owner), a), a);
        for (auto& k : e.keys) {
            rapidjson::Value key(rapidjson::kObjectType);
            key.AddMember("key", text(keyText(k.key), a), a);
            // typeName returns string literals, so a non-copying StringRef is enough here.
            key.AddMember("type", rapidjson::StringRef(typeName(k.type)), a);
            key.AddMember("name", text(host::shownText(k.name), a), a);
            key.AddMember("shown", k.shown, a);
            keys.PushBack(key, a);
        }
        row.AddMember("keys", keys, a);
        types.PushBack(row, a);
    }
    for (auto& r : actions.recorded()) {
        rapidjson::Value row(rapidjson::kObjectType);
        row.AddMember("event", text(r.event, a), a);
        row.AddMember("params", paramsJson(r.params, a), a);
        // The dialog state saved with each recorded action.
        row.AddMember("dialog", r.dialogState, a);
        recorded.PushBack(row, a);
    }
    out.AddMember("types", types, a);
    out.AddMember("recorded", recorded, a);
    out.AddMember("recording", actions.recording, a);
}

void dumpTimers(const rapidjson::Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    auto& timers = services().timers;
    rapidjson::Value rows(rapidjson::kArrayType);
    // One row per timer, with its period, its active flag and its fired value.
    for (auto& t : timers.timers()) {
        rapidjson::Value row(rapidjson::kObjectType);
        row.AddMember("owner", text(host::pluginName(t.owner), a), a);
        row.AddMember("name", text(t.name, a), a);
        row.AddMember("period", t.period, a);
        row.AddMember("active", t.active, a);
        row.AddMember("fired", t.fired, a);
        rows.PushBack(row, a);
    }
    out.AddMember("timers", rows, a);
    out.AddMember("clock", timers.clock(), a);
}

void dumpFormats(const rapidjson::Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    rapidjson::Value rows(rapidjson::kArrayType);
    for (auto& f : services().formats.formats()) {
        rapidjson::Value row(rapidjson::kObjectType), extensions(rapidjson::kArrayType);
        row.AddMember("owner", text(host::pluginName(f.owner), a), a);
        row.AddMember("name", text(f.name, a), a);
        row.AddMember("title", text(host::shownText(f.title), a), a);
        row.AddMember("options", f.options, a);
        size_t start = 0;
        // The comma list is split and each piece is trimmed of spaces, and empty pieces are
        // dropped: "jpg, jpeg,,png " gives jpg, jpeg and png.
        while (start <= f.extensions.size() && !f.extensions.empty()) {
            size_t comma = f.extensions.find(',', start);
            if (comma == std::string::npos) comma = f.extensions.size();
            std::string ext = f.extensions.substr(start, comma - start);
            auto first = ext.find_first_not_of(' '), last = ext.find_last_not_of(' ');
            if (first != std::string::npos) extensions.PushBack(text(ext.substr(first, last - first + 1), a), a);
            // Stepping past the comma; after the last piece, start exceeds the size and the loop
            // ends.
            start = comma + 1;
        }
        row.AddMember("extensions", extensions, a);
        rows.PushBack(row, a);
    }
    out.AddMember("formats", rows, a);
}

void dumpServices(const rapidjson::Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    auto& s = services();
    rapidjson::Value features(rapidjson::kObjectType), usage(rapidjson::kArrayType), touch(rapidjson::kArrayType),
        controls(rapidjson::kArrayType);
    // Every switched feature appears with its on/off value.
    for (auto& [name, on] : s.features.switched) features.AddMember(text(name, a), rapidjson::Value(on), a);
    for (auto& u : s.optional.usage) {
        rapidjson::Value row(rapidjson::kArrayType);
        // Each usage record prints as a three-element array: feature, context, action.
        row.PushBack(text(u.feature, a), a).PushBack(text(u.context, a), a).PushBack(text(u.action, a), a);
        usage.PushBack(row, a);
    }
    // Only the kind of each touch panel is listed.
    for (auto& [kind, panel] : s.optional.touchPanels) touch.PushBack(kind, a);
    for (auto& c : s.optional.appearanceControls) {
        rapidjson::Value row(rapidjson::kObjectType);
        row.AddMember("name", text(host::shownText(c.name), a), a);
        row.AddMember("kind", c.kind, a);
        controls.PushBack(row, a);
    }
    // Whether the plug-in service holds access, and its UI registrations.
    out.AddMember("access", s.plugins.accessHeld(), a);
    out.AddMember("uiRegistrations", s.plugins.uiRegistrationsHeld(), a);
    out.AddMember("features", features, a);
    out.AddMember("appearanceControls", controls, a);
    out.AddMember("touchPanels", touch, a);
    out.AddMember("usage", usage, a);
}

void dumpTransient(const rapidjson::Value&, ScriptContext&, rapidjson::Document& out)
{
    auto& a = out.GetAllocator();
    auto& t = services().plugins.transient;
    // A count of zero means there is no transient message: "transient" prints as null, with no
    // window or count.
    if (t.count == 0) {
        out.AddMember("transient", rapidjson::Value(rapidjson::kNullType), a);
        return;
    }
    out.AddMember("transient", text(host::shownText(t.text), a), a);
    out.AddMember("window", text(t.window, a), a);
    out.AddMember("count", t.count, a);
}

// The named skins registered with the toolkit, which plug-ins register while they are loaded.
void dumpSkins(const rapidjson::Value&, ScriptContext&, rapidjson::Document& out)
{
    // Every name that tk::SkinNames returns, in the order it gives.
    auto& a = out.GetAllocator();
    rapidjson::Value names(rapidjson::kArrayType);
    for (const auto& name : tk::SkinNames()) names.PushBack(text(name, a), a);
    out.AddMember("skins", names, a);
}

}  // namespace

// Verbs and dumps sit in separate tables, so the dump "menus" cannot clash with a verb.
// Registering a name again replaces the earlier entry.
void addServiceVerbs(ScriptEngine& engine)
{
    engine.addVerb("notify", notify);
    engine.addVerb("menu.invoke", menuInvoke);
    engine.addVerb("menu.update", menuUpdate);
    engine.addVerb("timer.advance", timerAdvance);
    engine.addVerb("feature", feature);
    engine.addVerb("prefs.set", prefsSet);
    engine.addVerb("actions.record", actionsRecord);
    engine.addVerb("action.play", actionPlay);
    engine.addDump("menus", dumpMenus);
    engine.addDump("notifiers", dumpNotifiers);
    engine.addDump("prefs", dumpPrefs);
    engine.addDump("actions", dumpActions);
    engine.addDump("timers", dumpTimers);
    engine.addDump("formats", dumpFormats);
    engine.addDump("services", dumpServices);
    engine.addDump("transient", dumpTransient);
    engine.addDump("skins", dumpSkins);
}

}  // namespace lumarch::app
