// The current Services object and the registration of every service suite.
#include "services/CloudSync.h"
#include "services/DesignLibraries.h"
#include "services/HostServices.h"
#include "services/InterfaceTheme.h"

#include "lmsdk/LMErrors.h"

#include <stdexcept>

namespace lumarch::host {
namespace {

// Without persistence, or with no home folder, the empty path keeps preferences in memory only.
std::filesystem::path preferencesFile(const ServiceOptions& options)
{
    if (!options.persistPreferences) return {};
    auto home = homeFolder();
    return home.empty() ? std::filesystem::path{} : home / "preferences.json";
}

}  // namespace

// `preferences` is built in the initializer list, so the file is loaded before anything below
// runs. `kPaintStylePluginName` is added to `standIns` so lookups by that name succeed.
Services::Services(Host& h, const ServiceOptions& options) : host(h), preferences(preferencesFile(options))
{
    folders.share = shareFolder();
    folders.home = homeFolder();
    plugins.addStandIn(kPaintStylePluginName);
}

// Unsaved preference changes are written here; the Preferences destructor would also try.
Services::~Services() { preferences.flush(); }

// Throws std::logic_error when there is no host or no Services part attached, so callers never get
// null.
Services& Services::instance()
{
    auto* services = Host::exists() ? Host::instance().findPart<Services>() : nullptr;
    if (!services) throw std::logic_error("the host services are not registered with this host");
    return *services;
}

// A non-throwing test to use before calling `instance()`.
bool Services::exists() { return Host::exists() && Host::instance().findPart<Services>(); }

void registerHostServices(Host& host) { registerHostServices(host, ServiceOptions{}); }

// Services is attached before any suite is added. The shown handlers reach their state through
// `Services::instance()`, so they find it as soon as a plug-in calls them.
void registerHostServices(Host& host, const ServiceOptions& options)
{
    host.attach<Services>(host, options);
    registerNotifierService(host);
    registerMenuService(host);
    registerTimerService(host);
    registerPreferenceService(host);
    registerActionService(host);
    registerFileFormatService(host);
    registerFolderService(host);
    registerDataFilterService(host);
    registerFileDialogService(host);
    registerLibraryDocumentService(host);
    registerPluginServices(host);
    registerOptionalServices(host);
    registerToolServices(host);
    registerCloudService(host);
    registerDesignLibraryService(host);
    registerInterfaceThemeService(host);
}

// The cloud service is shut down before Services is detached.
void shutDownHostServices()
{
    shutDownCloudService();
    if (Host::exists()) Host::instance().detach<Services>();
}

// Works without Services or a host, and returns an empty string for an unknown reference. A chosen
// name comes first, then a `standIns` name, then the module name.
std::string pluginName(LMPluginRef plugin)
{
    if (Services::exists()) {
        auto& s = Services::instance();
        if (auto it = s.plugins.names.find(plugin); it != s.plugins.names.end()) return it->second;
        if (s.plugins.isStandIn(plugin)) return *reinterpret_cast<const std::string*>(plugin);
    }
    if (Host::exists())
        if (auto* p = Host::instance().pluginByRef(plugin)) return p->properties().name;
    return {};
}

}  // namespace lumarch::host
