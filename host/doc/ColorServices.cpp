// The colours the art uses ("LM Collect colors Suite") and the progress indicator.
#include "doc/ArtColors.h"
#include "doc/Services.h"

#include "lmsdk/LMCollectColorsSuite.h"
#include "lmsdk/LMProgressSuite.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

namespace lumarch::doc {

// Folds kind, each component, ref and tint into h one after another, so the same values in another
// order hash differently; artColors uses it to drop repeated paints.
size_t PaintHash::operator()(const Paint& p) const
{
    uint64_t h = uint64_t(p.kind) * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001B3ull + (h >> 29); };
    // Adding 0.0 turns -0.0 into +0.0, so two components that compare equal as doubles feed the
    // same bits to the hash.
    for (double v : p.v) mix(std::bit_cast<uint64_t>(v + 0.0));
    mix(p.ref);
    mix(std::bit_cast<uint64_t>(p.tint + 0.0));
    return size_t(h);
}

// Gathers the distinct fill and stroke paints of path art, each kept at its first occurrence, from
// the selected paths or from everything under the layer groups.
std::vector<Paint> artColors(const DocState& s, ArtScope scope, bool solidOnly, bool tintsAsBase)
{
    std::vector<Paint> out;
    std::unordered_set<Paint, PaintHash> seen;
    auto take = [&](bool painted, Paint p) {
        // An unpainted fill or stroke, or a paint of kind none, adds nothing.
        if (!painted || p.kind == kLMNoneColor) return;
        if (solidOnly && (p.kind == kLMGradientColor || p.kind == kLMPatternColor)) return;
        // Zeroing the tint before the duplicate check means a custom colour used at 30% and at 60%
        // yields one entry.
        if (tintsAsBase && p.kind == kLMCustomColor) p.tint = 0;
        // insert reports true only for a paint not seen yet, so out keeps first-seen order with no
        // repeats.
        if (seen.insert(p).second) out.push_back(p);
    };
    auto visit = [&](Id id) {
        const Art& a = *s.find<Art>(id);
        // Groups and other art types are visited but contribute no paints.
        if (a.type != kPathArt) return;
        take(a.style.fillPaint, a.style.fill);
        take(a.style.strokePaint, a.style.stroke);
    };
    // Any scope other than Selection walks each layer's subtree, the layer group itself included,
    // so art outside the layers is never read.
    if (scope == ArtScope::Selection) {
        for (Id id : s.selectedPaths()) visit(id);
    } else {
        for (auto& layer : s.layers())
            for (Id id : s.subtree(layer.group)) visit(id);
    }
    return out;
}

namespace {

// A list of colours handed to a plug-in: malloc'd so that giving it back is one free.
LMErr handOut(const Document& d, const std::vector<Paint>& paints, LMColor** colors, int32_t* count)
{
    *colors = nullptr;
    *count = 0;
    // An empty list gives a null pointer and count 0 with no error; passing that null to
    // DisposeColors is harmless, since free of null does nothing.
    if (paints.empty()) return kLMNoErr;
    // One block for the whole list, so DisposeColors returns it with a single free; on failure the
    // outputs stay null and 0.
    auto* list = static_cast<LMColor*>(std::malloc(paints.size() * sizeof(LMColor)));
    if (!list) return kLMOutOfMemoryErr;
    for (size_t i = 0; i < paints.size(); ++i) list[i] = toColor(d, paints[i]);
    *colors = list;
    *count = int32_t(paints.size());
    return kLMNoErr;
}

LMErr collectColors(LMColor** colors, int32_t* count)
{
    LM_HOST_OPERATION("CollectColors.CollectColors");
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    if (!colors || !count) return kLMBadParameterErr;
    // Reads every layer rather than the selection, keeps gradients and patterns, and reduces
    // tinted custom colours to their base.
    return handOut(*d, artColors(d->s, ArtScope::Layers, false, true), colors, count);
}

LMErr disposeColors(LMColor* colors)
{
    // Given back even when the call reports a failure: the caller cannot give it back again.
    std::free(colors);
    LM_HOST_OPERATION("CollectColors.DisposeColors");
    return kLMNoErr;
}

LMErr beginProgress(const char* title, int32_t total)
{
    LM_HOST_OPERATION("Progress.Begin");
    // A null title starts progress with an empty title; any other title goes through localize
    // first.
    return workspace().model.progress.begin(title ? localize(title) : "", total);
}

LMErr setDone(int32_t done)
{
    LM_HOST_OPERATION("Progress.SetDone");
    return workspace().model.progress.done(done);
}

LMErr isStopped(LMBool* stopped)
{
    LM_HOST_OPERATION("Progress.IsStopped");
    if (!stopped) return kLMBadParameterErr;
    // The output is written even when stopped() fails, so the caller then sees false unless
    // stopped() had already set it.
    bool s = false;
    LMErr e = workspace().model.progress.stopped(s);
    *stopped = s;
    return e;
}

LMErr endProgress()
{
    LM_HOST_OPERATION("Progress.End");
    return workspace().model.progress.end();
}

// Registered by address in registerColorServices, so these tables stay at namespace scope for as
// long as the suites are in use.
const LMCollectColorsSuite kCollect = {.CollectColors = collectColors, .DisposeColors = disposeColors};
const LMProgressSuite kProgress = {
    .Begin = beginProgress, .SetDone = setDone, .IsStopped = isStopped, .End = endProgress};

}  // namespace

// Lets other code hand out colour lists in the same single-block form, so DisposeColors frees
// those lists too.
LMErr handOutArtColors(const Document& d, const std::vector<Paint>& paints, LMColor** colors, int32_t* count)
{
    return handOut(d, paints, colors, count);
}

void registerColorServices(host::Host& host)
{
    host.suites().add(kLMCollectColorsSuite, kLMCollectColorsSuiteVersion, &kCollect);
    host.suites().add(kLMProgressSuite, kLMProgressSuiteVersion, &kProgress);
}

}  // namespace lumarch::doc
