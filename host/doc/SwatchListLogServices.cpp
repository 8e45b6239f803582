// The swatch list log suite: a document's recent swatch-list changes as handles.
#include "doc/Services.h"

#include "lmsdk/LMSwatchListLogSuite.h"

#include <vector>

namespace lumarch::doc {
namespace {

LMErr getRevision(LMSwatchListHandle list, uint64_t* revision)
{
    LM_HOST_OPERATION("SwatchListLog.GetRevision");
    return readList(list, revision, [](auto& d) { return d.s.listLog().revision(); });
}

LMSwatchListChange toChange(const Document& d, const ListChange& c)
{
    LMSwatchListChange out{};
    // The kind is passed on as its enum number, so the suite's kinds follow the order of
    // ListChange::Kind.
    out.kind = int32_t(c.kind);
    out.swatch = handleOf<LMSwatchHandle>(d, c.swatch);
    out.group = handleOf<LMSwatchGroupHandle>(d, c.group);
    out.index = int32_t(c.index);
    out.fromGroup = handleOf<LMSwatchGroupHandle>(d, c.fromGroup);
    out.fromIndex = int32_t(c.fromIndex);
    return out;
}

LMErr getChangesSince(LMSwatchListHandle list, uint64_t revision, LMSwatchListChange* changes, int32_t capacity,
                      int32_t* count, uint64_t* reached)
{
    LM_HOST_OPERATION("SwatchListLog.GetChangesSince");
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    // A capacity of 0 with a null array is accepted: it returns no changes but still tells whether
    // revision is still reachable.
    if (!count || !reached || capacity < 0 || (capacity > 0 && !changes)) return kLMBadParameterErr;
    std::vector<ListChange> found;
    // Lost changes mean the caller has to read the whole list again.
    if (!d->s.listLog().since(revision, size_t(capacity), found)) return kLMChangesLostErr;
    // Only found.size() entries are written, never more than capacity; reached becomes revision
    // plus that number, so 10 with 3 changes gives 13, the revision to ask from next.
    for (size_t i = 0; i < found.size(); ++i) changes[i] = toChange(*d, found[i]);
    *count = int32_t(found.size());
    *reached = revision + found.size();
    return kLMNoErr;
}

const LMSwatchListLogSuite kSwatchListLog = {
    .GetRevision = getRevision,
    .GetChangesSince = getChangesSince,
};

}  // namespace

void registerSwatchListLogSuite(host::Host& host)
{
    host.suites().add(kLMSwatchListLogSuite, kLMSwatchListLogSuiteVersion, &kSwatchListLog);
}

}  // namespace lumarch::doc
