#include "app/ModelNotifications.h"

#include "doc/ModelChanges.h"
#include "doc/Workspace.h"
#include "services/HostServices.h"

#include <vector>

namespace lumarch::app {
namespace {

// What the host's message hooks keep between a message's start and its end: how deep
// plug-in messages nest and where the outermost began. Notifications sent while
// announcing are reactions: what they change is theirs to announce.
struct Announcements : host::HostPart {
    bool announcing = false;
    int depth = 0;
    doc::ChangeWatch outermostStart;
};

// Null when the running host does not announce its model changes.
Announcements* announcements()
{
    return host::Host::exists() ? host::Host::instance().findPart<Announcements>() : nullptr;
}

void announce(const doc::ChangeWatch& since, doc::ChangeScope scope)
{
    if (!host::Services::exists()) return;
    auto types = since.notifications(doc::workspace().model, scope);
    if (types.empty()) return;
    auto* state = announcements();
    if (state) state->announcing = true;
    try {
        for (auto& t : types) host::Services::instance().broadcast(t);
    } catch (...) {
        if (state) state->announcing = false;
        throw;
    }
    if (state) state->announcing = false;
}

}  // namespace

void installModelNotifications(host::Host& host)
{
    host.attach<Announcements>();
    auto before = host.beforeMessage;
    auto after = host.afterMessage;
    // The hooks belong to the host, so the host outlives them.
    host.beforeMessage = [before, &host](host::PluginModule& p, const char* caller, const char* selector) {
        if (before) before(p, caller, selector);
        auto& state = *host.findPart<Announcements>();
        if (state.depth++ == 0 && !state.announcing) state.outermostStart = doc::ChangeWatch(doc::workspace().model);
    };
    host.afterMessage = [after, &host](host::PluginModule& p, const char* caller, const char* selector, LMErr result) {
        if (after) after(p, caller, selector, result);
        auto& state = *host.findPart<Announcements>();
        if (--state.depth == 0 && !state.announcing) announce(state.outermostStart, doc::ChangeScope::SelectionAndArt);
    };
}

ScriptEngine::Verb announcingChanges(ScriptEngine::Verb verb)
{
    return [verb](const rapidjson::Value& args, ScriptContext& ctx, rapidjson::Document& out) {
        doc::ChangeWatch since(doc::workspace().model);
        verb(args, ctx, out);
        announce(since, doc::ChangeScope::Everything);
    };
}

}  // namespace lumarch::app
