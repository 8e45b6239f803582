// The pattern suite: patterns and their tiles.
#include "doc/Definitions.h"
#include "doc/PatternEditMode.h"
#include "doc/Workspace.h"
#include "kernel/HandOut.h"

#include "lmsdk/LMPatternSuite.h"

#include <algorithm>

namespace lumarch::doc {
namespace {

using PatternEntries = DefinitionEntries<Pattern>;

// Adds a pattern with an empty name to the front document. Without a front document the call
// answers kLMNoDocumentErr.
LMErr newPattern(LMPatternHandle* pattern)
{
    LM_HOST_OPERATION("Pattern.NewPattern");
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    return lumarch::host::handOut(pattern, [&] { return handleOf<LMPatternHandle>(*d, d->s.addPattern("")); });
}

LMErr deletePattern(LMPatternHandle pattern)
{
    LM_HOST_OPERATION("Pattern.DeletePattern");
    // No rule is checked (refused is null); any pattern handle that names an open object is
    // removed.
    return changeItem<Pattern>(pattern, nullptr, [](auto& s, Id id) { s.removePattern(id); });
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
    // The source art must belong to the pattern's own document.
    if (!r || !source || source.doc != r.doc) return kLMBadParameterErr;
    // The tile cannot take a copy of itself or of what it holds.
    if (r.state().rootOf(source->id) == r->art) return kLMBadParameterErr;
    r.state().setPatternTile(r->id, source->id);
    return kLMNoErr;
}

// Naming, counting and lookup by index or name come from the shared definition entry templates,
// each given its operation name. The entries specific to patterns are defined above.
const LMPatternSuite kPattern = {
    .NewPattern = newPattern,
    .DeletePattern = deletePattern,
    .GetName = PatternEntries::name<"Pattern.GetName">,
    .SetName = PatternEntries::rename<"Pattern.SetName">,
    .GetArt = getPatternArt,
    .SetArt = setPatternArt,
    .CountPatterns = PatternEntries::count<"Pattern.CountPatterns">,
    .GetNthPattern = PatternEntries::nth<"Pattern.GetNthPattern">,
    .GetPatternByName = PatternEntries::byName<"Pattern.GetPatternByName">,
    .EnterEditMode = enterPatternEditMode,
    .GetEditMode = getPatternEditMode,
    .EndEditMode = endPatternEditMode,
};

}  // namespace

void registerPatternSuite(host::Host& host) { host.suites().add(kLMPatternSuite, kLMPatternSuiteVersion, &kPattern); }

}  // namespace lumarch::doc
