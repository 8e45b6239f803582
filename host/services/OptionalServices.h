// The state behind the optional suites: Appearance panel controls, touch panels, usage events.
#pragma once

#include "lmsdk/LMAppearanceSuite.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lumarch::host {

struct OptionalServices {
    struct AppearanceControl {
        LMPluginRef plugin = nullptr;
        std::string name;
        int32_t kind = 0;
        void* control = nullptr;  // a toolkit node of the plug-in's
        LMAppearanceControlProc proc = nullptr;
        void* group = nullptr;
    };
    std::vector<AppearanceControl> appearanceControls;
    // Told when a control is registered or unregistered, so the panel that shows them lets go
    // of a control before its plug-in destroys it.
    std::function<void()> appearanceChanged;
    std::map<int32_t, void*> touchPanels;  // by kind; absent when taken back
    // The touch colour panel opened for the fill (1) or the stroke (2); told to whoever shows it.
    std::function<void(int32_t which)> openTouchColorPanel;
    struct UsageEvent {
        std::string feature, context, action;
    };
    std::vector<UsageEvent> usage;
};

}  // namespace lumarch::host
