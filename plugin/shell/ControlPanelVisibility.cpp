/*
 * Decides how restricted the control panel's fill and stroke group is for the current selection.
 * It inspects selected plug-in group art and chart art while inside the plug-in's application
 * context. It answers unrestricted at once when neither the perspective nor the chart suite is
 * present, or when the context or selection suite is missing.
 */
#include "shell/ControlPanelVisibility.h"

#include "base/HostSuites.h"
#include "lmsdk/LMControlPanelSuite.h"

#include <array>

int32_t ComputeControlPanelVisibility(LMPluginRef plugin)
{
    using namespace lm;
    if (!sPerspective && !sChart) return kLMGroupUnrestricted;
    if (!sAppContext || !sArtSelection) return kLMGroupUnrestricted;

    void* platform = nullptr;
    sAppContext->GetPlatformAppContext(&platform);
    LMAppContext context = nullptr;
    // The context is popped at the end only if this push succeeded.
    bool pushed = sAppContext->PushAppContext(plugin, &context) == 0;

    int32_t answer = kLMGroupUnrestricted;
    LMBool selected = false;
    if (sArtSelection->IsArtSelected(&selected) == 0 && selected) {
        const std::array<LMMatchingArtSpec, 2> specs = {
            LMMatchingArtSpec{kLMPluginGroupArt, kLMArtSelected, kLMArtSelected},
            LMMatchingArtSpec{kLMChartArt, kLMArtSelected, kLMArtSelected},
        };
        LMArtHandle* matches = nullptr;
        int32_t count = 0;
        if (sArtSelection->GetMatchingArt(specs.data(), int32_t(specs.size()), &matches, &count) == 0 && matches) {
            for (int32_t i = 0; i < count; ++i) {
                int32_t type = 0;
                if (sArtSelection->GetArtType(matches[i], &type)) continue;
                // A perspective group whose paint cannot be edited sets the plain restriction,
                // overriding any chart answer found before it.
                if (type == kLMPluginGroupArt) {
                    if (sPerspective && sPerspective->IsPerspectiveArt(matches[i]) &&
                        !sPerspective->CanEditPaint(matches[i]))
                        answer = kLMGroupRestricted;
                } else if (type == kLMChartArt && answer == kLMGroupUnrestricted) {
                    // A chart changes the answer only while it is still unrestricted, so the first
                    // chart decides; for example, a paint-accepting chart gives the chart
                    // restriction, and a later non-editable perspective group still turns it to
                    // restricted.
                    answer = sChart && sChart->AcceptsPaint(matches[i]) ? kLMGroupRestrictedChart : kLMGroupRestricted;
                }
            }
            // The match list is disposed whenever one came back, even when some type queries
            // failed.
            sArtSelection->DisposeMatchingArt(matches);
        }
    }
    if (pushed) sAppContext->PopAppContext(context);
    return answer;
}
