// The swatch list suite: every swatch of a document, groups in order.
#include "doc/Rules.h"
#include "doc/Services.h"

#include "lmsdk/LMSwatchListSuite.h"

#include <string_view>

namespace lumarch::doc {
namespace {

LMErr countSwatches(LMSwatchListHandle list, int32_t* count)
{
    LM_HOST_OPERATION("SwatchList.CountSwatches");
    // swatchCount counts the swatches of all groups together.
    return readList(list, count, [](auto& d) { return int32_t(d.s.swatchCount()); });
}

LMErr getNthSwatch(LMSwatchListHandle list, int32_t n, LMSwatchHandle* swatch)
{
    LM_HOST_OPERATION("SwatchList.GetNthSwatch");
    // nthSwatch maps a list index to a swatch id; the index check is left to nthOfList.
    return nthOfList(
        list, n, swatch, [](auto& s) { return s.swatchCount(); }, [](auto& s, size_t i) { return s.nthSwatch(i); });
}

// The first swatch that `matches`, or null.
template <class Match>
LMErr findSwatch(LMSwatchListHandle list, LMSwatchHandle* swatch, Match matches)
{
    // The output pointer is not checked here; each caller checks it first.
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    // firstSwatch gives the first match; with none, *swatch becomes null and the call still
    // succeeds.
    const Swatch* w = d->s.firstSwatch(matches);
    *swatch = w ? handleOf<LMSwatchHandle>(*d, w->id) : nullptr;
    return kLMNoErr;
}

LMErr getSwatchByName(LMSwatchListHandle list, const char* name, LMSwatchHandle* swatch)
{
    LM_HOST_OPERATION("SwatchList.GetSwatchByName");
    // The document is checked before the parameters, so no document wins over a null name;
    // findSwatch resolves the list again.
    if (!listDoc(list)) return kLMNoDocumentErr;
    if (!name || !swatch) return kLMBadParameterErr;
    // Measured once: most names differ in length, so most comparisons end there.
    const std::string_view wanted(name);
    // Names match only when equal byte for byte.
    return findSwatch(list, swatch, [&](const Swatch& w) { return w.name == wanted; });
}

LMErr getSwatchByColor(LMSwatchListHandle list, const LMColor* color, LMSwatchHandle* swatch)
{
    LM_HOST_OPERATION("SwatchList.GetSwatchByColor");
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    if (!color || !swatch) return kLMBadParameterErr;
    Paint p;
    // The colour is converted to the document's Paint first, and swatches are then compared with
    // == on converted paints.
    if (LMErr e = fromColor(*d, *color, p)) return e;
    return findSwatch(list, swatch, [&](const Swatch& w) { return w.color == p; });
}

LMErr insertNthSwatch(LMSwatchListHandle list, int32_t n, LMSwatchHandle* swatch)
{
    LM_HOST_OPERATION("SwatchList.InsertNthSwatch");
    return readList(list, swatch, [n](auto& d) {
        // New swatches always go into the main group, with an empty name and a default colour; a
        // negative n appends.
        return handleOf<LMSwatchHandle>(d, d.s.insertSwatch(d.s.mainGroup().id, n < 0 ? kAtEnd : size_t(n), "", {}));
    });
}

LMErr removeSwatch(LMSwatchListHandle list, LMSwatchHandle swatch)
{
    LM_HOST_OPERATION("SwatchList.RemoveSwatch");
    // The refusal test always answers false, so any swatch of the list may be removed.
    return changeInList<Swatch>(
        list, swatch, [](auto&, auto&) { return false; }, [](auto& s, Id id) { s.removeSwatch(id); });
}

LMErr getSwatchName(LMSwatchHandle swatch, char* name, size_t size)
{
    LM_HOST_OPERATION("SwatchList.GetSwatchName");
    return readName<Swatch>(swatch, name, size);
}

LMErr setSwatchName(LMSwatchHandle swatch, const char* name)
{
    LM_HOST_OPERATION("SwatchList.SetSwatchName");
    // A null name is refused with the reason "name"; otherwise checkName's reason, null when the
    // name is acceptable, decides.
    return changeItem<Swatch>(swatch, name ? checkName(name) : "name",
                              [name](auto& s, Id id) { s.setSwatchName(id, name); });
}

LMErr getSwatchColor(LMSwatchHandle swatch, LMColor* color)
{
    LM_HOST_OPERATION("SwatchList.GetSwatchColor");
    return readItem<Swatch>(swatch, color, [](auto& r) { return toColor(*r.doc, r->color); });
}

LMErr setSwatchColor(LMSwatchHandle swatch, const LMColor* color)
{
    LM_HOST_OPERATION("SwatchList.SetSwatchColor");
    auto r = lookup<Swatch>(swatch);
    if (!r || !color) return kLMBadParameterErr;
    // The colour is converted into a local before the state changes, so a failing conversion
    // leaves the swatch as it was.
    Paint p;
    if (LMErr e = fromColor(*r.doc, *color, p)) return e;
    r.state().setSwatchColor(r->id, p);
    return kLMNoErr;
}

const LMSwatchListSuite kSwatchList = {
    .CountSwatches = countSwatches,
    .GetNthSwatch = getNthSwatch,
    .GetSwatchByName = getSwatchByName,
    .GetSwatchByColor = getSwatchByColor,
    .InsertNthSwatch = insertNthSwatch,
    .RemoveSwatch = removeSwatch,
    .GetSwatchName = getSwatchName,
    .SetSwatchName = setSwatchName,
    .GetSwatchColor = getSwatchColor,
    .SetSwatchColor = setSwatchColor,
};

}  // namespace

void registerSwatchListSuite(host::Host& host)
{
    host.suites().add(kLMSwatchListSuite, kLMSwatchListSuiteVersion, &kSwatchList);
}

}  // namespace lumarch::doc
