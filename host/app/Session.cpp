/*
 * Builds the running host in order. wireHost registers the services and suites before plug-ins
 * load, addEveryVerb fills the script engine, and pluginModules lists the modules to load.
 * startApplication and shutDownApplication bracket the plug-ins' life with notifications. The
 * local broadcast goes through the notifier service when it exists, and otherwise straight to each
 * started plug-in.
 */
#include "app/Session.h"

#include "app/CloudVerbs.h"
#include "app/ColorDialogVerbs.h"
#include "app/CommandVerbs.h"
#include "app/ControlPanel.h"
#include "app/DialogVerbs.h"
#include "app/DocumentVerbs.h"
#include "app/ExtensionVerbs.h"
#include "app/LibraryVerbs.h"
#include "app/ModelNotifications.h"
#include "app/PluginArtVerbs.h"
#include "app/Script.h"
#include "app/ServiceVerbs.h"
#include "app/UiVerbs.h"
#include "colors/ColorDialogServices.h"
#include "doc/DocumentServices.h"
#include "services/ExtensionPanels.h"
#include "services/HostServices.h"
#include "toolkit/resources/ResourceLibrary.h"
#include "ui/WindowService.h"

#include <algorithm>
#include <ostream>
#include <unistd.h>

namespace lumarch::app {

// Later steps use earlier ones: the pictures get their folders, windows then draws with them, and
// its suite is registered before the services that take `windows`.
void wireHost(host::Host& host, ui::WindowService& windows, tk::ResourceLibrary& pictures)
{
    host::registerHostServices(host);
    pictures.addFolder(LUMARCH_PICTURE_RESOURCES);
    pictures.addFolder(tk::ResourceLibrary::toolkitFolder());
    windows.setResources(&pictures);
    host.suites().add(ui::WindowService::kSuiteName, ui::WindowService::kSuiteVersion, windows.suiteTable());
    host::registerDocumentServices(host);
    colors::registerColorDialogServices(host, windows);
    host::registerExtensionPanelService(host, windows);
    installModelNotifications(host);
    installIsolationNotifications();
    installUiMessages(host, windows);
    installPaintStylePlugin(host);
}

void addEveryVerb(ScriptEngine& engine, ui::WindowService& windows, ControlPanel& controlPanel)
{
    addKernelVerbs(engine);
    addServiceVerbs(engine);
    addUiVerbs(engine, windows);
    addDocumentVerbs(engine);
    addCommandVerbs(engine);
    addPluginArtVerbs(engine);
    addLibraryVerbs(engine);
    addCloudVerbs(engine);
    addDialogVerbs(engine, windows);
    addColorDialogVerbs(engine);
    addExtensionVerbs(engine);
    addControlPanelVerbs(engine, controlPanel);
}

std::filesystem::path defaultPluginFolder()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without /proc/self/exe, the fallback is relative to the working directory.
    if (ec) return "build/plugins";
    // An executable at /opt/x/bin/lumarch gives /opt/x/plugins.
    return exe.parent_path().parent_path() / "plugins";
}

std::vector<std::filesystem::path> pluginModules(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    // A missing or unreadable folder gives an empty list instead of throwing, through the
    // error_code overload.
    for (auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".so") out.push_back(entry.path());
    // Directory order is unspecified, so sorting by path fixes the load order from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

// Through the notifier service to its subscribers; straight to each started
// plug-in when the host runs without services.
void broadcast(host::Host& host, const char* type)
{
    if (host::Services::exists()) {
        host::Services::instance().broadcast(type);
        return;
    }
    for (auto& p : host.plugins())
        if (p->started) host.sendNotification(*p, type);
}

}  // namespace

void startApplication(host::Host& host, std::ostream& err)
{
    // A plug-in whose start-up fails is reported and the others still start; both notifications
    // are sent regardless.
    for (auto& p : host.plugins())
        if (LMErr e = host.startPlugin(*p))
            err << "lumarch: " << p->properties().name << " start-up gave " << e << '\n';
    broadcast(host, kApplicationStarted);
    broadcast(host, kAllPluginsStarted);
}

void shutDownApplication(host::Host& host, std::ostream&)
{
    broadcast(host, kAllPluginsStopping);
    broadcast(host, kApplicationShutdown);
    // Only plug-ins that have globals, meaning started ones, are shut down.
    for (auto& p : host.plugins())
        if (p->globals) host.shutdownPlugin(*p);
}

}  // namespace lumarch::app
