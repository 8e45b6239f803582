// The groups plug-ins add to the host's control panel.
#pragma once

#include "lmsdk/LMTypes.h"

#include <deque>
#include <string>

namespace lumarch::host {

struct ControlGroup {
    LMPluginRef plugin = nullptr;
    std::string name;
    std::string title;
    void* data = nullptr;  // the plug-in's own
    bool created = false;  // the plug-in was asked to build its controls
};

// The running host's groups (Host::controlGroups()) are kept in the order added; a
// group's handle is its place counted from 1.
ControlGroup* controlGroup(LMControlGroupHandle handle);
LMControlGroupHandle controlGroupHandle(size_t index);

}  // namespace lumarch::host
