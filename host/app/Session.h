// Loading the plug-ins of a folder and the host's own start-up and shut-down.
#pragma once

#include "kernel/Host.h"
#include "lmsdk/LMNotifierTypes.h"

#include <filesystem>
#include <iosfwd>
#include <vector>

namespace tk {
class ResourceLibrary;
}
namespace lumarch::ui {
class WindowService;
}

namespace lumarch::app {

class ControlPanel;
class ScriptEngine;

// Wires a host as `lumarch run` does, before any plug-in is loaded: the host's services,
// the window service drawing with the pictures, the document suites and the notifications
// their changes send, the isolation and paint-style services.
void wireHost(host::Host& host, ui::WindowService& windows, tk::ResourceLibrary& pictures);
// Every script verb of `lumarch run`.
void addEveryVerb(ScriptEngine& engine, ui::WindowService& windows, ControlPanel& controlPanel);

// build/plugins beside the build's bin folder.
std::filesystem::path defaultPluginFolder();
// Plug-in modules (*.so) of a folder, in name order.
std::vector<std::filesystem::path> pluginModules(const std::filesystem::path& folder);

inline constexpr const char* kApplicationStarted = lm::notifier::kApplicationStarted;
inline constexpr const char* kApplicationShutdown = lm::notifier::kApplicationShutdown;
inline constexpr const char* kAllPluginsStarted = lm::notifier::kAllPluginsStarted;
inline constexpr const char* kAllPluginsStopping = lm::notifier::kAllPluginsStopping;

// Start-up of every loaded plug-in, then the application-started notification, then
// the all-plug-ins-started one (by then every plug-in has built what it shows).
void startApplication(host::Host& host, std::ostream& err);
// The all-plug-ins-stopping notification while everything still exists, then the
// application-shut-down one, then shut-down of every started plug-in.
void shutDownApplication(host::Host& host, std::ostream& err);

}  // namespace lumarch::app
