// The swatch group suite: colour groups and the swatches in them.
#include "doc/Rules.h"
#include "doc/Services.h"

#include "lmsdk/LMSwatchGroupSuite.h"

#include <unordered_set>

namespace lumarch::doc {
namespace {

// Maps a caller's index to an insert position: any negative n becomes kAtEnd and anything else
// passes through unchecked, so -1 gives kAtEnd and 3 gives 3.
size_t position(int32_t n) { return n < 0 ? kAtEnd : size_t(n); }

LMErr countGroups(LMSwatchListHandle list, int32_t* count)
{
    LM_HOST_OPERATION("SwatchGroup.CountGroups");
    // readList resolves the list's document and the group count is narrowed to int32_t.
    return readList(list, count, [](auto& d) { return int32_t(d.s.groups().size()); });
}

LMErr getNthGroup(LMSwatchListHandle list, int32_t n, LMSwatchGroupHandle* group)
{
    LM_HOST_OPERATION("SwatchGroup.GetNthGroup");
    // nthOfList is given one lambda for the number of groups and one for the id at index i, so the
    // index check is left to it.
    return nthOfList(
        list, n, group, [](auto& s) { return s.groups().size(); }, [](auto& s, size_t i) { return s.groups()[i].id; });
}

LMErr newGroup(LMSwatchListHandle list, LMSwatchGroupHandle* group)
{
    LM_HOST_OPERATION("SwatchGroup.NewGroup");
    // Each call adds a group with an empty name; nothing here checks that name against other
    // groups.
    return readList(list, group, [](auto& d) { return handleOf<LMSwatchGroupHandle>(d, d.s.addGroup("")); });
}

LMErr removeGroup(LMSwatchListHandle list, LMSwatchGroupHandle group, LMBool keepSwatches)
{
    LM_HOST_OPERATION("SwatchGroup.RemoveGroup");
    // The first lambda is the refusal test, true for the main group, which is never removed; the
    // second does the removal and passes keepSwatches on.
    return changeInList<SwatchGroup>(
        list, group, [](auto& s, auto& g) { return g.id == s.mainGroup().id; },
        [keepSwatches](auto& s, Id id) { s.removeGroup(id, keepSwatches); });
}

LMErr getGroupName(LMSwatchGroupHandle group, char* name, size_t size)
{
    LM_HOST_OPERATION("SwatchGroup.GetGroupName");
    return readName<SwatchGroup>(group, name, size);
}

LMErr setGroupName(LMSwatchGroupHandle group, const char* name)
{
    LM_HOST_OPERATION("SwatchGroup.SetGroupName");
    auto r = lookup<SwatchGroup>(group);
    // checkName yields a reason for a bad name and null for an acceptable one; the main group
    // keeps its name.
    if (!r || !name || checkName(name) || r->id == r.state().mainGroup().id) return kLMBadParameterErr;
    // Names are unique among groups, but giving a group the name it already has succeeds, since
    // byName then finds the group itself.
    const SwatchGroup* other = r.state().byName<SwatchGroup>(name);
    if (other && other != r.item) return kLMNameInUseErr;
    r.state().setGroupName(r->id, name);
    return kLMNoErr;
}

LMErr countSwatchesInGroup(LMSwatchGroupHandle group, int32_t* count)
{
    LM_HOST_OPERATION("SwatchGroup.CountSwatchesInGroup");
    return readItem<SwatchGroup>(group, count, [](auto& r) { return int32_t(r->swatches.size()); });
}

LMErr getNthSwatchInGroup(LMSwatchGroupHandle group, int32_t n, LMSwatchHandle* swatch)
{
    LM_HOST_OPERATION("SwatchGroup.GetNthSwatchInGroup");
    auto r = lookup<SwatchGroup>(group);
    // n < 0 is tested before size_t(n) so a negative index cannot wrap.
    if (!r || !swatch || n < 0 || size_t(n) >= r->swatches.size()) return kLMBadParameterErr;
    *swatch = handleOf<LMSwatchHandle>(*r.doc, r->swatches[size_t(n)]);
    return kLMNoErr;
}

LMErr insertNthSwatchInGroup(LMSwatchGroupHandle group, int32_t n, LMSwatchHandle* swatch)
{
    LM_HOST_OPERATION("SwatchGroup.InsertNthSwatchInGroup");
    return readItem<SwatchGroup>(group, swatch, [n](auto& r) {
        // The new swatch has an empty name and a default colour; position turns a negative n into
        // the end of the group.
        return handleOf<LMSwatchHandle>(*r.doc, r.state().insertSwatch(r->id, position(n), "", {}));
    });
}

LMErr moveSwatch(LMSwatchHandle swatch, LMSwatchGroupHandle group, int32_t n)
{
    LM_HOST_OPERATION("SwatchGroup.MoveSwatch");
    auto w = lookup<Swatch>(swatch);
    auto g = lookup<SwatchGroup>(group);
    // Both handles must resolve, and to the same document; a swatch cannot move between documents.
    if (!w || !g || w.doc != g.doc) return kLMBadParameterErr;
    // A negative n appends the swatch at the end of the target group.
    w.state().moveSwatch(w->id, g->id, position(n));
    return kLMNoErr;
}

LMErr getGroupOfSwatch(LMSwatchHandle swatch, LMSwatchGroupHandle* group)
{
    LM_HOST_OPERATION("SwatchGroup.GetGroupOfSwatch");
    // groupOf gives the id of the group that holds the swatch, made into a handle of the same
    // document.
    return readItem<Swatch>(swatch, group,
                            [](auto& r) { return handleOf<LMSwatchGroupHandle>(*r.doc, r.state().groupOf(r->id)); });
}

LMErr reorderSwatches(LMSwatchGroupHandle group, const LMSwatchHandle* order, int32_t count)
{
    LM_HOST_OPERATION("SwatchGroup.ReorderSwatches");
    auto g = lookup<SwatchGroup>(group);
    // The order must name every swatch of the group: count must equal the group's size exactly, so
    // a group of three swatches needs three handles, and a null array is allowed only when count
    // is 0.
    if (!g || count < 0 || (count && !order) || size_t(count) != g->swatches.size()) return kLMBadParameterErr;
    std::vector<Id> ids;
    ids.reserve(size_t(count));
    std::unordered_set<Id> seen;
    for (int32_t i = 0; i < count; ++i) {
        auto w = lookup<Swatch>(order[i]);
        // Each handle must be a swatch of this very group and appear once; with the count already
        // equal to the group's size, this makes the order a permutation.
        if (!w || w.doc != g.doc || g.state().groupOf(w->id) != g->id || !seen.insert(w->id).second)
            return kLMBadParameterErr;
        ids.push_back(w->id);
    }
    // All handles are checked before anything moves, so a bad entry leaves the group's order
    // untouched.
    g.state().reorderSwatches(g->id, ids);
    return kLMNoErr;
}

LMErr reorderGroups(LMSwatchListHandle list, const LMSwatchGroupHandle* order, int32_t count)
{
    LM_HOST_OPERATION("SwatchGroup.ReorderGroups");
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    // The main group is left out of the order, hence count + 1: a list with four groups takes
    // three handles.
    if (count < 0 || (count && !order) || size_t(count) + 1 != d->s.groups().size()) return kLMBadParameterErr;
    std::vector<Id> ids;
    std::unordered_set<Id> seen;
    for (int32_t i = 0; i < count; ++i) {
        auto g = lookup<SwatchGroup>(order[i]);
        // Each handle must be a group of this document, not the main group, and not repeated.
        if (!g || g.doc != d || g->id == d->s.mainGroup().id || !seen.insert(g->id).second) return kLMBadParameterErr;
        ids.push_back(g->id);
    }
    d->s.reorderGroups(ids);
    return kLMNoErr;
}

const LMSwatchGroupSuite kSwatchGroup = {
    .CountGroups = countGroups,
    .GetNthGroup = getNthGroup,
    .NewGroup = newGroup,
    .RemoveGroup = removeGroup,
    .GetGroupName = getGroupName,
    .SetGroupName = setGroupName,
    .CountSwatchesInGroup = countSwatchesInGroup,
    .GetNthSwatchInGroup = getNthSwatchInGroup,
    .InsertNthSwatchInGroup = insertNthSwatchInGroup,
    .MoveSwatch = moveSwatch,
    .GetGroupOfSwatch = getGroupOfSwatch,
    .ReorderSwatches = reorderSwatches,
    .ReorderGroups = reorderGroups,
};

}  // namespace

void registerSwatchGroupSuite(host::Host& host)
{
    // Version 3 is the first entries of the same table.
    host.suites().add(kLMSwatchGroupSuite, 3, &kSwatchGroup);
    // The same table is registered again under the current version.
    host.suites().add(kLMSwatchGroupSuite, kLMSwatchGroupSuiteVersion, &kSwatchGroup);
}

}  // namespace lumarch::doc
