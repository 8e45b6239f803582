// The control-panel service: groups a plug-in adds to the host's control panel.
#include "kernel/ControlGroups.h"
#include "kernel/Host.h"
#include "kernel/OperationFaults.h"

#include "lmsdk/LMControlPanelSuite.h"
#include "lmsdk/LMErrors.h"

namespace lumarch::host {

// Turns a handle back into its group: handles are the group's index plus one, so handle 1 names
// the first group, while a null handle (0) or one past the end finds nothing. The pointer stays
// valid as groups are added, because push_back on a deque keeps references to existing elements.
ControlGroup* controlGroup(LMControlGroupHandle handle)
{
    auto n = reinterpret_cast<uintptr_t>(handle);
    auto& groups = Host::instance().controlGroups();
    return n >= 1 && n <= groups.size() ? &groups[n - 1] : nullptr;
}

LMControlGroupHandle controlGroupHandle(size_t index)
{
    // Index 0 becomes handle 1, so no group ever gets the null handle.
    return reinterpret_cast<LMControlGroupHandle>(static_cast<uintptr_t>(index + 1));
}

namespace {

LMErr getGroupData(LMControlGroupHandle handle, void** data)
{
    LM_HOST_OPERATION("ControlPanel.GetGroupData");
    // The out pointer is checked and cleared first, so a bad handle leaves the caller holding null
    // rather than an old value.
    if (!data) return kLMBadParameterErr;
    *data = nullptr;
    auto* group = controlGroup(handle);
    if (!group) return kLMBadParameterErr;
    *data = group->data;
    return kLMNoErr;
}

LMErr addControlGroup(LMPluginRef plugin, const char* name, const char* title, LMControlGroupHandle* handle)
{
    LM_HOST_OPERATION("ControlPanel.AddControlGroup");
    // An empty or null name is refused. Without a title the group gets an empty one.
    if (!name || !*name || !handle) return kLMBadParameterErr;
    auto& groups = Host::instance().controlGroups();
    // Names are unique across all plug-ins: a second group with the same name is refused, and
    // nothing is added.
    for (auto& g : groups)
        if (g.name == name) return kLMNameInUseErr;
    groups.push_back({plugin, name, title ? title : "", nullptr, false});
    *handle = controlGroupHandle(groups.size() - 1);
    return kLMNoErr;
}

LMErr setGroupData(LMControlGroupHandle handle, void* data)
{
    LM_HOST_OPERATION("ControlPanel.SetGroupData");
    auto* group = controlGroup(handle);
    if (!group) return kLMBadParameterErr;
    group->data = data;
    return kLMNoErr;
}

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
