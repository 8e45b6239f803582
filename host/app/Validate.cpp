/*
 * Checks each plug-in module in a folder by running it through a host of its own: load, start-up,
 * the host's notifications and messages, shut-down, then what it left behind. Steps prints one
 * PASS or FAIL line per check and counts the failures. validateOne feeds every result into the
 * shared Steps and stops early when loading or start-up fails. validatePlugins returns 1 when any
 * step failed or no module was found, and 0 otherwise.
 */
#include "app/Validate.h"

#include "app/Script.h"
#include "app/Session.h"
#include "doc/DocumentServices.h"
#include "kernel/Host.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "services/HostServices.h"

#include <ostream>
#include <sstream>

namespace lumarch::app {
namespace {

// resultCodeJson gives either a name or an integer for the code: a name is printed in quotes, and
// any other value is printed as the number.
std::string codeText(LMErr code)
{
    rapidjson::Document d;
    auto v = resultCodeJson(code, d.GetAllocator());
    return v.IsString() ? std::string("'") + v.GetString() + "'" : std::to_string(v.GetInt64());
}

class Steps {
public:
    explicit Steps(std::ostream& out) : out_(out) {}
    bool check(const std::string& step, bool ok, const std::string& detail)
    {
        out_ << (ok ? "PASS " : "FAIL ") << step << ": " << detail << '\n';
        // Every FAIL adds one, so the count is the number of failed steps across all modules.
        failures_ += ok ? 0 : 1;
        return ok;
    }
    // Passes when got equals any allowed code. An empty list always fails.
    bool expect(const std::string& step, LMErr got, std::initializer_list<LMErr> allowed)
    {
        bool ok = false;
        for (LMErr a : allowed) ok = ok || got == a;
        return check(step, ok, "result " + codeText(got));
    }
    int failures() const { return failures_; }

private:
    std::ostream& out_;
    int failures_ = 0;
};

void validateOne(const std::filesystem::path& module, Steps& steps)
{
    host::Host host;
    // Validation leaves the user's preferences alone.
    host::registerHostServices(host, host::ServiceOptions{.persistPreferences = false});
    // The destructor runs on every way out of validateOne, early returns and exceptions included.
    // Because it is declared after host, it shuts the services down before the host itself is
    // destroyed.
    struct Release {
        ~Release() { host::shutDownHostServices(); }
    } release;
    host::registerDocumentServices(host);
    host::PluginModule* plugin = nullptr;
    try {
        // A module that will not load gets one FAIL line, and none of the later steps are run for
        // it.
        plugin = &host.loadPlugin(module);
    } catch (const std::exception& e) {
        steps.check("load " + module.filename().string(), false, e.what());
        return;
    }
    const auto& p = plugin->properties();
    std::string exports;
    // Builds the exports as "name version, name version", with no comma before the first.
    for (auto& e : p.exports) exports += (exports.empty() ? "" : ", ") + e.name + " " + std::to_string(e.version);
    steps.check("load " + module.filename().string(), true,
                "plug-in \"" + p.name + "\", entry point \"" + p.entryPoint + "\", exports [" + exports + "]");

    // When start-up fails, shut-down is only sent if the plug-in set its globals, and the
    // remaining steps are skipped.
    if (!steps.expect("startup", host.startPlugin(*plugin), {kLMNoErr})) {
        if (plugin->globals) host.shutdownPlugin(*plugin);
        return;
    }
    std::string missing;
    for (auto& e : p.exports) {
        bool offered = false;
        // An export counts as offered only when a live suite from this plug-in has exactly its
        // name and version.
        for (auto& u : host.suites().usage())
            offered = offered || (u.live && u.provider == plugin->ref() && u.name == e.name && u.version == e.version);
        if (!offered) missing += " \"" + e.name + "\" " + std::to_string(e.version);
    }
    steps.check("exports published", missing.empty(),
                missing.empty() ? "every suite of the property list is published"
                                : "the property list names suites start-up did not publish:" + missing);
    steps.expect("application started", host.sendNotification(*plugin, kApplicationStarted), {kLMNoErr});
    steps.expect("all plug-ins started", host.sendNotification(*plugin, kAllPluginsStarted), {kLMNoErr});
    // A purge may also answer kLMPurgeFalse.
    steps.expect("purge", host.send(*plugin, kLMCacheCaller, kLMPurgeSelector), {kLMNoErr, kLMPurgeFalse});
    // A selector no plug-in knows must still be answered with kLMNoErr.
    steps.expect("unknown selector", host.send(*plugin, kLMAccessCaller, "Lumarch Validator Probe"), {kLMNoErr});
    steps.expect("all plug-ins stopping", host.sendNotification(*plugin, kAllPluginsStopping), {kLMNoErr});
    steps.expect("application shut down", host.sendNotification(*plugin, kApplicationShutdown), {kLMNoErr});
    steps.expect("shutdown", host.shutdownPlugin(*plugin), {kLMNoErr});
    std::string kept;
    // Any suite this plug-in still provides after shut-down is listed as kept.
    for (auto& u : host.suites().usage())
        if (u.live && u.provider == plugin->ref()) kept += " \"" + u.name + "\" " + std::to_string(u.version);
    steps.check("suites withdrawn", kept.empty(),
                kept.empty() ? "no published suite left with the host" : "still published after shut-down:" + kept);
    steps.check("globals cleared", plugin->globals == nullptr,
                plugin->globals ? "the plug-in left its globals set" : "globals null after shut-down");

    std::ostringstream unbalanced;
    // Lists each suite the host reports as unbalanced, with its acquisition and release counts.
    for (auto& u : host.suites().unbalanced())
        unbalanced << " \"" << u.name << "\" " << u.version << " (acquired " << u.acquired << ", released "
                   << u.released << ")";
    steps.check("suites released", unbalanced.str().empty(),
                unbalanced.str().empty() ? "every acquisition given back" : "still held:" + unbalanced.str());
    // Any block still allocated fails the step, and each one's name is listed.
    size_t live = host.blocks().liveBlocks();
    std::string names;
    for (auto& [ptr, name] : host.blocks().live()) names += " \"" + name + "\"";
    steps.check("blocks freed", live == 0,
                live == 0 ? "no block left" : std::to_string(live) + " blocks still allocated:" + names);
}

}  // namespace

int validatePlugins(const std::filesystem::path& folder, std::ostream& out)
{
    Steps steps(out);
    auto modules = pluginModules(folder);
    if (modules.empty()) {
        steps.check("modules", false, "no plug-in modules (*.so) in " + folder.string());
        return 1;
    }
    for (auto& m : modules) validateOne(m, steps);
    out << (steps.failures() ? "validation failed: " + std::to_string(steps.failures()) + " step(s)"
                             : std::string("validation passed"))
        << '\n';
    return steps.failures() ? 1 : 0;
}

}  // namespace lumarch::app
