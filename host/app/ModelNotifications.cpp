#include "app/ModelNotifications.h"

#include "doc/ModelChanges.h"
#include "doc/Workspace.h"
#include "services/HostServices.h"

#include <vector>

namespace lumarch::app {
namespace {

// Notifications sent while announcing are reactions: what they change is theirs to announce.
bool gAnnouncing = false;
int gDepth = 0;
doc::ChangeWatch gOutermostStart;

void announce(const doc::ChangeWatch& since, doc::ChangeScope scope)
{
    if (!host::Services::exists()) return;
    auto types = since.notifications(doc::workspace().model, scope);
    if (types.empty()) return;
    gAnnouncing = true;
    try {
        for (auto& t : types) host::Services::instance().broadcast(t);
    } catch (...) {
        gAnnouncing = false;
        throw;
    }
    gAnnouncing = false;
}

}  // namespace

void installModelNotifications(host::Host& host)
{
    auto before = host.beforeMessage;
    auto after = host.afterMessage;
    host.beforeMessage = [before](host::PluginModule& p, const char* caller, const char* selector) {
        if (before) before(p, caller, selector);
        if (gDepth++ == 0 && !gAnnouncing) gOutermostStart = doc::ChangeWatch(doc::workspace().model);
    };
    host.afterMessage = [after](host::PluginModule& p, const char* caller, const char* selector, LMErr result) {
        if (after) after(p, caller, selector, result);
        if (--gDepth == 0 && !gAnnouncing) announce(gOutermostStart, doc::ChangeScope::SelectionAndArt);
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
