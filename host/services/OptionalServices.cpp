// Suites a plug-in may do without: the Appearance panel's inline controls,
// the touch colour panel and usage logging. Present unless switched off.
#include "kernel/OperationFaults.h"
#include "services/HostServices.h"

#include "lmsdk/LMAppearanceSuite.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMTouchColorPanelSuite.h"
#include "lmsdk/LMUsageLogSuite.h"

#include <algorithm>

namespace lumarch::host {
namespace {

OptionalServices& optional() { return Services::instance().optional; }

// The listener is optional; without one a change is only recorded.
void appearanceChanged()
{
    if (optional().appearanceChanged) optional().appearanceChanged();
}

// Registers one control per plug-in and kind: a second of the same pair is refused with
// kLMNameInUseErr. The plug-in must be loaded and the name non-null; control, proc and group are
// stored as given, then the listener is told.
LMErr registerControl(LMPluginRef plugin, const char* name, int32_t kind, void* control, LMAppearanceControlProc proc,
                      void* group)
{
    LM_HOST_OPERATION("AppearancePalette.RegisterControl");
    if (!name || !Host::instance().pluginByRef(plugin)) return kLMBadParameterErr;
    auto& controls = optional().appearanceControls;
    for (auto& c : controls)
        if (c.plugin == plugin && c.kind == kind) return kLMNameInUseErr;
    controls.push_back({plugin, name, kind, control, proc, group});
    appearanceChanged();
    return kLMNoErr;
}

// Removes the plug-in's control of `kind`, answering kLMBadParameterErr when there is none; the
// listener is told after the erase.
LMErr unregisterControl(LMPluginRef plugin, int32_t kind)
{
    LM_HOST_OPERATION("AppearancePalette.UnregisterControl");
    auto& controls = optional().appearanceControls;
    auto it =
        std::find_if(controls.begin(), controls.end(), [&](auto& c) { return c.plugin == plugin && c.kind == kind; });
    if (it == controls.end()) return kLMBadParameterErr;
    controls.erase(it);
    appearanceChanged();
    return kLMNoErr;
}

// A non-null panel sets or replaces the panel of `kind`, a null one takes it back; both answer no
// error.
LMErr setSwatchPanel(void* panel, int32_t kind)
{
    LM_HOST_OPERATION("TouchColorPanel.SetSwatchPanel");
    auto& panels = optional().touchPanels;
    if (panel) panels[kind] = panel;
    else panels.erase(kind);
    return kLMNoErr;
}

// Only fill (1) and stroke (2) are accepted; the call succeeds even when no one is listening.
LMErr openTouchColorPanel(int32_t which)
{
    LM_HOST_OPERATION("TouchColorPanel.OpenColorPanel");
    if (which != 1 && which != 2) return kLMBadParameterErr;
    if (optional().openTouchColorPanel) optional().openTouchColorPanel(which);
    return kLMNoErr;
}

// Events are kept in arrival order; all three strings are copied and none may be null.
LMErr usageEvent(const char* feature, const char* context, const char* action)
{
    LM_HOST_OPERATION("UsageLog.UsageEvent");
    if (!feature || !context || !action) return kLMBadParameterErr;
    optional().usage.push_back({feature, context, action});
    return kLMNoErr;
}

const LMAppearancePaletteSuite kAppearance = {.RegisterInlineEditControl = registerControl,
                                              .UnregisterInlineEditControl = unregisterControl};
const LMTouchColorPanelSuite kTouch = {.SetSwatchPanel = setSwatchPanel, .OpenColorPanel = openTouchColorPanel};
const LMUsageLogSuite kUsage = {.Event = usageEvent};

}  // namespace

// Registers the appearance, touch colour panel and usage log suites together.
void registerOptionalServices(Host& host)
{
    auto& s = host.suites();
    s.add(kLMAppearancePaletteSuite, kLMAppearancePaletteSuiteVersion, &kAppearance);
    s.add(kLMTouchColorPanelSuite, kLMTouchColorPanelSuiteVersion, &kTouch);
    s.add(kLMUsageLogSuite, kLMUsageLogSuiteVersion, &kUsage);
}

}  // namespace lumarch::host
