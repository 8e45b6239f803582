// Questions about the selected art of the front document: the art selection
// suite, and the optional perspective-transform and charts services, absent
// until switched on.
#include "doc/Services.h"

#include "lmsdk/LMArtSelectionSuite.h"
#include "lmsdk/LMArtServicesOptional.h"
#include "lmsdk/LMArtSuite.h"

#include <algorithm>
#include <vector>

namespace lumarch::doc {
namespace {

LMErr isArtSelected(LMBool* selected)
{
    LM_HOST_OPERATION("ArtSelection.IsArtSelected");
    if (!selected) return kLMBadParameterErr;
    auto* d = workspace().model.front();
    *selected = d && d->s.anySelected();
    return kLMNoErr;
}

bool matches(const Art& a, const LMMatchingArtSpec& wanted)
{
    if (a.type != wanted.type) return false;
    // Only the selected bit is compared; other bits in whichAttributes are ignored. For example,
    // whichAttributes selected with attributes 0 matches the unselected art of the spec's type.
    int32_t which = wanted.whichAttributes & kLMArtSelected;
    return (a.attrs & which) == (wanted.attributes & which);
}

LMErr getMatchingArt(const LMMatchingArtSpec* specs, int32_t specCount, LMArtHandle** matchList, int32_t* matchCount)
{
    LM_HOST_OPERATION("ArtSelection.GetMatchingArt");
    if (!specs || specCount < 0 || !matchList || !matchCount) return kLMBadParameterErr;
    *matchCount = 0;
    *matchList = nullptr;
    auto* d = workspace().model.front();
    if (!d) return kLMNoErr;
    std::vector<LMArtHandle> found;
    // Walks each layer's subtree in layer order and skips the layer group itself. any_of stops at
    // the first matching spec, so each art is listed at most once.
    for (auto& layer : d->s.layers())
        for (Id id : d->s.subtree(layer.group)) {
            const Art& a = *d->s.find<Art>(id);
            if (id != layer.group && std::any_of(specs, specs + specCount, [&](auto& s) { return matches(a, s); }))
                found.push_back(handleOf<LMArtHandle>(*d, id));
        }
    *matchCount = int32_t(found.size());
    // When nothing matches, no block is allocated: the list stays null and the count is 0.
    if (found.empty()) return kLMNoErr;
    // The block comes from the host's block allocator, and the caller gives it back through
    // DisposeMatchingArt.
    void* block = host::Host::instance().blocks().allocate(found.size() * sizeof(LMArtHandle), "matching art");
    if (!block) return kLMOutOfMemoryErr;
    std::copy(found.begin(), found.end(), static_cast<LMArtHandle*>(block));
    *matchList = static_cast<LMArtHandle*>(block);
    return kLMNoErr;
}

LMErr disposeMatchingArt(LMArtHandle* matchList)
{
    // Given back even when the call reports a failure: the caller cannot give it back again.
    if (matchList) host::Host::instance().blocks().free(matchList);
    // The block has already been freed before this point, as the comment above explains.
    LM_HOST_OPERATION("ArtSelection.DisposeMatchingArt");
    return kLMNoErr;
}

LMErr getArtType(LMArtHandle art, int32_t* type)
{
    LM_HOST_OPERATION("ArtSelection.GetArtType");
    return readItem<Art>(art, type, [](auto& r) { return r->type; });
}

LMBool isPerspectiveArt(LMArtHandle art)
{
    auto r = lookup<Art>(art);
    // Only plug-in group art can be perspective art; other types answer false whatever their flag
    // says.
    return r && r->type == kPluginGroupArt && r->perspective;
}

LMBool canEditPaint(LMArtHandle art)
{
    auto r = lookup<Art>(art);
    // A handle that names nothing open answers false.
    return r && r->paintEditable;
}

LMBool chartAcceptsPaint(LMArtHandle art)
{
    auto r = lookup<Art>(art);
    // Only chart art can accept paint.
    return r && r->type == kChartArt && r->acceptsPaint;
}

const LMArtSelectionSuite kSelection = {
    .IsArtSelected = isArtSelected,
    .GetMatchingArt = getMatchingArt,
    .DisposeMatchingArt = disposeMatchingArt,
    .GetArtType = getArtType,
};
const LMPerspectiveTransformSuite kPerspective = {.IsPerspectiveArt = isPerspectiveArt, .CanEditPaint = canEditPaint};
const LMChartSuite kChart = {.AcceptsPaint = chartAcceptsPaint};

}  // namespace

void registerSelectionServices(host::Host& host)
{
    auto& s = host.suites();
    s.add(kLMArtSelectionSuite, kLMArtSelectionSuiteVersion, &kSelection);
    // Optional services: absent unless a test or script turns them on.
    s.setPresent(kLMPerspectiveTransformSuite, false);
    s.setPresent(kLMChartSuite, false);
    s.add(kLMPerspectiveTransformSuite, kLMPerspectiveTransformSuiteVersion, &kPerspective);
    s.add(kLMChartSuite, kLMChartSuiteVersion, &kChart);
}

}  // namespace lumarch::doc
