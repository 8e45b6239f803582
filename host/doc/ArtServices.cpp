// Art, layers, path and paint styles, graphic styles and dictionaries.
#include "doc/DocumentServices.h"
#include "doc/Services.h"

#include "lmsdk/LMArtSuite.h"
#include "lmsdk/LMDictionarySuite.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "lmsdk/LMPathStyleSuite.h"

#include <algorithm>
#include <cmath>

namespace lumarch::doc {
namespace {

struct ArtRef {
    Document* doc = nullptr;
    Art* art = nullptr;
};

ArtRef artOf(LMArtHandle h)
{
    ArtRef r;
    r.doc = frontOr(h);
    if (r.doc) r.art = r.doc->s.art_(idOf(rawOf(h)));
    return r;
}

LMArtHandle handle(Document& d, Id id) { return handleOf<LMArtHandle>(d, id); }

LMErr newArt(int32_t type, LMArtHandle parent, LMArtHandle* out)
{
    LM_HOST_OPERATION("Art.NewArt");
    auto* d = parent ? frontOr(parent) : model().front();
    if (!d) return parent ? kLMBadParameterErr : kLMNoDocumentErr;
    if (!out || (type != kGroupArt && type != kPathArt)) return kLMBadParameterErr;
    Id parentId = parent ? idOf(rawOf(parent)) : d->s.layers.front().group;
    auto* p = d->s.art_(parentId);
    if (!p || p->type != kGroupArt) return kLMBadParameterErr;
    Art a;
    a.id = d->s.newId();
    a.type = type;
    a.parent = parentId;
    if (type == kPathArt) {
        a.fillPaint = d->s.newArtFillPaint;
        a.strokePaint = d->s.newArtStrokePaint;
        a.fill = d->s.newArtFill;
        a.stroke = d->s.newArtStroke;
        a.strokeWeight = d->s.newArtStrokeWeight;
    }
    d->s.art.push_back(a);
    *out = handle(*d, a.id);
    return kLMNoErr;
}

bool isRoot(const DocState& s, Id id)
{
    for (auto& l : s.layers)
        if (l.group == id) return true;
    for (auto& p : s.patterns)
        if (p.art == id) return true;
    return false;
}

LMErr disposeArt(LMArtHandle art)
{
    LM_HOST_OPERATION("Art.DisposeArt");
    auto r = artOf(art);
    if (!r.art || isRoot(r.doc->s, r.art->id)) return kLMBadParameterErr;
    r.doc->s.removeArt(r.art->id);
    return kLMNoErr;
}

LMErr duplicateArt(LMArtHandle art, LMArtHandle parent, LMArtHandle* copy)
{
    LM_HOST_OPERATION("Art.DuplicateArt");
    auto r = artOf(art);
    auto p = artOf(parent);
    if (!r.art || !copy || (parent && (!p.art || p.doc != r.doc || p.art->type != kGroupArt)))
        return kLMBadParameterErr;
    Id target = parent ? p.art->id : r.doc->s.layers.front().group;
    auto sub = r.doc->s.subtree(r.art->id);
    if (std::find(sub.begin(), sub.end(), target) != sub.end()) return kLMBadParameterErr;
    *copy = handle(*r.doc, r.doc->s.copyArt(r.art->id, target));
    return kLMNoErr;
}

LMErr getArtType(LMArtHandle art, int32_t* type)
{
    LM_HOST_OPERATION("Art.GetArtType");
    auto r = artOf(art);
    if (!r.art || !type) return kLMBadParameterErr;
    *type = r.art->type;
    return kLMNoErr;
}

LMErr getArtParent(LMArtHandle art, LMArtHandle* parent)
{
    LM_HOST_OPERATION("Art.GetArtParent");
    auto r = artOf(art);
    if (!r.art || !parent) return kLMBadParameterErr;
    *parent = handle(*r.doc, r.art->parent);
    return kLMNoErr;
}

LMErr getArtFirstChild(LMArtHandle art, LMArtHandle* child)
{
    LM_HOST_OPERATION("Art.GetArtFirstChild");
    auto r = artOf(art);
    if (!r.art || !child) return kLMBadParameterErr;
    auto kids = r.doc->s.children(r.art->id);
    *child = kids.empty() ? nullptr : handle(*r.doc, kids.front());
    return kLMNoErr;
}

LMErr getArtSibling(LMArtHandle art, LMArtHandle* sibling)
{
    LM_HOST_OPERATION("Art.GetArtSibling");
    auto r = artOf(art);
    if (!r.art || !sibling) return kLMBadParameterErr;
    *sibling = nullptr;
    auto kids = r.doc->s.children(r.art->parent);
    auto it = std::find(kids.begin(), kids.end(), r.art->id);
    if (it != kids.end() && ++it != kids.end()) *sibling = handle(*r.doc, *it);
    return kLMNoErr;
}

// A group's bounds are the union of what it holds.
bool boundsOf(const DocState& s, Id id, double out[4])
{
    auto& st = const_cast<DocState&>(s);
    Art* a = st.art_(id);
    if (!a) return false;
    if (a->type == kPathArt) {
        std::copy(a->bounds, a->bounds + 4, out);
        return true;
    }
    bool any = false;
    for (Id c : s.children(id)) {
        double b[4];
        if (!boundsOf(s, c, b)) continue;
        if (!any) std::copy(b, b + 4, out);
        else {
            out[0] = std::min(out[0], b[0]), out[1] = std::min(out[1], b[1]);
            out[2] = std::max(out[2], b[2]), out[3] = std::max(out[3], b[3]);
        }
        any = true;
    }
    if (!any) std::fill(out, out + 4, 0.0);
    return true;
}

LMErr getArtBounds(LMArtHandle art, LMRect* bounds)
{
    LM_HOST_OPERATION("Art.GetArtBounds");
    auto r = artOf(art);
    if (!r.art || !bounds) return kLMBadParameterErr;
    double b[4];
    boundsOf(r.doc->s, r.art->id, b);
    *bounds = LMRect{b[0], b[1], b[2], b[3]};
    return kLMNoErr;
}

LMErr setPathShape(LMArtHandle art, int32_t shape, const LMRect* bounds)
{
    LM_HOST_OPERATION("Art.SetPathShape");
    auto r = artOf(art);
    if (!r.art || !bounds || r.art->type != kPathArt || (shape != kRectShape && shape != kEllipseShape))
        return kLMBadParameterErr;
    double b[4] = {bounds->left, bounds->top, bounds->right, bounds->bottom};
    for (double v : b)
        if (!std::isfinite(v)) return kLMBadParameterErr;
    r.art->shape = shape;
    std::copy(b, b + 4, r.art->bounds);
    return kLMNoErr;
}

LMErr getPathShape(LMArtHandle art, int32_t* shape)
{
    LM_HOST_OPERATION("Art.GetPathShape");
    auto r = artOf(art);
    if (!r.art || !shape) return kLMBadParameterErr;
    *shape = r.art->shape;
    return kLMNoErr;
}

LMErr getArtUserAttr(LMArtHandle art, int32_t mask, int32_t* attributes)
{
    LM_HOST_OPERATION("Art.GetArtUserAttr");
    auto r = artOf(art);
    if (!r.art || !attributes) return kLMBadParameterErr;
    *attributes = r.art->attrs & mask;
    return kLMNoErr;
}

LMErr setArtUserAttr(LMArtHandle art, int32_t mask, int32_t attributes)
{
    LM_HOST_OPERATION("Art.SetArtUserAttr");
    auto r = artOf(art);
    if (!r.art) return kLMBadParameterErr;
    r.art->attrs = (r.art->attrs & ~mask) | (attributes & mask);
    return kLMNoErr;
}

LMErr getArtDictionary(LMArtHandle art, LMDictionaryRef* dict)
{
    LM_HOST_OPERATION("Art.GetDictionary");
    auto r = artOf(art);
    if (!r.art || !dict) return kLMBadParameterErr;
    *dict = reinterpret_cast<LMDictionaryRef>(art);
    return kLMNoErr;
}

LMErr countLayers(int32_t* count)
{
    LM_HOST_OPERATION("Art.CountLayers");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!count) return kLMBadParameterErr;
    *count = int32_t(d->s.layers.size());
    return kLMNoErr;
}

LMErr getNthLayer(int32_t n, LMLayerHandle* layer)
{
    LM_HOST_OPERATION("Art.GetNthLayer");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!layer || n < 0 || size_t(n) >= d->s.layers.size()) return kLMBadParameterErr;
    *layer = handleOf<LMLayerHandle>(*d, d->s.layers[size_t(n)].id);
    return kLMNoErr;
}

Layer* layerOf(LMLayerHandle h, Document** doc)
{
    *doc = frontOr(h);
    return *doc ? (*doc)->s.layer(idOf(rawOf(h))) : nullptr;
}

LMErr getLayerName(LMLayerHandle layer, char* name, size_t size)
{
    LM_HOST_OPERATION("Art.GetLayerName");
    Document* d = nullptr;
    auto* l = layerOf(layer, &d);
    if (!l) return kLMBadParameterErr;
    return copyOut(l->name, name, size);
}

LMErr getFirstArtOfLayer(LMLayerHandle layer, LMArtHandle* art)
{
    LM_HOST_OPERATION("Art.GetFirstArtOfLayer");
    Document* d = nullptr;
    auto* l = layerOf(layer, &d);
    if (!l || !art) return kLMBadParameterErr;
    *art = handle(*d, l->group);
    return kLMNoErr;
}

// Selected art of the layers, outermost selected objects only.
std::vector<Id> selectedArt(const DocState& s)
{
    std::vector<Id> out;
    for (auto& a : s.art) {
        if (!(a.attrs & kLMArtIsSelected) || !s.inLayer(a.id) || isRoot(s, a.id)) continue;
        bool inner = false;
        for (Id p = a.parent; p; p = const_cast<DocState&>(s).art_(p)->parent)
            if (const_cast<DocState&>(s).art_(p)->attrs & kLMArtIsSelected) inner = true;
        if (!inner) out.push_back(a.id);
    }
    return out;
}

LMErr getSelectedArt(LMArtHandle** art, int32_t* count)
{
    LM_HOST_OPERATION("Art.GetSelectedArt");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!art || !count) return kLMBadParameterErr;
    auto ids = selectedArt(d->s);
    *art = nullptr;
    *count = int32_t(ids.size());
    if (ids.empty()) return kLMNoErr;
    auto* block = static_cast<LMArtHandle*>(host::Host::instance().blocks().allocate(ids.size() * sizeof(LMArtHandle),
                                                                                     "selected art"));
    if (!block) return kLMOutOfMemoryErr;
    for (size_t i = 0; i < ids.size(); ++i) block[i] = handle(*d, ids[i]);
    *art = block;
    return kLMNoErr;
}

LMErr disposeArtList(LMArtHandle* art)
{
    if (art) host::Host::instance().blocks().free(art);
    return kLMNoErr;
}

LMErr selectAllArt(LMBool select)
{
    LM_HOST_OPERATION("Art.SelectAllArt");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    for (auto& a : d->s.art)
        if (d->s.inLayer(a.id) && !isRoot(d->s, a.id))
            a.attrs = select ? (a.attrs | kLMArtIsSelected) : (a.attrs & ~kLMArtIsSelected);
    return kLMNoErr;
}

// ---- graphic styles and pattern brushes ----

LMErr countGraphicStyles(int32_t* count)
{
    LM_HOST_OPERATION("ArtStyle.CountGraphicStyles");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!count) return kLMBadParameterErr;
    *count = int32_t(d->s.styles.size());
    return kLMNoErr;
}

LMErr getGraphicStyleColors(int32_t n, LMColor* fill, LMColor* stroke)
{
    LM_HOST_OPERATION("ArtStyle.GetGraphicStyleColors");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (n < 0 || size_t(n) >= d->s.styles.size()) return kLMBadParameterErr;
    if (fill) *fill = toColor(*d, d->s.styles[size_t(n)].fill);
    if (stroke) *stroke = toColor(*d, d->s.styles[size_t(n)].stroke);
    return kLMNoErr;
}

LMErr countPatternBrushes(int32_t* count)
{
    LM_HOST_OPERATION("ArtStyle.CountPatternBrushes");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!count) return kLMBadParameterErr;
    *count = int32_t(d->s.brushes.size());
    return kLMNoErr;
}

LMErr getPatternBrushPattern(int32_t n, LMPatternHandle* pattern)
{
    LM_HOST_OPERATION("ArtStyle.GetPatternBrushPattern");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!pattern || n < 0 || size_t(n) >= d->s.brushes.size()) return kLMBadParameterErr;
    *pattern = handleOf<LMPatternHandle>(*d, d->s.brushes[size_t(n)].pattern);
    return kLMNoErr;
}

// ---- path styles ----

LMErr getPathStyle(LMArtHandle art, LMPathStyle* style)
{
    LM_HOST_OPERATION("PathStyle.GetPathStyle");
    auto r = artOf(art);
    if (!r.art || !style || r.art->type != kPathArt) return kLMBadParameterErr;
    style->fillPaint = r.art->fillPaint;
    style->strokePaint = r.art->strokePaint;
    style->fill = toColor(*r.doc, r.art->fill);
    style->stroke = toColor(*r.doc, r.art->stroke);
    style->strokeWidth = r.art->strokeWeight;
    return kLMNoErr;
}

LMErr readStyle(const Document& d, const LMPathStyle& in, Paint& fill, Paint& stroke)
{
    if (!std::isfinite(in.strokeWidth) || in.strokeWidth < 0) return kLMBadParameterErr;
    if (LMErr e = fromColor(d, in.fill, fill)) return e;
    return fromColor(d, in.stroke, stroke);
}

LMErr setPathStyle(LMArtHandle art, const LMPathStyle* style)
{
    LM_HOST_OPERATION("PathStyle.SetPathStyle");
    auto r = artOf(art);
    if (!r.art || !style || r.art->type != kPathArt) return kLMBadParameterErr;
    Paint fill, stroke;
    if (LMErr e = readStyle(*r.doc, *style, fill, stroke)) return e;
    r.art->fillPaint = style->fillPaint, r.art->strokePaint = style->strokePaint;
    r.art->fill = fill, r.art->stroke = stroke;
    r.art->strokeWeight = style->strokeWidth;
    return kLMNoErr;
}

LMErr getCurrentPathStyle(LMPathStyle* style)
{
    LM_HOST_OPERATION("PathStyle.GetCurrentPathStyle");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!style) return kLMBadParameterErr;
    style->fillPaint = d->s.newArtFillPaint;
    style->strokePaint = d->s.newArtStrokePaint;
    style->fill = toColor(*d, d->s.newArtFill);
    style->stroke = toColor(*d, d->s.newArtStroke);
    style->strokeWidth = d->s.newArtStrokeWeight;
    return kLMNoErr;
}

LMErr setCurrentPathStyle(const LMPathStyle* style)
{
    LM_HOST_OPERATION("PathStyle.SetCurrentPathStyle");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!style) return kLMBadParameterErr;
    Paint fill, stroke;
    if (LMErr e = readStyle(*d, *style, fill, stroke)) return e;
    d->s.newArtFillPaint = style->fillPaint, d->s.newArtStrokePaint = style->strokePaint;
    d->s.newArtFill = fill, d->s.newArtStroke = stroke;
    d->s.newArtStrokeWeight = style->strokeWidth;
    return kLMNoErr;
}

// ---- paint styles ----

std::vector<Art*> selectedPaths(DocState& s)
{
    std::vector<Art*> out;
    for (Id id : selectedArt(s))
        for (Id inner : s.subtree(id))
            if (auto* a = s.art_(inner); a && a->type == kPathArt) out.push_back(a);
    return out;
}

LMErr getActiveSide(int32_t* side)
{
    LM_HOST_OPERATION("PaintStyle.GetActiveSide");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!side) return kLMBadParameterErr;
    *side = d->s.activeSide;
    return kLMNoErr;
}

LMErr setActiveSide(int32_t side)
{
    LM_HOST_OPERATION("PaintStyle.SetActiveSide");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (side != kLMFillSide && side != kLMStrokeSide) return kLMBadParameterErr;
    d->s.activeSide = side;
    return kLMNoErr;
}

LMErr getCurrentPaint(int32_t side, LMColor* color, LMBool* mixed)
{
    LM_HOST_OPERATION("PaintStyle.GetCurrentPaint");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!color || (side != kLMFillSide && side != kLMStrokeSide)) return kLMBadParameterErr;
    auto paths = selectedPaths(d->s);
    auto paintOf = [&](const Art& a) {
        bool on = side == kLMFillSide ? a.fillPaint : a.strokePaint;
        return on ? (side == kLMFillSide ? a.fill : a.stroke) : Paint{};
    };
    Paint p = side == kLMFillSide ? (d->s.newArtFillPaint ? d->s.newArtFill : Paint{})
                                  : (d->s.newArtStrokePaint ? d->s.newArtStroke : Paint{});
    bool differ = false;
    if (!paths.empty()) {
        p = paintOf(*paths.front());
        for (auto* a : paths) differ |= !(paintOf(*a) == p);
    }
    *color = toColor(*d, p);
    if (mixed) *mixed = differ;
    return kLMNoErr;
}

LMErr applyColorToSelection(int32_t side, const LMColor* color)
{
    LM_HOST_OPERATION("PaintStyle.ApplyColorToSelection");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!color || (side != kLMFillSide && side != kLMStrokeSide)) return kLMBadParameterErr;
    Paint p;
    if (LMErr e = fromColor(*d, *color, p)) return e;
    bool on = p.kind != kLMNoneColor;
    for (auto* a : selectedPaths(d->s)) {
        (side == kLMFillSide ? a->fill : a->stroke) = p;
        (side == kLMFillSide ? a->fillPaint : a->strokePaint) = on;
    }
    (side == kLMFillSide ? d->s.newArtFill : d->s.newArtStroke) = p;
    (side == kLMFillSide ? d->s.newArtFillPaint : d->s.newArtStrokePaint) = on;
    return kLMNoErr;
}

LMErr replaceColor(const LMColor* oldColor, const LMColor* newColor)
{
    LM_HOST_OPERATION("PaintStyle.ReplaceColor");
    auto* d = model().front();
    if (!d) return kLMNoDocumentErr;
    if (!oldColor || !newColor) return kLMBadParameterErr;
    Paint from, to;
    if (LMErr e = fromColor(*d, *oldColor, from)) return e;
    if (LMErr e = fromColor(*d, *newColor, to)) return e;
    for (auto& a : d->s.art) {
        if (a.fillPaint && a.fill == from) a.fill = to;
        if (a.strokePaint && a.stroke == from) a.stroke = to;
    }
    return kLMNoErr;
}

// ---- dictionaries: of a document (object number 0) or of an art object ----

Dictionary* dictOf(LMDictionaryRef ref)
{
    uint64_t raw = rawOf(ref);
    auto* d = docOf(raw);
    if (!d) return nullptr;
    if (idOf(raw) == 0) return &d->s.dict;
    auto* a = d->s.art_(idOf(raw));
    return a ? &a->dict : nullptr;
}

template <class T> LMErr getEntry(LMDictionaryRef ref, const char* key, T* value)
{
    auto* dict = dictOf(ref);
    if (!dict || !key || !value) return kLMBadParameterErr;
    auto it = dict->find(key);
    if (it == dict->end()) return kLMNotFoundErr;
    if (!std::holds_alternative<T>(it->second)) return kLMBadParameterErr;
    *value = std::get<T>(it->second);
    return kLMNoErr;
}

template <class T> LMErr setEntry(LMDictionaryRef ref, const char* key, T value)
{
    auto* dict = dictOf(ref);
    if (!dict || !key) return kLMBadParameterErr;
    (*dict)[key] = DictValue(std::move(value));
    return kLMNoErr;
}

LMErr isKnown(LMDictionaryRef ref, const char* key, LMBool* known)
{
    LM_HOST_OPERATION("Dictionary.IsKnown");
    auto* dict = dictOf(ref);
    if (!dict || !key || !known) return kLMBadParameterErr;
    *known = dict->count(key) != 0;
    return kLMNoErr;
}

LMErr getBoolean(LMDictionaryRef ref, const char* key, LMBool* value)
{
    LM_HOST_OPERATION("Dictionary.GetBooleanEntry");
    bool b = false;
    LMErr e = getEntry(ref, key, &b);
    if (!e && value) *value = b;
    return value ? e : kLMBadParameterErr;
}

LMErr setBoolean(LMDictionaryRef ref, const char* key, LMBool value)
{
    LM_HOST_OPERATION("Dictionary.SetBooleanEntry");
    return setEntry(ref, key, bool(value));
}

LMErr getInteger(LMDictionaryRef ref, const char* key, int32_t* value)
{
    LM_HOST_OPERATION("Dictionary.GetIntegerEntry");
    return getEntry(ref, key, value);
}

LMErr setInteger(LMDictionaryRef ref, const char* key, int32_t value)
{
    LM_HOST_OPERATION("Dictionary.SetIntegerEntry");
    return setEntry(ref, key, value);
}

LMErr getReal(LMDictionaryRef ref, const char* key, double* value)
{
    LM_HOST_OPERATION("Dictionary.GetRealEntry");
    return getEntry(ref, key, value);
}

LMErr setReal(LMDictionaryRef ref, const char* key, double value)
{
    LM_HOST_OPERATION("Dictionary.SetRealEntry");
    if (!std::isfinite(value)) return kLMBadParameterErr;
    return setEntry(ref, key, value);
}

LMErr getString(LMDictionaryRef ref, const char* key, char* value, size_t size)
{
    LM_HOST_OPERATION("Dictionary.GetStringEntry");
    std::string s;
    if (LMErr e = getEntry(ref, key, &s)) return e;
    return copyOut(s, value, size);
}

LMErr setString(LMDictionaryRef ref, const char* key, const char* value)
{
    LM_HOST_OPERATION("Dictionary.SetStringEntry");
    if (!value) return kLMBadParameterErr;
    return setEntry(ref, key, std::string(value));
}

LMErr deleteEntry(LMDictionaryRef ref, const char* key)
{
    LM_HOST_OPERATION("Dictionary.DeleteEntry");
    auto* dict = dictOf(ref);
    if (!dict || !key) return kLMBadParameterErr;
    return dict->erase(key) ? kLMNoErr : kLMNotFoundErr;
}

LMErr countEntries(LMDictionaryRef ref, int32_t* count)
{
    LM_HOST_OPERATION("Dictionary.CountEntries");
    auto* dict = dictOf(ref);
    if (!dict || !count) return kLMBadParameterErr;
    *count = int32_t(dict->size());
    return kLMNoErr;
}

const LMArtSuite kArt = {newArt,          disposeArt,       duplicateArt,   getArtType,         getArtParent,
                         getArtFirstChild, getArtSibling,   getArtBounds,   setPathShape,       getPathShape,
                         getArtUserAttr,  setArtUserAttr,   getArtDictionary, countLayers,      getNthLayer,
                         getLayerName,    getFirstArtOfLayer, getSelectedArt, disposeArtList,   selectAllArt};
const LMArtStyleSuite kArtStyle = {countGraphicStyles, getGraphicStyleColors, countPatternBrushes,
                                   getPatternBrushPattern};
const LMPathStyleSuite kPathStyle = {getPathStyle, setPathStyle, getCurrentPathStyle, setCurrentPathStyle};
const LMPaintStyleSuite kPaintStyle = {getActiveSide, setActiveSide, getCurrentPaint, applyColorToSelection,
                                       replaceColor};
const LMDictionarySuite kDictionary = {isKnown,   getBoolean, setBoolean, getInteger,  setInteger,  getReal,
                                       setReal,   getString,  setString,  deleteEntry, countEntries};

} // namespace

void registerArtServices(host::Host& host)
{
    auto& r = host.suites();
    r.add(kLMArtSuite, kLMArtSuiteVersion, &kArt);
    r.add(kLMArtStyleSuite, kLMArtStyleSuiteVersion, &kArtStyle);
    r.add(kLMPathStyleSuite, kLMPathStyleSuiteVersion, &kPathStyle);
    r.add(kLMPaintStyleSuite, kLMPaintStyleSuiteVersion, &kPaintStyle);
    r.add(kLMDictionarySuite, kLMDictionarySuiteVersion, &kDictionary);
}

} // namespace lumarch::doc
