// A host as `lumarch run` runs it: its services, windows and pictures wired, the control
// panel, the plug-ins of a folder loaded and every script verb ready. `lumarch run`,
// `lumarch serve` and the session benchmark all drive one of these.
#pragma once

#include "app/ControlPanel.h"
#include "app/Script.h"
#include "kernel/Host.h"
#include "toolkit/resources/ResourceLibrary.h"
#include "ui/WindowService.h"

#include <filesystem>
#include <memory>

namespace lumarch::app {

class ScriptHost {
public:
    // Throws when a plug-in of the folder cannot be loaded.
    ScriptHost(const std::filesystem::path& pluginFolder, bool bare);
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    host::Host host;
    ui::WindowService windows;
    tk::ResourceLibrary pictures;
    std::unique_ptr<ControlPanel> controlPanel;
    ScriptEngine engine;
    std::unique_ptr<ScriptContext> ctx;
};

}  // namespace lumarch::app
