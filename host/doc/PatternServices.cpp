// The pattern suite: patterns and their tiles.
#include "doc/Definitions.h"
#include "doc/PatternEditMode.h"
#include "kernel/HandOut.h"

#include "lmsdk/LMPatternSuite.h"

#include <algorithm>

namespace lumarch::doc {
namespace {

LMErr newPattern(LMPatternHandle* pattern)
{
    LM_HOST_OPERATION("Pattern.NewPattern");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    return lumarch::host::handOut(pattern, [&] { return handleOf<LMPatternHandle>(*d, d->s.addPattern("")); });
}

LMErr deletePattern(LMPatternHandle pattern)
{
    LM_HOST_OPERATION("Pattern.DeletePattern");
    return changeItem<Pattern>(pattern, nullptr, [](auto& s, Id id) { s.removePattern(id); });
}

LMErr getPatternName(LMPatternHandle pattern, char* name, size_t size)
{
    LM_HOST_OPERATION("Pattern.GetName");
    return readName<Pattern>(pattern, name, size);
}

LMErr setPatternName(LMPatternHandle pattern, const char* name)
{
    LM_HOST_OPERATION("Pattern.SetName");
    return renameDefinition<Pattern>(pattern, name);
}

LMErr getPatternArt(LMPatternHandle pattern, LMArtHandle* art)
{
    LM_HOST_OPERATION("Pattern.GetArt");
    return readItem<Pattern>(pattern, art, [](auto& r) { return handleOf<LMArtHandle>(*r.doc, r->art); });
}

LMErr setPatternArt(LMPatternHandle pattern, LMArtHandle art)
{
    LM_HOST_OPERATION("Pattern.SetArt");
    auto r = lookup<Pattern>(pattern);
    auto source = lookup<Art>(art);
    if (!r || !source || source.doc != r.doc) return kLMBadParameterErr;
    // The tile cannot take a copy of itself or of what it holds.
    if (r.state().rootOf(source->id) == r->art) return kLMBadParameterErr;
    r.state().setPatternTile(r->id, source->id);
    return kLMNoErr;
}

LMErr countPatterns(int32_t* count)
{
    LM_HOST_OPERATION("Pattern.CountPatterns");
    return readFront(count, [](auto& d) { return int32_t(d.s.patterns().size()); });
}

LMErr getNthPattern(int32_t n, LMPatternHandle* pattern)
{
    LM_HOST_OPERATION("Pattern.GetNthPattern");
    return nthOfFront(
        n, pattern, [](auto& s) -> auto& { return s.patterns(); });
}

LMErr getPatternByName(const char* name, LMPatternHandle* pattern)
{
    LM_HOST_OPERATION("Pattern.GetPatternByName");
    return definitionByName<Pattern>(name, pattern);
}

const LMPatternSuite kPattern = {
    .NewPattern = newPattern,
    .DeletePattern = deletePattern,
    .GetName = getPatternName,
    .SetName = setPatternName,
    .GetArt = getPatternArt,
    .SetArt = setPatternArt,
    .CountPatterns = countPatterns,
    .GetNthPattern = getNthPattern,
    .GetPatternByName = getPatternByName,
    .EnterEditMode = enterPatternEditMode,
    .GetEditMode = getPatternEditMode,
    .EndEditMode = endPatternEditMode,
};

}  // namespace

void registerPatternSuite(host::Host& host) { host.suites().add(kLMPatternSuite, kLMPatternSuiteVersion, &kPattern); }

}  // namespace lumarch::doc
