/*
 * Builds the host a script runs in: wiring comes before any plug-in loads, and the script context
 * points at the first loaded plug-in, or at none.
 */
#include "app/ScriptHost.h"

#include "app/Session.h"

namespace lumarch::app {

ScriptHost::ScriptHost(const std::filesystem::path& pluginFolder, bool bare)
{
    wireHost(host, windows, pictures);
    controlPanel = std::make_unique<ControlPanel>(host, windows);
    for (auto& module : pluginModules(pluginFolder)) host.loadPlugin(module);
    ctx = std::make_unique<ScriptContext>(
        ScriptContext{host, host.plugins().empty() ? nullptr : host.plugins().front().get(), bare});
    addEveryVerb(engine, windows, *controlPanel);
}

}  // namespace lumarch::app
