// The art suite: art objects, their tree, layers and the selection.
#include "doc/ArtGeometry.h"
#include "doc/Rules.h"
#include "doc/Services.h"

#include "lmsdk/LMArtSuite.h"

#include <algorithm>

namespace lumarch::doc {
namespace {

LMArtHandle handle(const Document& d, Id id) { return handleOf<LMArtHandle>(d, id); }

LMErr newArt(int32_t type, LMArtHandle parent, LMArtHandle* out)
{
    LM_HOST_OPERATION("Art.NewArt");
    // Without a parent, the new art goes into the front document's first layer group. A given
    // parent picks the document instead, so the art can go into any open document.
    Document* d = workspace().model.front();
    Id parentId = d ? d->s.layers().front().group : 0;
    if (parent) {
        auto p = lookup<Art>(parent);
        if (!p) return kLMBadParameterErr;
        d = p.doc;
        parentId = p->id;
    }
    // With no front document and no parent, this answers kLMNoDocumentErr before the type is
    // checked.
    if (!d) return kLMNoDocumentErr;
    if (!out || (type != kGroupArt && type != kPathArt)) return kLMBadParameterErr;
    // Only groups take new children, so a parent handle naming a path is refused here.
    if (d->s.find<Art>(parentId)->type != kGroupArt) return kLMBadParameterErr;
    Art a;
    a.type = type;
    a.parent = parentId;
    // Only paths get a fresh art style.
    if (type == kPathArt) a.style = d->s.newArtStyle();
    *out = handle(*d, d->s.addArt(a));
    return kLMNoErr;
}

LMErr disposeArt(LMArtHandle art)
{
    LM_HOST_OPERATION("Art.DisposeArt");
    auto r = lookup<Art>(art);
    // The document's root art cannot be disposed.
    if (!r || r.state().isRoot(r->id)) return kLMBadParameterErr;
    // The parts of a plug-in group go only with it.
    const Art* parent = r.state().find<Art>(r->parent);
    if (parent && hasParts(*parent)) return kLMBadParameterErr;
    r.state().removeArt(r->id);
    return kLMNoErr;
}

LMErr duplicateArt(LMArtHandle art, LMArtHandle parent, LMArtHandle* copy)
{
    LM_HOST_OPERATION("Art.DuplicateArt");
    auto r = lookup<Art>(art);
    auto p = lookup<Art>(parent);
    // A given parent must be a group in the same document; a null parent puts the copy in the
    // first layer's group.
    if (!r || !copy || (parent && (!p || p.doc != r.doc || p->type != kGroupArt))) return kLMBadParameterErr;
    Id target = parent ? p->id : r.state().layers().front().group;
    auto inside = r.state().subtree(r->id);
    // Copying art into itself or into any of its descendants is refused, since the copy would land
    // inside what it copies.
    if (std::find(inside.begin(), inside.end(), target) != inside.end()) return kLMBadParameterErr;
    *copy = handle(*r.doc, r.state().copyArt(r->id, target));
    return kLMNoErr;
}

LMErr getArtType(LMArtHandle art, int32_t* type)
{
    LM_HOST_OPERATION("Art.GetArtType");
    return readItem<Art>(art, type, [](auto& r) { return r->type; });
}

LMErr getArtParent(LMArtHandle art, LMArtHandle* parent)
{
    LM_HOST_OPERATION("Art.GetArtParent");
    return readItem<Art>(art, parent, [](auto& r) { return handle(*r.doc, r->parent); });
}

LMErr getArtFirstChild(LMArtHandle art, LMArtHandle* child)
{
    LM_HOST_OPERATION("Art.GetArtFirstChild");
    return readItem<Art>(art, child,
                         [](auto& r) { return r->children.empty() ? nullptr : handle(*r.doc, r->children.front()); });
}

LMErr getArtSibling(LMArtHandle art, LMArtHandle* sibling)
{
    LM_HOST_OPERATION("Art.GetArtSibling");
    auto r = lookup<Art>(art);
    if (!r || !sibling) return kLMBadParameterErr;
    *sibling = nullptr;
    // The sibling is found by its position in the parent's child list, which takes a linear search
    // on each call; the last child answers null with no error.
    auto& kids = r.state().children(r->parent);
    auto it = std::find(kids.begin(), kids.end(), r->id);
    if (it != kids.end() && ++it != kids.end()) *sibling = handle(*r.doc, *it);
    return kLMNoErr;
}

LMErr getArtBounds(LMArtHandle art, LMRect* bounds)
{
    LM_HOST_OPERATION("Art.GetArtBounds");
    return readItem<Art>(art, bounds, [](auto& r) {
        double b[4];
        // The bounds come from artBounds, so a repeat answers its source's bounds through its
        // matrix and an empty group answers zeros.
        artBounds(r.state(), r->id, b);
        return LMRect{b[0], b[1], b[2], b[3]};
    });
}

LMErr setPathShape(LMArtHandle art, int32_t shape, const LMRect* bounds)
{
    LM_HOST_OPERATION("Art.SetPathShape");
    auto r = lookup<Art>(art);
    if (!r || !bounds || r->type != kPathArt || (shape != kRectShape && shape != kEllipseShape))
        return kLMBadParameterErr;
    double b[4] = {bounds->left, bounds->top, bounds->right, bounds->bottom};
    if (checkBounds(b)) return kLMBadParameterErr;
    r.state().setShape(r->id, shape, b);
    return kLMNoErr;
}

LMErr getPathShape(LMArtHandle art, int32_t* shape)
{
    LM_HOST_OPERATION("Art.GetPathShape");
    return readItem<Art>(art, shape, [](auto& r) { return r->shape; });
}

LMErr getArtUserAttr(LMArtHandle art, int32_t mask, int32_t* attributes)
{
    LM_HOST_OPERATION("Art.GetArtUserAttr");
    // Only the bits in mask come back; every other bit reads as 0.
    return readItem<Art>(art, attributes, [mask](auto& r) { return r->attrs & mask; });
}

LMErr setArtUserAttr(LMArtHandle art, int32_t mask, int32_t attributes)
{
    LM_HOST_OPERATION("Art.SetArtUserAttr");
    return changeItem<Art>(art, nullptr, [=](auto& s, Id id) { s.setAttrs(id, mask, attributes); });
}

LMErr getArtDictionary(LMArtHandle art, LMDictionaryRef* dict)
{
    LM_HOST_OPERATION("Art.GetDictionary");
    // The dictionary reference is the art handle itself, cast.
    return readItem<Art>(art, dict, [art](auto&) { return reinterpret_cast<LMDictionaryRef>(art); });
}

LMErr countLayers(int32_t* count)
{
    LM_HOST_OPERATION("Art.CountLayers");
    return readFront(count, [](auto& d) { return int32_t(d.s.layers().size()); });
}

LMErr getNthLayer(int32_t n, LMLayerHandle* layer)
{
    LM_HOST_OPERATION("Art.GetNthLayer");
    return nthOfFront(
        n, layer, [](auto& s) -> auto& { return s.layers(); });
}

LMErr getLayerName(LMLayerHandle layer, char* name, size_t size)
{
    LM_HOST_OPERATION("Art.GetLayerName");
    return readName<Layer>(layer, name, size);
}

LMErr getFirstArtOfLayer(LMLayerHandle layer, LMArtHandle* art)
{
    LM_HOST_OPERATION("Art.GetFirstArtOfLayer");
    return readItem<Layer>(layer, art, [](auto& r) { return handle(*r.doc, r->group); });
}

LMErr getSelectedArt(LMArtHandle** art, int32_t* count)
{
    LM_HOST_OPERATION("Art.GetSelectedArt");
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    if (!art || !count) return kLMBadParameterErr;
    auto ids = d->s.selectedArt();
    *art = nullptr;
    *count = int32_t(ids.size());
    if (ids.empty()) return kLMNoErr;
    // The list comes from the host's block allocator and is released with DisposeArtList. An empty
    // selection answers null with a count of 0 and allocates nothing.
    auto* block = static_cast<LMArtHandle*>(
        host::Host::instance().blocks().allocate(ids.size() * sizeof(LMArtHandle), "selected art"));
    if (!block) return kLMOutOfMemoryErr;
    for (size_t i = 0; i < ids.size(); ++i) block[i] = handle(*d, ids[i]);
    *art = block;
    return kLMNoErr;
}

LMErr disposeArtList(LMArtHandle* art)
{
    // A null list is accepted and ignored, matching the null that GetSelectedArt answers for an
    // empty selection.
    if (art) host::Host::instance().blocks().free(art);
    return kLMNoErr;
}

LMErr selectAllArt(LMBool select)
{
    LM_HOST_OPERATION("Art.SelectAllArt");
    // Any non-zero value counts as selecting.
    return changeFront(nullptr, [select](auto& s) { s.selectAll(select != 0); });
}

LMErr getArtOpacity(LMArtHandle art, double* opacity)
{
    LM_HOST_OPERATION("Art.GetArtOpacity");
    return readItem<Art>(art, opacity, [](auto& r) { return r->opacity; });
}

LMErr setArtOpacity(LMArtHandle art, double opacity)
{
    LM_HOST_OPERATION("Art.SetArtOpacity");
    bool ok = opacity >= 0 && opacity <= 1;
    // An opacity outside 0..1, NaN included since both comparisons fail, passes the reason
    // "opacity" to changeItem instead of null.
    return changeItem<Art>(art, ok ? nullptr : "opacity", [=](auto& s, Id id) { s.setOpacity(id, opacity); });
}

LMErr transformArt(LMArtHandle art, const LMArtMatrix* m)
{
    LM_HOST_OPERATION("Art.TransformArt");
    if (!m) return kLMBadParameterErr;
    const double v[6] = {m->a, m->b, m->c, m->d, m->tx, m->ty};
    // Only matrices with b and c at 0 are accepted. The scales and the offsets are each checked as
    // a pair with checkBounds.
    bool ok = m->b == 0 && m->c == 0 && !checkBounds(v) && !checkBounds(v + 2);
    return changeItem<Art>(art, ok ? nullptr : "matrix", [&](auto& s, Id id) { s.transformArt(id, v); });
}

const LMArtSuite kArt = {
    .NewArt = newArt,
    .DisposeArt = disposeArt,
    .DuplicateArt = duplicateArt,
    .GetArtType = getArtType,
    .GetArtParent = getArtParent,
    .GetArtFirstChild = getArtFirstChild,
    .GetArtSibling = getArtSibling,
    .GetArtBounds = getArtBounds,
    .SetPathShape = setPathShape,
    .GetPathShape = getPathShape,
    .GetArtUserAttr = getArtUserAttr,
    .SetArtUserAttr = setArtUserAttr,
    .GetDictionary = getArtDictionary,
    .CountLayers = countLayers,
    .GetNthLayer = getNthLayer,
    .GetLayerName = getLayerName,
    .GetFirstArtOfLayer = getFirstArtOfLayer,
    .GetSelectedArt = getSelectedArt,
    .DisposeArtList = disposeArtList,
    .SelectAllArt = selectAllArt,
    .GetArtOpacity = getArtOpacity,
    .SetArtOpacity = setArtOpacity,
    .TransformArt = transformArt,
};

}  // namespace

// The suite table is a static object, so the pointer handed to the suites lasts for the whole
// program.
void registerArtSuite(host::Host& host) { host.suites().add(kLMArtSuite, kLMArtSuiteVersion, &kArt); }

}  // namespace lumarch::doc
