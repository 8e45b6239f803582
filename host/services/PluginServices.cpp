// Plug-in services: access references, plug-ins by name, messages between
// plug-ins, the UI-utility registration and the feature manager.
#include "kernel/OperationFaults.h"
#include "services/HostServices.h"

#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMPluginSuites.h"

namespace lumarch::host {

// Each name is appended to `standIns`, and the address of its string becomes the plug-in
// reference. `push_back` on a std::deque keeps references to earlier elements valid, so references
// handed out before stay usable while nothing is erased.
LMPluginRef PluginServices::addStandIn(const std::string& name)
{
    standIns.push_back(name);
    return reinterpret_cast<LMPluginRef>(&standIns.back());
}

// A reference is recognised only by comparing it with the address of each string in `standIns`.
// Any other pointer, null included, gives false.
bool PluginServices::isStandIn(LMPluginRef plugin) const
{
    for (auto& s : standIns)
        if (static_cast<const void*>(&s) == static_cast<const void*>(plugin)) return true;
    return false;
}

// On a match `out` is set and kLMNoErr is returned. Without one, `out` is left as it was and
// kLMNotFoundErr is returned. If two plug-ins chose the same name, the one whose reference sorts
// first in the map wins.
LMErr PluginServices::find(const std::string& name, LMPluginRef* out)
{
    // Names plug-ins chose for themselves, then module names, then the host's own.
    for (auto& [ref, n] : names)
        if (n == name) {
            *out = ref;
            return kLMNoErr;
        }
    if (auto* p = Host::instance().pluginByName(name)) {
        *out = p->ref();
        return kLMNoErr;
    }
    for (auto& s : standIns)
        if (s == name) {
            *out = reinterpret_cast<LMPluginRef>(&s);
            return kLMNoErr;
        }
    return kLMNotFoundErr;
}

// Released entries stay in the list with `held` false, so this sum is the number of takes minus
// the number of successful releases.
int PluginServices::Holds::held() const
{
    int n = 0;
    for (auto& h : holds_) n += h.held;
    return n;
}

// An entry in `switched` overrides the preference "Features/<name>". A preference that is not a
// bool, or no entry at all, means disabled. For example, preference Features/Grid = true gives
// true, but switched["Grid"] = false gives false.
bool Features::enabled(const std::string& name) const
{
    if (auto it = switched.find(name); it != switched.end()) return it->second;
    if (auto* v = Services::instance().preferences.get("Features/" + name))
        if (auto* b = std::get_if<bool>(v)) return *b;
    return false;
}

namespace {

PluginServices& plugins() { return Services::instance().plugins; }

// A reference is known if the host has a loaded plug-in for it or it is the address of one of the
// `standIns` strings.
bool known(LMPluginRef plugin) { return Host::instance().pluginByRef(plugin) || plugins().isStandIn(plugin); }

// `*access` is cleared before the check, so the caller sees null on failure. Each call takes a new
// hold, so acquiring twice gives two distinct references, and each needs its own release.
LMErr acquirePlugin(LMPluginRef plugin, LMAccessRef* access)
{
    LM_HOST_OPERATION("Access.AcquirePlugin");
    if (!access) return kLMBadParameterErr;
    *access = nullptr;
    if (!known(plugin)) return kLMBadParameterErr;
    *access = plugins().access.take<LMAccessRef>(plugin);
    return kLMNoErr;
}

// The release is refused, as kLMBadParameterErr, both for a reference never handed out and for one
// already released.
LMErr releasePlugin(LMAccessRef access)
{
    LM_HOST_OPERATION("Access.ReleasePlugin");
    return plugins().access.release(access) ? kLMNoErr : kLMBadParameterErr;
}

// Null is written first so that a failed lookup leaves a null reference behind.
LMErr findPlugin(const char* name, LMPluginRef* plugin)
{
    LM_HOST_OPERATION("Plugins.FindPlugin");
    if (!name || !plugin) return kLMBadParameterErr;
    *plugin = nullptr;
    return plugins().find(name, plugin);
}

// Only plug-ins the host loaded can name themselves; `standIns` entries cannot. Setting a name
// again replaces the earlier one, and `find` then prefers it over the module name.
LMErr setPluginName(LMPluginRef plugin, const char* name)
{
    LM_HOST_OPERATION("Plugins.SetPluginName");
    if (!name || !*name || !Host::instance().pluginByRef(plugin)) return kLMBadParameterErr;
    plugins().names[plugin] = name;
    return kLMNoErr;
}

// The returned text is owned by the host: a map entry, the module properties or a `standIns`
// string. Setting a new name for the same plug-in rewrites that map entry. The lookup follows the
// same order as `find`.
LMErr getPluginName(LMPluginRef plugin, const char** name)
{
    LM_HOST_OPERATION("Plugins.GetPluginName");
    if (!name) return kLMBadParameterErr;
    auto& p = plugins();
    if (auto it = p.names.find(plugin); it != p.names.end()) {
        *name = it->second.c_str();
        return kLMNoErr;
    }
    if (auto* m = Host::instance().pluginByRef(plugin)) {
        *name = m->properties().name.c_str();
        return kLMNoErr;
    }
    if (p.isStandIn(plugin)) {
        *name = reinterpret_cast<const std::string*>(plugin)->c_str();
        return kLMNoErr;
    }
    return kLMBadParameterErr;
}

// For a loaded target, the target's own globals replace whatever the sender left in
// `message->globals` before `host.send` delivers it. A `standIns` target passes its name to
// `standInHandler`; without a handler the call succeeds and does nothing.
LMErr sendMessage(LMPluginRef plugin, const char* caller, const char* selector, LMMessage* message)
{
    LM_HOST_OPERATION("Interface.SendMessage");
    if (!caller || !selector || !message) return kLMBadParameterErr;
    auto& host = Host::instance();
    auto* target = host.pluginByRef(plugin);
    if (!target) {
        // The host's own plug-ins take every message; some act on it.
        if (!plugins().isStandIn(plugin)) return kLMBadParameterErr;
        auto& handler = plugins().standInHandler;
        return handler ? handler(*reinterpret_cast<const std::string*>(plugin), selector, *message) : kLMNoErr;
    }
    message->globals = target->globals;
    return host.send(*target, caller, selector, *message);
}

// Only loaded plug-ins can register. The registration is a hold in `uiRegistrations`, and
// `unregisterUI` ends it.
LMErr registerUI(LMPluginRef plugin, LMUIRegistration* registration)
{
    LM_HOST_OPERATION("UIUtility.RegisterUI");
    if (!registration) return kLMBadParameterErr;
    *registration = nullptr;
    if (!Host::instance().pluginByRef(plugin)) return kLMBadParameterErr;
    *registration = plugins().uiRegistrations.take<LMUIRegistration>(plugin);
    return kLMNoErr;
}

LMErr unregisterUI(LMUIRegistration registration)
{
    LM_HOST_OPERATION("UIUtility.UnregisterUI");
    return plugins().uiRegistrations.release(registration) ? kLMNoErr : kLMBadParameterErr;
}

// Only the latest text is kept. `count` rises on every call, so two identical messages in a row
// can still be told apart. A null identifier is stored as an empty window.
LMErr showTransientMessage(const char* text, const char* identifier)
{
    LM_HOST_OPERATION("UIUtility.ShowTransientMessage");
    if (!text) return kLMBadParameterErr;
    auto& t = plugins().transient;
    t.text = text;
    t.window = identifier ? identifier : "";
    ++t.count;
    return kLMNoErr;
}

LMErr isFeatureEnabled(const char* feature, LMBool* enabled)
{
    LM_HOST_OPERATION("FeatureManager.IsFeatureEnabled");
    if (!feature || !enabled) return kLMBadParameterErr;
    *enabled = Services::instance().features.enabled(feature) ? 1 : 0;
    return kLMNoErr;
}

// The suites are registered by address in `registerPluginServices`, so these tables must outlive
// the host's use of them; as namespace-scope constants they do.
const LMAccessSuite kAccess = {.AcquirePlugin = acquirePlugin, .ReleasePlugin = releasePlugin};
const LMPluginsSuite kPlugins = {
    .FindPlugin = findPlugin, .SetPluginName = setPluginName, .GetPluginName = getPluginName};
const LMInterfaceSuite kInterface = {.SendMessage = sendMessage};
const LMUIUtilitySuite kUIUtility = {
    .Register = registerUI, .Unregister = unregisterUI, .ShowTransientMessage = showTransientMessage};
const LMFeatureManagerSuite kFeatures = {.IsFeatureEnabled = isFeatureEnabled};

}  // namespace

// Each suite is added under its identifier and version number from the SDK headers.
void registerPluginServices(Host& host)
{
    auto& s = host.suites();
    s.add(kLMAccessSuite, kLMAccessSuiteVersion, &kAccess);
    s.add(kLMPluginsSuite, kLMPluginsSuiteVersion, &kPlugins);
    s.add(kLMInterfaceSuite, kLMInterfaceSuiteVersion, &kInterface);
    s.add(kLMUIUtilitySuite, kLMUIUtilitySuiteVersion, &kUIUtility);
    s.add(kLMFeatureManagerSuite, kLMFeatureManagerSuiteVersion, &kFeatures);
}

}  // namespace lumarch::host
