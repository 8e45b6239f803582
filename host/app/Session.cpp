#include "app/Session.h"

#include "services/HostServices.h"

#include <algorithm>
#include <ostream>
#include <unistd.h>

namespace lumarch::app {

std::filesystem::path defaultPluginFolder()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "build/plugins";
    return exe.parent_path().parent_path() / "plugins";
}

std::vector<std::filesystem::path> pluginModules(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".so") out.push_back(entry.path());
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
    for (auto& p : host.plugins())
        if (LMErr e = host.startPlugin(*p))
            err << "lumarch: " << p->properties().name << " start-up gave " << e << '\n';
    broadcast(host, kApplicationStarted);
}

void shutDownApplication(host::Host& host, std::ostream&)
{
    broadcast(host, kApplicationShutdown);
    for (auto& p : host.plugins())
        if (p->globals) host.shutdownPlugin(*p);
}

}  // namespace lumarch::app
