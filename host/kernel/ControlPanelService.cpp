// The control-panel service: groups a plug-in adds to the host's control panel.
#include "kernel/Host.h"
#include "kernel/OperationFaults.h"

#include "lmsdk/LMControlPanelSuite.h"
#include "lmsdk/LMErrors.h"

#include <deque>
#include <string>

namespace lumarch::host {
namespace {

// A group's handle is its place in this list, counted from 1.
std::deque<std::string>& groupNames()
{
    static std::deque<std::string> names;
    return names;
}

LMErr getGroupData(LMControlGroupHandle group, void** data)
{
    LM_HOST_OPERATION("ControlPanel.GetGroupData");
    if (!group || !data) return kLMBadParameterErr;
    *data = nullptr;
    return kLMNoErr;
}

LMErr addControlGroup(LMPluginRef, const char* name, const char*, LMControlGroupHandle* group)
{
    LM_HOST_OPERATION("ControlPanel.AddControlGroup");
    if (!name || !group) return kLMBadParameterErr;
    groupNames().push_back(name);
    *group = reinterpret_cast<LMControlGroupHandle>(static_cast<uintptr_t>(groupNames().size()));
    return kLMNoErr;
}

LMErr setGroupData(LMControlGroupHandle group, void*) { return group ? kLMNoErr : kLMBadParameterErr; }

const LMControlPanelSuite kControlPanel = {
    .GetGroupData = getGroupData,
    .AddControlGroup = addControlGroup,
    .SetGroupData = setGroupData,
};

}  // namespace

void registerControlPanelService(Host& host)
{
    host.suites().add(kLMControlPanelSuite, kLMControlPanelSuiteVersion, &kControlPanel);
}

}  // namespace lumarch::host
