// Swatch list, swatch groups, custom colours, gradients and patterns.
#include "doc/DocumentServices.h"
#include "doc/Services.h"

#include "lmsdk/LMCustomColorSuite.h"
#include "lmsdk/LMGradientSuite.h"
#include "lmsdk/LMPatternSuite.h"
#include "lmsdk/LMSwatchGroupSuite.h"
#include "lmsdk/LMSwatchListSuite.h"

#include <algorithm>
#include <cmath>

namespace lumarch::doc {
namespace {

// Names may hold at most 255 bytes, not counting the terminator: a 255-byte name passes, a
// 256-byte one is refused.
constexpr size_t kMaxNameBytes = 255;

// A null name is invalid; strlen counts bytes, so names of multibyte characters reach the limit in
// fewer characters.
bool validName(const char* name) { return name && std::strlen(name) <= kMaxNameBytes; }

// Art, gradient stops and styles that paint with a definition being deleted
// take `with` instead, so that no colour names a definition that is gone.
void replaceUses(DocState& s, int32_t kind, Id id, const Paint& with)
{
    // Only a paint of the given kind whose ref is the given id is rewritten; when the replacement
    // is kLMNoneColor and the paint has a painted flag, that flag is cleared as well, so the side
    // stops painting.
    auto fix = [&](Paint& p, bool* painted) {
        if (p.kind != kind || p.ref != id) return;
        p = with;
        if (painted && with.kind == kLMNoneColor) *painted = false;
    };
    // Fill and stroke of each art object in s.art are checked, each with its own painted flag.
    for (auto& a : s.art) {
        fix(a.fill, &a.fillPaint);
        fix(a.stroke, &a.strokePaint);
    }
    for (auto& g : s.gradients)
        for (auto& stop : g.stops) fix(stop.color, nullptr);
    // Graphic styles are rewritten in place too, without any painted flag.
    for (auto& st : s.styles) {
        fix(st.fill, nullptr);
        fix(st.stroke, nullptr);
    }
    // The paint for new art is fixed as well, so art drawn later does not take up the deleted
    // definition.
    fix(s.newArtFill, &s.newArtFillPaint);
    fix(s.newArtStroke, &s.newArtStrokePaint);
}

// The process colour a custom colour stands for (untinted).
Paint processEquivalent(const CustomColor& c)
{
    Paint p;
    // A four-colour custom colour copies all of its values into the process paint.
    if (c.model == kLMCustomFourColor) {
        p.kind = kLMFourColor;
        std::copy(std::begin(c.values), std::end(c.values), p.v);
        return p;
    }
    // Every other model yields a three-colour paint.
    p.kind = kLMThreeColor;
    // A three-colour custom colour copies its first three values; any other model goes through
    // convertColor, and if that fails all three components are set to 0.
    if (c.model == kLMCustomThreeColor)
        std::copy(c.values, c.values + 3, p.v);
    else if (convertColor(4, c.values, 2, p.v) != kLMNoErr)
        std::fill(p.v, p.v + 3, 0.0);
    return p;
}

// ---- swatch list ----

std::vector<Swatch*> allSwatches(DocState& s)
{
    // Flattens every group's swatches, in group order with the front group first, into pointers
    // into the groups; the list is rebuilt on each call and goes stale once any group's swatch
    // vector changes.
    std::vector<Swatch*> out;
    for (auto& g : s.groups)
        for (auto& w : g.swatches) out.push_back(&w);
    return out;
}

// A resolved swatch handle: its document, the swatch, and the group holding it; both item pointers
// point into the document's vectors.
struct SwatchRef {
    Document* doc = nullptr;
    Swatch* swatch = nullptr;
    SwatchGroup* group = nullptr;
};

SwatchRef swatchOf(LMSwatchHandle h)
{
    SwatchRef r;
    // frontOr gives the handle's document; when it gives none, swatch and group stay null.
    r.doc = frontOr(h);
    // The lookup by id also fills r.group through its out-parameter.
    if (r.doc) r.swatch = r.doc->s.swatch(idOf(rawOf(h)), &r.group);
    return r;
}

LMErr countSwatches(LMSwatchListHandle list, int32_t* count)
{
    LM_HOST_OPERATION("SwatchList.CountSwatches");
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    if (!count) return kLMBadParameterErr;
    *count = int32_t(allSwatches(d->s).size());
    return kLMNoErr;
}

LMErr getNthSwatch(LMSwatchListHandle list, int32_t n, LMSwatchHandle* swatch)
{
    LM_HOST_OPERATION("SwatchList.GetNthSwatch");
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    // The flattened list is built before the index check, and indexes run across groups: with
    // groups of 2 and 3 swatches, n = 3 is the second swatch of the second group.
    auto all = allSwatches(d->s);
    if (!swatch || n < 0 || size_t(n) >= all.size()) return kLMBadParameterErr;
    *swatch = handleOf<LMSwatchHandle>(*d, all[size_t(n)]->id);
    return kLMNoErr;
}

LMErr getSwatchByName(LMSwatchListHandle list, const char* name, LMSwatchHandle* swatch)
{
    LM_HOST_OPERATION("SwatchList.GetSwatchByName");
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    if (!name || !swatch) return kLMBadParameterErr;
    *swatch = nullptr;
    // *swatch is set to null before the search, so no match gives a null handle with kLMNoErr; the
    // first match in group order wins, compared byte for byte.
    for (auto* w : allSwatches(d->s))
        if (w->name == name) {
            *swatch = handleOf<LMSwatchHandle>(*d, w->id);
            break;
        }
    return kLMNoErr;
}

LMErr getSwatchByColor(LMSwatchListHandle list, const LMColor* color, LMSwatchHandle* swatch)
{
    LM_HOST_OPERATION("SwatchList.GetSwatchByColor");
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    if (!color || !swatch) return kLMBadParameterErr;
    Paint p;
    // The colour is converted first; one the document cannot hold fails before any output is
    // written.
    if (LMErr e = fromColor(*d, *color, p)) return e;
    *swatch = nullptr;
    // Swatches are compared by converted paint with ==, the first match in group order winning.
    for (auto* w : allSwatches(d->s))
        if (w->color == p) {
            *swatch = handleOf<LMSwatchHandle>(*d, w->id);
            break;
        }
    return kLMNoErr;
}

LMSwatchHandle insertInto(Document& d, SwatchGroup& g, int32_t n)
{
    // A fresh id, an empty name and a default Paint make up the new swatch.
    Swatch w{d.s.newId(), "", Paint{}};
    // A negative n or one past the end appends: with 3 swatches, n = 0 inserts first, while n = 3,
    // n = 7 and n = -1 all insert at index 3.
    size_t at = (n < 0 || size_t(n) > g.swatches.size()) ? g.swatches.size() : size_t(n);
    // w is copied into the group; the handle below is built from the local's id, which is the
    // same.
    g.swatches.insert(g.swatches.begin() + std::ptrdiff_t(at), w);
    return handleOf<LMSwatchHandle>(d, w.id);
}

LMErr insertNthSwatch(LMSwatchListHandle list, int32_t n, LMSwatchHandle* swatch)
{
    LM_HOST_OPERATION("SwatchList.InsertNthSwatch");
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    // The swatch then goes into the front group, the main group, which removeGroup refuses to
    // delete.
    if (!swatch) return kLMBadParameterErr;
    *swatch = insertInto(*d, d->s.groups.front(), n);
    return kLMNoErr;
}

LMErr removeSwatch(LMSwatchListHandle list, LMSwatchHandle swatch)
{
    LM_HOST_OPERATION("SwatchList.RemoveSwatch");
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    auto r = swatchOf(swatch);
    // The swatch must belong to the list's document.
    if (!r.swatch || r.doc != d) return kLMBadParameterErr;
    // The id is copied out because r.swatch points into the vector being erased.
    Id id = r.swatch->id;
    // Only r.group is searched, the group the lookup found the swatch in.
    std::erase_if(r.group->swatches, [&](const Swatch& w) { return w.id == id; });
    return kLMNoErr;
}

LMErr getSwatchName(LMSwatchHandle swatch, char* name, size_t size)
{
    LM_HOST_OPERATION("SwatchList.GetSwatchName");
    auto r = swatchOf(swatch);
    if (!r.swatch) return kLMBadParameterErr;
    return copyOut(r.swatch->name, name, size);
}

LMErr setSwatchName(LMSwatchHandle swatch, const char* name)
{
    LM_HOST_OPERATION("SwatchList.SetSwatchName");
    auto r = swatchOf(swatch);
    // The name must be non-null and at most kMaxNameBytes bytes; no check is made against other
    // swatch names.
    if (!r.swatch || !validName(name)) return kLMBadParameterErr;
    r.swatch->name = name;
    return kLMNoErr;
}

LMErr getSwatchColor(LMSwatchHandle swatch, LMColor* color)
{
    LM_HOST_OPERATION("SwatchList.GetSwatchColor");
    auto r = swatchOf(swatch);
    if (!r.swatch || !color) return kLMBadParameterErr;
    *color = toColor(*r.doc, r.swatch->color);
    return kLMNoErr;
}

LMErr setSwatchColor(LMSwatchHandle swatch, const LMColor* color)
{
    LM_HOST_OPERATION("SwatchList.SetSwatchColor");
    auto r = swatchOf(swatch);
    if (!r.swatch || !color) return kLMBadParameterErr;
    Paint p;
    if (LMErr e = fromColor(*r.doc, *color, p)) return e;
    // Assigned only once the conversion has succeeded.
    r.swatch->color = p;
    return kLMNoErr;
}

// ---- groups ----

struct GroupRef {
    Document* doc = nullptr;
    SwatchGroup* group = nullptr;
};

GroupRef groupOf(LMSwatchGroupHandle h)
{
    GroupRef r;
    r.doc = frontOr(h);
    // Resolved like swatchOf: no document leaves group null; otherwise group comes from an id
    // lookup in that document.
    if (r.doc) r.group = r.doc->s.group(idOf(rawOf(h)));
    return r;
}

LMErr countGroups(LMSwatchListHandle list, int32_t* count)
{
    LM_HOST_OPERATION("SwatchGroup.CountGroups");
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    if (!count) return kLMBadParameterErr;
    *count = int32_t(d->s.groups.size());
    return kLMNoErr;
}

LMErr getNthGroup(LMSwatchListHandle list, int32_t n, LMSwatchGroupHandle* group)
{
    LM_HOST_OPERATION("SwatchGroup.GetNthGroup");
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    // Groups are indexed in stored order, the main group at 0.
    if (!group || n < 0 || size_t(n) >= d->s.groups.size()) return kLMBadParameterErr;
    *group = handleOf<LMSwatchGroupHandle>(*d, d->s.groups[size_t(n)].id);
    return kLMNoErr;
}

LMErr newGroup(LMSwatchListHandle list, LMSwatchGroupHandle* group)
{
    LM_HOST_OPERATION("SwatchGroup.NewGroup");
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    if (!group) return kLMBadParameterErr;
    // A new group has a fresh id, an empty name and no swatches, and is appended after the
    // existing groups.
    SwatchGroup g;
    g.id = d->s.newId();
    // g is pushed by copy; the handle is then built from the local's id.
    d->s.groups.push_back(g);
    *group = handleOf<LMSwatchGroupHandle>(*d, g.id);
    return kLMNoErr;
}

LMErr removeGroup(LMSwatchListHandle list, LMSwatchGroupHandle group, LMBool keepSwatches)
{
    LM_HOST_OPERATION("SwatchGroup.RemoveGroup");
    auto* d = listDoc(list);
    if (!d) return kLMNoDocumentErr;
    auto r = groupOf(group);
    // The front group is the main group and cannot be removed; the group must also be in the
    // list's document.
    if (!r.group || r.doc != d || r.group == &d->s.groups.front()) return kLMBadParameterErr;
    // The id is kept because the erase below invalidates r.group.
    Id id = r.group->id;
    if (keepSwatches) {
        // With keepSwatches the group's swatches are moved to the end of the main group in their
        // order, so main [A] and group [B, C] give main [A, B, C]; without it they go with the
        // group.
        auto moved = std::move(r.group->swatches);
        auto& main = d->s.groups.front().swatches;
        main.insert(main.end(), moved.begin(), moved.end());
    }
    std::erase_if(d->s.groups, [&](const SwatchGroup& g) { return g.id == id; });
    return kLMNoErr;
}

LMErr getGroupName(LMSwatchGroupHandle group, char* name, size_t size)
{
    LM_HOST_OPERATION("SwatchGroup.GetGroupName");
    auto r = groupOf(group);
    if (!r.group) return kLMBadParameterErr;
    return copyOut(r.group->name, name, size);
}

LMErr setGroupName(LMSwatchGroupHandle group, const char* name)
{
    LM_HOST_OPERATION("SwatchGroup.SetGroupName");
    auto r = groupOf(group);
    // The name must be valid, and the main group keeps its name.
    if (!r.group || !validName(name) || r.group == &r.doc->s.groups.front()) return kLMBadParameterErr;
    // Names are unique among groups; the group's own name does not count, so renaming a group to
    // its current name succeeds.
    for (auto& g : r.doc->s.groups)
        if (&g != r.group && g.name == name) return kLMNameInUseErr;
    r.group->name = name;
    return kLMNoErr;
}

LMErr countSwatchesInGroup(LMSwatchGroupHandle group, int32_t* count)
{
    LM_HOST_OPERATION("SwatchGroup.CountSwatchesInGroup");
    auto r = groupOf(group);
    if (!r.group || !count) return kLMBadParameterErr;
    *count = int32_t(r.group->swatches.size());
    return kLMNoErr;
}

LMErr getNthSwatchInGroup(LMSwatchGroupHandle group, int32_t n, LMSwatchHandle* swatch)
{
    LM_HOST_OPERATION("SwatchGroup.GetNthSwatchInGroup");
    auto r = groupOf(group);
    // n < 0 is tested before size_t(n) so a negative index cannot wrap.
    if (!r.group || !swatch || n < 0 || size_t(n) >= r.group->swatches.size()) return kLMBadParameterErr;
    *swatch = handleOf<LMSwatchHandle>(*r.doc, r.group->swatches[size_t(n)].id);
    return kLMNoErr;
}

LMErr insertNthSwatchInGroup(LMSwatchGroupHandle group, int32_t n, LMSwatchHandle* swatch)
{
    LM_HOST_OPERATION("SwatchGroup.InsertNthSwatchInGroup");
    auto r = groupOf(group);
    if (!r.group || !swatch) return kLMBadParameterErr;
    *swatch = insertInto(*r.doc, *r.group, n);
    return kLMNoErr;
}

LMErr moveSwatch(LMSwatchHandle swatch, LMSwatchGroupHandle group, int32_t n)
{
    LM_HOST_OPERATION("SwatchGroup.MoveSwatch");
    auto w = swatchOf(swatch);
    auto g = groupOf(group);
    // Both handles must resolve, in the same document.
    if (!w.swatch || !g.group || w.doc != g.doc) return kLMBadParameterErr;
    // The swatch is copied before the erase, since w.swatch points into the vector it is erased
    // from.
    Swatch moved = *w.swatch;
    std::erase_if(w.group->swatches, [&](const Swatch& x) { return x.id == moved.id; });
    auto& list = g.group->swatches;
    // The position is taken after the erase, so within one group it counts the list without the
    // swatch: moving A of [A, B, C] to n = 2 gives [B, C, A], and n = -1 or any n past the end
    // appends.
    size_t at = (n < 0 || size_t(n) > list.size()) ? list.size() : size_t(n);
    list.insert(list.begin() + std::ptrdiff_t(at), moved);
    return kLMNoErr;
}

LMErr getGroupOfSwatch(LMSwatchHandle swatch, LMSwatchGroupHandle* group)
{
    LM_HOST_OPERATION("SwatchGroup.GetGroupOfSwatch");
    auto w = swatchOf(swatch);
    // w.group is the group the swatch lookup found it in.
    if (!w.swatch || !group) return kLMBadParameterErr;
    *group = handleOf<LMSwatchGroupHandle>(*w.doc, w.group->id);
    return kLMNoErr;
}

// Renaming a definition: names are unique among definitions of one kind.
template <typename Item>
LMErr renameDefinition(DocState& s, Item& item, Item* (DocState::*byName)(const std::string&), const char* name)
{
    // A null or too long name fails first; byName then finds any definition of this kind with the
    // name, and only a different one is a clash, so keeping the current name succeeds.
    if (!validName(name)) return kLMBadParameterErr;
    Item* other = (s.*byName)(name);
    if (other && other != &item) return kLMNameInUseErr;
    item.name = name;
    return kLMNoErr;
}

// Removing a definition: art painted with it takes `replacement`, and its swatches go with it.
template <typename Item>
void removeDefinition(DocState& s, std::vector<Item> DocState::*items, int32_t kind, Id id, const Paint& replacement)
{
    // Uses are replaced first, then the swatches showing the definition are erased, then the
    // definition itself, so no paint that replaceUses visits still names id.
    replaceUses(s, kind, id, replacement);
    for (auto& g : s.groups)
        std::erase_if(g.swatches, [&](const Swatch& w) { return w.color.kind == kind && w.color.ref == id; });
    std::erase_if(s.*items, [&](const Item& item) { return item.id == id; });
}

// Custom colours, gradients and patterns are counted, listed and found by name alike.
template <typename Item>
LMErr countDefinitions(std::vector<Item> DocState::*items, int32_t* count)
{
    // Definitions belong to the front document, not to a handle's.
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!count) return kLMBadParameterErr;
    *count = int32_t((d->s.*items).size());
    return kLMNoErr;
}

// n < 0 is tested before size_t(n); definitions are indexed in stored order.
template <typename Handle, typename Item>
LMErr nthDefinition(std::vector<Item> DocState::*items, int32_t n, Handle* out)
{
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    auto& list = d->s.*items;
    if (!out || n < 0 || size_t(n) >= list.size()) return kLMBadParameterErr;
    *out = handleOf<Handle>(*d, list[size_t(n)].id);
    return kLMNoErr;
}

// byName is a DocState member such as customByName; with no match *out becomes null and the call
// still succeeds.
template <typename Handle, typename Item>
LMErr definitionByName(Item* (DocState::*byName)(const std::string&), const char* name, Handle* out)
{
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!name || !out) return kLMBadParameterErr;
    Item* item = (d->s.*byName)(name);
    *out = item ? handleOf<Handle>(*d, item->id) : nullptr;
    return kLMNoErr;
}

// ---- custom colours ----

struct CustomRef {
    Document* doc = nullptr;
    CustomColor* color = nullptr;
};

// Resolved like the other refs: the document from the handle, then the custom colour by id; either
// may come back null.
CustomRef customOf(LMCustomColorHandle h)
{
    CustomRef r;
    r.doc = frontOr(h);
    if (r.doc) r.color = r.doc->s.custom(idOf(rawOf(h)));
    return r;
}

// The model must lie in the enum range from kLMCustomFourColor to kLMCustomLabColor, the flags may
// hold only the spot and registration bits, and every value must be finite, so NaN and infinities
// are refused.
bool validDefinition(const LMCustomColorDefinition& def)
{
    if (def.model < kLMCustomFourColor || def.model > kLMCustomLabColor) return false;
    if (def.flags & ~(kLMCustomSpotColor | kLMCustomRegistrationColor)) return false;
    for (double v : def.values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Only model, flags and values are copied; the name, id and lock are left as they were.
void assign(CustomColor& c, const LMCustomColorDefinition& def)
{
    c.model = def.model;
    c.flags = def.flags;
    std::copy(std::begin(def.values), std::end(def.values), c.values);
}

LMErr newCustomColor(const char* name, const LMCustomColorDefinition* def, LMCustomColorHandle* color)
{
    LM_HOST_OPERATION("CustomColor.NewCustomColor");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    // Name, definition and output are all checked before the name lookup.
    if (!validName(name) || !def || !color || !validDefinition(*def)) return kLMBadParameterErr;
    // A taken name fails with kLMNameInUseErr but still hands back the existing colour's handle,
    // so the caller can use that colour.
    if (auto* existing = d->s.customByName(name)) {
        *color = handleOf<LMCustomColorHandle>(*d, existing->id);
        return kLMNameInUseErr;
    }
    CustomColor c;
    c.id = d->s.newId();
    c.name = name;
    assign(c, *def);
    // push_back copies c; the handle is built from the local's id.
    d->s.customs.push_back(c);
    *color = handleOf<LMCustomColorHandle>(*d, c.id);
    return kLMNoErr;
}

LMErr deleteCustomColor(LMCustomColorHandle color)
{
    LM_HOST_OPERATION("CustomColor.DeleteCustomColor");
    auto r = customOf(color);
    if (!r.color) return kLMBadParameterErr;
    // A locked colour can be neither deleted nor redefined; both report kLMNameNotAllowedErr.
    if (r.color->locked) return kLMNameNotAllowedErr;
    // Registration colours are refused as a bad parameter.
    if (r.color->flags & kLMCustomRegistrationColor) return kLMBadParameterErr;
    // Art, stops and styles painted with the colour switch to its process equivalent, and its
    // swatches are removed.
    removeDefinition(r.doc->s, &DocState::customs, kLMCustomColor, r.color->id, processEquivalent(*r.color));
    return kLMNoErr;
}

LMErr getCustomColor(LMCustomColorHandle color, LMCustomColorDefinition* def)
{
    LM_HOST_OPERATION("CustomColor.GetCustomColor");
    auto r = customOf(color);
    if (!r.color || !def) return kLMBadParameterErr;
    def->model = r.color->model;
    def->flags = r.color->flags;
    // The output mirrors assign: model, flags and all values.
    std::copy(std::begin(r.color->values), std::end(r.color->values), def->values);
    return kLMNoErr;
}

LMErr setCustomColor(LMCustomColorHandle color, const LMCustomColorDefinition* def)
{
    LM_HOST_OPERATION("CustomColor.SetCustomColor");
    auto r = customOf(color);
    if (!r.color || !def || !validDefinition(*def)) return kLMBadParameterErr;
    if (r.color->locked) return kLMNameNotAllowedErr;
    assign(*r.color, *def);
    return kLMNoErr;
}

LMErr getCustomColorName(LMCustomColorHandle color, char* name, size_t size)
{
    LM_HOST_OPERATION("CustomColor.GetCustomColorName");
    auto r = customOf(color);
    if (!r.color) return kLMBadParameterErr;
    return copyOut(r.color->name, name, size);
}

LMErr setCustomColorName(LMCustomColorHandle color, const char* name)
{
    LM_HOST_OPERATION("CustomColor.SetCustomColorName");
    auto r = customOf(color);
    if (!r.color) return kLMBadParameterErr;
    // Uniqueness is among custom colours only.
    return renameDefinition(r.doc->s, *r.color, &DocState::customByName, name);
}

LMErr countCustomColors(int32_t* count)
{
    LM_HOST_OPERATION("CustomColor.CountCustomColors");
    return countDefinitions(&DocState::customs, count);
}

LMErr getNthCustomColor(int32_t n, LMCustomColorHandle* color)
{
    LM_HOST_OPERATION("CustomColor.GetNthCustomColor");
    return nthDefinition(&DocState::customs, n, color);
}

LMErr getCustomColorByName(const char* name, LMCustomColorHandle* color)
{
    LM_HOST_OPERATION("CustomColor.GetCustomColorByName");
    return definitionByName(&DocState::customByName, name, color);
}

LMErr isCustomColorLocked(LMCustomColorHandle color, LMBool* locked)
{
    LM_HOST_OPERATION("CustomColor.IsCustomColorLocked");
    auto r = customOf(color);
    if (!r.color || !locked) return kLMBadParameterErr;
    *locked = r.color->locked;
    return kLMNoErr;
}

// ---- gradients ----

struct GradientRef {
    Document* doc = nullptr;
    Gradient* gradient = nullptr;
};

GradientRef gradientOf(LMGradientHandle h)
{
    GradientRef r;
    r.doc = frontOr(h);
    // Resolved as customOf does, here by gradient id.
    if (r.doc) r.gradient = r.doc->s.gradient(idOf(rawOf(h)));
    return r;
}

LMErr newGradient(LMGradientHandle* gradient)
{
    LM_HOST_OPERATION("Gradient.NewGradient");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!gradient) return kLMBadParameterErr;
    Gradient g;
    g.id = d->s.newId();
    // firstFreeName is given a predicate that finds a gradient by name, so a candidate can be
    // tested against the names already in use.
    g.name = firstFreeName("Unnamed gradient", [&](const std::string& n) { return d->s.gradientByName(n); });
    GradientStop black, white;
    // Two gray stops: the first with ramp 100 and the default gray value, the second with gray
    // value 1 and the default ramp; two is also the fewest stops deleteGradientStop leaves.
    black.color.kind = white.color.kind = kLMGrayColor;
    black.color.v[0] = 1;
    white.ramp = 100;
    g.stops = {white, black};
    d->s.gradients.push_back(g);
    *gradient = handleOf<LMGradientHandle>(*d, g.id);
    return kLMNoErr;
}

LMErr deleteGradient(LMGradientHandle gradient)
{
    LM_HOST_OPERATION("Gradient.DeleteGradient");
    auto r = gradientOf(gradient);
    if (!r.gradient) return kLMBadParameterErr;
    // Uses of the gradient take a default Paint, and its swatches are removed.
    removeDefinition(r.doc->s, &DocState::gradients, kLMGradientColor, r.gradient->id, Paint{});
    return kLMNoErr;
}

LMErr getGradientName(LMGradientHandle gradient, char* name, size_t size)
{
    LM_HOST_OPERATION("Gradient.GetGradientName");
    auto r = gradientOf(gradient);
    if (!r.gradient) return kLMBadParameterErr;
    return copyOut(r.gradient->name, name, size);
}

LMErr setGradientName(LMGradientHandle gradient, const char* name)
{
    LM_HOST_OPERATION("Gradient.SetGradientName");
    auto r = gradientOf(gradient);
    if (!r.gradient) return kLMBadParameterErr;
    return renameDefinition(r.doc->s, *r.gradient, &DocState::gradientByName, name);
}

LMErr getGradientType(LMGradientHandle gradient, int32_t* type)
{
    LM_HOST_OPERATION("Gradient.GetGradientType");
    auto r = gradientOf(gradient);
    if (!r.gradient || !type) return kLMBadParameterErr;
    *type = r.gradient->type;
    return kLMNoErr;
}

LMErr setGradientType(LMGradientHandle gradient, int32_t type)
{
    LM_HOST_OPERATION("Gradient.SetGradientType");
    auto r = gradientOf(gradient);
    // Only linear and radial types are accepted.
    if (!r.gradient || (type != kLMLinearGradient && type != kLMRadialGradient)) return kLMBadParameterErr;
    r.gradient->type = type;
    return kLMNoErr;
}

LMErr countGradients(int32_t* count)
{
    LM_HOST_OPERATION("Gradient.CountGradients");
    return countDefinitions(&DocState::gradients, count);
}

LMErr getNthGradient(int32_t n, LMGradientHandle* gradient)
{
    LM_HOST_OPERATION("Gradient.GetNthGradient");
    return nthDefinition(&DocState::gradients, n, gradient);
}

LMErr getGradientByName(const char* name, LMGradientHandle* gradient)
{
    LM_HOST_OPERATION("Gradient.GetGradientByName");
    return definitionByName(&DocState::gradientByName, name, gradient);
}

LMErr countGradientStops(LMGradientHandle gradient, int32_t* count)
{
    LM_HOST_OPERATION("Gradient.CountGradientStops");
    auto r = gradientOf(gradient);
    if (!r.gradient || !count) return kLMBadParameterErr;
    *count = int32_t(r.gradient->stops.size());
    return kLMNoErr;
}

LMErr getNthGradientStop(LMGradientHandle gradient, int32_t n, LMGradientStop* stop)
{
    LM_HOST_OPERATION("Gradient.GetNthGradientStop");
    auto r = gradientOf(gradient);
    if (!r.gradient || !stop || n < 0 || size_t(n) >= r.gradient->stops.size()) return kLMBadParameterErr;
    auto& s = r.gradient->stops[size_t(n)];
    // The model's ramp and mid are reported as rampPoint and midPoint, and the colour is converted
    // for the caller.
    stop->rampPoint = s.ramp;
    stop->midPoint = s.mid;
    stop->opacity = s.opacity;
    stop->color = toColor(*r.doc, s.color);
    return kLMNoErr;
}

LMErr stopOf(const Document& doc, const LMGradientStop& in, GradientStop& out)
{
    // rampPoint must be finite and within 0 to 100, both ends included; NaN fails isfinite.
    if (!std::isfinite(in.rampPoint) || in.rampPoint < 0 || in.rampPoint > 100) return kLMBadParameterErr;
    // Opacity likewise must be finite and within 0 to 1.
    if (!std::isfinite(in.opacity) || in.opacity < 0 || in.opacity > 1) return kLMBadParameterErr;
    // A stop holds a plain colour only: pattern, gradient and none are refused.
    if (in.color.kind == kLMPatternColor || in.color.kind == kLMGradientColor || in.color.kind == kLMNoneColor)
        return kLMBadParameterErr;
    out.ramp = in.rampPoint;
    // The midpoint is clamped rather than refused: 5 becomes 13, 50 stays 50, 90 becomes 87.
    out.mid = std::clamp(in.midPoint, 13.0, 87.0);
    out.opacity = in.opacity;
    // The colour is converted last, after out has been partly written; callers pass a local, so a
    // failure changes no stop.
    return fromColor(doc, in.color, out.color);
}

LMErr setNthGradientStop(LMGradientHandle gradient, int32_t n, const LMGradientStop* stop)
{
    LM_HOST_OPERATION("Gradient.SetNthGradientStop");
    auto r = gradientOf(gradient);
    if (!r.gradient || !stop || n < 0 || size_t(n) >= r.gradient->stops.size()) return kLMBadParameterErr;
    GradientStop s;
    if (LMErr e = stopOf(*r.doc, *stop, s)) return e;
    r.gradient->stops[size_t(n)] = s;
    return kLMNoErr;
}

LMErr insertGradientStop(LMGradientHandle gradient, const LMGradientStop* stop, int32_t* n)
{
    LM_HOST_OPERATION("Gradient.InsertGradientStop");
    auto r = gradientOf(gradient);
    if (!r.gradient || !stop) return kLMBadParameterErr;
    GradientStop s;
    if (LMErr e = stopOf(*r.doc, *stop, s)) return e;
    auto& stops = r.gradient->stops;
    // upper_bound finds the first stop with a greater ramp, so the new stop lands after any with
    // an equal ramp: in ramps [0, 50, 100] a new 50 goes to index 2. This relies on the stops
    // being sorted by ramp.
    auto it = std::upper_bound(stops.begin(), stops.end(), s.ramp,
                               [](double ramp, const GradientStop& x) { return ramp < x.ramp; });
    it = stops.insert(it, s);
    // n is optional and receives the index the stop was inserted at.
    if (n) *n = int32_t(it - stops.begin());
    return kLMNoErr;
}

LMErr deleteGradientStop(LMGradientHandle gradient, int32_t n)
{
    LM_HOST_OPERATION("Gradient.DeleteGradientStop");
    auto r = gradientOf(gradient);
    // A gradient keeps at least two stops: deleting from one with two is refused, whatever n is.
    if (!r.gradient || n < 0 || size_t(n) >= r.gradient->stops.size() || r.gradient->stops.size() <= 2)
        return kLMBadParameterErr;
    r.gradient->stops.erase(r.gradient->stops.begin() + n);
    return kLMNoErr;
}

// ---- patterns ----

struct PatternRef {
    Document* doc = nullptr;
    Pattern* pattern = nullptr;
};

PatternRef patternOf(LMPatternHandle h)
{
    PatternRef r;
    r.doc = frontOr(h);
    if (r.doc) r.pattern = r.doc->s.pattern(idOf(rawOf(h)));
    return r;
}

LMErr newPattern(LMPatternHandle* pattern)
{
    LM_HOST_OPERATION("Pattern.NewPattern");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    // addPattern is given an empty name, so the new pattern always takes a generated one.
    if (!pattern) return kLMBadParameterErr;
    *pattern = handleOf<LMPatternHandle>(*d, addPattern(d->s, ""));
    return kLMNoErr;
}

LMErr deletePattern(LMPatternHandle pattern)
{
    LM_HOST_OPERATION("Pattern.DeletePattern");
    auto r = patternOf(pattern);
    if (!r.pattern) return kLMBadParameterErr;
    // The id is copied because removeDefinition erases the pattern r.pattern points to.
    Id id = r.pattern->id;
    // Brushes drawing on the pattern go first, then its tile art, then its uses and swatches, and
    // last the pattern itself.
    std::erase_if(r.doc->s.brushes, [&](const PatternBrush& b) { return b.pattern == id; });
    // r.pattern->art is read while the pattern still exists, before removeDefinition erases it.
    r.doc->s.removeArt(r.pattern->art);
    removeDefinition(r.doc->s, &DocState::patterns, kLMPatternColor, id, Paint{});
    return kLMNoErr;
}

LMErr getPatternName(LMPatternHandle pattern, char* name, size_t size)
{
    LM_HOST_OPERATION("Pattern.GetName");
    auto r = patternOf(pattern);
    if (!r.pattern) return kLMBadParameterErr;
    return copyOut(r.pattern->name, name, size);
}

LMErr setPatternName(LMPatternHandle pattern, const char* name)
{
    LM_HOST_OPERATION("Pattern.SetName");
    auto r = patternOf(pattern);
    if (!r.pattern) return kLMBadParameterErr;
    return renameDefinition(r.doc->s, *r.pattern, &DocState::patternByName, name);
}

LMErr getPatternArt(LMPatternHandle pattern, LMArtHandle* art)
{
    LM_HOST_OPERATION("Pattern.GetArt");
    auto r = patternOf(pattern);
    if (!r.pattern || !art) return kLMBadParameterErr;
    *art = handleOf<LMArtHandle>(*r.doc, r.pattern->art);
    return kLMNoErr;
}

LMErr setPatternArt(LMPatternHandle pattern, LMArtHandle art)
{
    LM_HOST_OPERATION("Pattern.SetArt");
    auto r = patternOf(pattern);
    // The art handle must resolve to the pattern's own document.
    if (!r.pattern || frontOr(art) != r.doc) return kLMBadParameterErr;
    auto& s = r.doc->s;
    Id source = idOf(rawOf(art));
    // tile lists the tile group's subtree, used to keep the source from coming out of the tile
    // itself.
    auto tile = s.subtree(r.pattern->art);
    // The source must exist and lie outside the tile, so the tile is never filled from its own
    // contents.
    if (!s.art_(source) || std::find(tile.begin(), tile.end(), source) != tile.end()) return kLMBadParameterErr;
    // The tile keeps its own group; what it held before goes.
    for (Id child : s.children(r.pattern->art)) s.removeArt(child);
    // A top-level group hands its children to the tile rather than itself, so the tile gains no
    // extra level; any other art is passed to copyArt whole.
    if (s.art_(source)->type == kGroupArt && s.art_(source)->parent == 0) {
        for (Id child : s.children(source)) s.copyArt(child, r.pattern->art);
    } else {
        s.copyArt(source, r.pattern->art);
    }
    return kLMNoErr;
}

LMErr countPatterns(int32_t* count)
{
    LM_HOST_OPERATION("Pattern.CountPatterns");
    return countDefinitions(&DocState::patterns, count);
}

LMErr getNthPattern(int32_t n, LMPatternHandle* pattern)
{
    LM_HOST_OPERATION("Pattern.GetNthPattern");
    return nthDefinition(&DocState::patterns, n, pattern);
}

LMErr getPatternByName(const char* name, LMPatternHandle* pattern)
{
    LM_HOST_OPERATION("Pattern.GetPatternByName");
    return definitionByName(&DocState::patternByName, name, pattern);
}

// Positional initialisation: entries must follow the order of the suite's members, and members
// past the last entry are left null.
const LMSwatchListSuite kSwatchList = {countSwatches, getNthSwatch,  getSwatchByName, getSwatchByColor,
                                       insertNthSwatch, removeSwatch, getSwatchName,   setSwatchName,
                                       getSwatchColor,  setSwatchColor};
const LMSwatchGroupSuite kSwatchGroup = {countGroups,       getNthGroup,           newGroup,
                                         removeGroup,       getGroupName,           setGroupName,
                                         countSwatchesInGroup, getNthSwatchInGroup, insertNthSwatchInGroup,
                                         moveSwatch,        getGroupOfSwatch};
// A locked colour stays renamable through setCustomColorName, which does not look at the lock.
const LMCustomColorSuite kCustomColor = {newCustomColor,      deleteCustomColor,  getCustomColor,
                                         setCustomColor,      getCustomColorName, setCustomColorName,
                                         countCustomColors,   getNthCustomColor,  getCustomColorByName,
                                         isCustomColorLocked};
const LMGradientSuite kGradient = {newGradient,        deleteGradient,     getGradientName,    setGradientName,
                                   getGradientType,    setGradientType,    countGradients,     getNthGradient,
                                   getGradientByName,  countGradientStops, getNthGradientStop, setNthGradientStop,
                                   insertGradientStop, deleteGradientStop};
const LMPatternSuite kPattern = {newPattern,    deletePattern, getPatternName, setPatternName,   getPatternArt,
                                 setPatternArt, countPatterns, getNthPattern,  getPatternByName};

} // namespace

// Creates a pattern with a fresh id and an empty group art as its tile; an empty name is replaced
// by a generated one, while a given name is taken as it is, with no uniqueness check.
Id addPattern(DocState& s, const std::string& name)
{
    Pattern p;
    p.id = s.newId();
    p.name = name.empty() ? firstFreeName("Unnamed Pattern", [&](const std::string& n) { return s.patternByName(n); })
                          : name;
    Art group;
    // The tile group is pushed into the document's art with default fields apart from id and type.
    group.id = s.newId();
    group.type = kGroupArt;
    s.art.push_back(group);
    p.art = group.id;
    s.patterns.push_back(p);
    // The pattern's id is returned, not a handle.
    return p.id;
}

void registerSwatchServices(host::Host& host)
{
    auto& r = host.suites();
    // Each suite is registered once, at its current version.
    r.add(kLMSwatchListSuite, kLMSwatchListSuiteVersion, &kSwatchList);
    r.add(kLMSwatchGroupSuite, kLMSwatchGroupSuiteVersion, &kSwatchGroup);
    r.add(kLMCustomColorSuite, kLMCustomColorSuiteVersion, &kCustomColor);
    r.add(kLMGradientSuite, kLMGradientSuiteVersion, &kGradient);
    r.add(kLMPatternSuite, kLMPatternSuiteVersion, &kPattern);
}

} // namespace lumarch::doc
