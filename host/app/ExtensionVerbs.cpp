/*
 * Gives scripts the host's extension container suite. extension.call looks up the suite table,
 * calls one of five operations by name on a panel id and reports the result code. For GetState and
 * IsVisible it also reports the answer. The extensions dump replaces the output with the panel
 * registry's own JSON dump.
 */
#include "app/ExtensionVerbs.h"

#include "lmsdk/LMErrors.h"
#include "lmsdk/LMExtensionContainerSuite.h"
#include "services/ExtensionPanels.h"

#include <string>

namespace lumarch::app {
namespace {

const LMExtensionContainerSuite& suite(ScriptContext& ctx)
{
    // The table is looked up by suite name and version; a missing table becomes the verb's error.
    auto* t = static_cast<const LMExtensionContainerSuite*>(
        ctx.host.suites().table(kLMExtensionContainerSuite, kLMExtensionContainerSuiteVersion));
    if (!t) throw ScriptError("the host has no extension panels");
    return *t;
}

void call(const rapidjson::Value& args, ScriptContext& ctx, rapidjson::Document& out)
{
    const std::string op = requireString(args, "op");
    const std::string id = requireString(args, "id");
    bool loadFirst = false;
    if (auto* v = member(args, "loadFirst")) {
        if (!v->IsBool()) throw ScriptError("argument \"loadFirst\" must be true or false");
        loadFirst = v->GetBool();
    }
    const auto& s = suite(ctx);
    auto& a = out.GetAllocator();
    LMErr err = kLMNoErr;
    if (op == "GetState") {
        int32_t state = kLMExtensionNotLoaded;
        err = s.GetState(id.c_str(), &state);
        // The state, like visibility below, is added only when the call succeeds.
        if (!err) out.AddMember("state", state, a);
    } else if (op == "IsVisible") {
        LMBool visible = 0;
        err = s.IsVisible(id.c_str(), &visible);
        if (!err) out.AddMember("visible", visible != 0, a);
    } else if (op == "Load") {
        err = s.Load(id.c_str());
    } else if (op == "Show") {
        // loadFirst matters only to Show and is false when left out.
        err = s.Show(id.c_str(), loadFirst);
    } else if (op == "Hide") {
        err = s.Hide(id.c_str());
    } else {
        throw ScriptError("argument \"op\" must be GetState, IsVisible, Load, Show or Hide");
    }
    out.AddMember("result", resultCodeJson(err, a), a);
}

void dumpExtensions(const rapidjson::Value&, ScriptContext&, rapidjson::Document& out)
{
    auto* panels = host::extensionPanels();
    if (!panels) throw ScriptError("the host has no extension panels");
    // Parse replaces whatever out held with the registry's JSON.
    out.Parse(panels->dump().c_str());
}

}  // namespace

void addExtensionVerbs(ScriptEngine& engine)
{
    engine.addVerb("extension.call", call);
    engine.addDump("extensions", dumpExtensions);
}

}  // namespace lumarch::app
