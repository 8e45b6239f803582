// Selection questions of the control panel: the art selection suite over the
// host's art, and the optional perspective-transform, charts and control-panel
// services, absent until switched on.
#include "kernel/Host.h"
#include "kernel/OperationFaults.h"

#include "lmsdk/LMArtSelectionSuite.h"
#include "lmsdk/LMControlPanelSuite.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMArtServicesOptional.h"

#include <cstdlib>

namespace lumarch::host {
namespace {

// Art handles are an index plus one: handle 3 names index 2, while a null handle or one past the
// end finds nothing.
StandInArtObject* artOf(LMArtHandle art)
{
    auto& all = Host::instance().standInArt;
    auto index = reinterpret_cast<intptr_t>(art) - 1;
    if (index < 0 || size_t(index) >= all.size()) return nullptr;
    return &all[size_t(index)];
}

LMArtHandle handleOf(size_t index) { return reinterpret_cast<LMArtHandle>(static_cast<intptr_t>(index + 1)); }

LMErr isArtSelected(LMBool* selected)
{
    LM_HOST_OPERATION("ArtSelection.IsArtSelected");
    if (!selected) return kLMBadParameterErr;
    *selected = false;
    // True when any art is selected. With no art it stays false.
    for (auto& a : Host::instance().standInArt) *selected |= a.selected;
    return kLMNoErr;
}

LMErr getMatchingArt(const LMMatchingArtSpec* specs, int32_t specCount, LMArtHandle** matches, int32_t* matchCount)
{
    LM_HOST_OPERATION("ArtSelection.GetMatchingArt");
    if (!specs || specCount < 0 || !matches || !matchCount) return kLMBadParameterErr;
    auto& all = Host::instance().standInArt;
    std::vector<LMArtHandle> found;
    for (size_t i = 0; i < all.size(); ++i)
        for (int32_t s = 0; s < specCount; ++s) {
            // The selection filter applies only when the spec both lists kLMArtSelected among the
            // attributes it checks and wants it set. Otherwise only the type is compared.
            bool wantsSelected = (specs[s].whichAttributes & kLMArtSelected) && (specs[s].attributes & kLMArtSelected);
            if (all[i].type == specs[s].type && (!wantsSelected || all[i].selected)) {
                found.push_back(handleOf(i));
                // The break stops at the first spec that matches, so art matching several specs is
                // listed once.
                break;
            }
        }
    *matchCount = int32_t(found.size());
    *matches = nullptr;
    // No matches leaves a count of 0 and a null list, and allocates no block.
    if (found.empty()) return kLMNoErr;
    // The block comes from the host's block allocator, and the plug-in returns it through
    // disposeMatchingArt.
    void* block = Host::instance().blocks().allocate(found.size() * sizeof(LMArtHandle), "matching art");
    if (!block) return kLMOutOfMemoryErr;
    std::copy(found.begin(), found.end(), static_cast<LMArtHandle*>(block));
    *matches = static_cast<LMArtHandle*>(block);
    return kLMNoErr;
}

LMErr disposeMatchingArt(LMArtHandle* matches)
{
    LM_HOST_OPERATION("ArtSelection.DisposeMatchingArt");
    // A null list, as returned for no matches, is accepted and frees nothing.
    if (matches) Host::instance().blocks().free(matches);
    return kLMNoErr;
}

LMErr getArtType(LMArtHandle art, int32_t* type)
{
    LM_HOST_OPERATION("ArtSelection.GetArtType");
    auto* a = artOf(art);
    if (!a || !type) return kLMBadParameterErr;
    *type = a->type;
    return kLMNoErr;
}

LMBool isPerspectiveArt(LMArtHandle art)
{
    auto* a = artOf(art);
    // An unknown handle answers false rather than an error, and so do the two checks that follow.
    return a && a->perspective;
}

LMBool canEditPaint(LMArtHandle art)
{
    auto* a = artOf(art);
    return a && a->perspectiveEditable;
}

LMBool chartAcceptsPaint(LMArtHandle art)
{
    auto* a = artOf(art);
    return a && a->chartAccepts;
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
    *group = reinterpret_cast<LMControlGroupHandle>(const_cast<char*>(name));
    return kLMNoErr;
}

LMErr setGroupData(LMControlGroupHandle group, void*) { return group ? kLMNoErr : kLMBadParameterErr; }

const LMArtSelectionSuite kSelection = {isArtSelected, getMatchingArt, disposeMatchingArt, getArtType};
const LMPerspectiveTransformSuite kPerspective = {isPerspectiveArt, canEditPaint};
const LMChartSuite kChart = {chartAcceptsPaint};
const LMControlPanelSuite kControlPanel = {getGroupData, addControlGroup, setGroupData};

} // namespace

void registerSelectionServices(Host& host)
{
    auto& s = host.suites();
    s.add(kLMArtSelectionSuite, kLMArtSelectionSuiteVersion, &kSelection);
    // Optional services: absent unless a test or script turns them on.
    s.setPresent(kLMPerspectiveTransformSuite, false);
    s.setPresent(kLMChartSuite, false);
    s.add(kLMPerspectiveTransformSuite, kLMPerspectiveTransformSuiteVersion, &kPerspective);
    s.add(kLMChartSuite, kLMChartSuiteVersion, &kChart);
    s.add(kLMControlPanelSuite, kLMControlPanelSuiteVersion, &kControlPanel);
}

} // namespace lumarch::host
