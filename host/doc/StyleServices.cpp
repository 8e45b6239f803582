// Graphic styles and pattern brushes, path styles and the paint of the selection.
#include "doc/ArtColors.h"
#include "doc/DocumentServices.h"
#include "doc/Rules.h"
#include "doc/Services.h"

#include "lmsdk/LMArtSuite.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "lmsdk/LMPathStyleSuite.h"

#include <cmath>
#include <cstdlib>

namespace lumarch::doc {
namespace {

// ---- graphic styles and pattern brushes ----

LMErr countGraphicStyles(int32_t* count)
{
    LM_HOST_OPERATION("ArtStyle.CountGraphicStyles");
    // readFront is given the output pointer and a lambda that reads the front document; the count
    // is the size of its style list, narrowed to int32_t.
    return readFront(count, [](auto& d) { return int32_t(d.s.styles().size()); });
}

LMErr getGraphicStyleColors(int32_t n, LMColor* fill, LMColor* stroke)
{
    LM_HOST_OPERATION("ArtStyle.GetGraphicStyleColors");
    // Works on the front document only; with none open the call fails with kLMNoDocumentErr before
    // any parameter is looked at.
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    // n < 0 is tested first so that a negative index never reaches size_t(n), where -1 would turn
    // into the largest size_t; valid indexes run from 0 to size - 1.
    if (n < 0 || size_t(n) >= d->s.styles().size()) return kLMBadParameterErr;
    auto& style = d->s.styles()[size_t(n)];
    // Either output pointer may be null, and that side is then not reported.
    if (fill) *fill = toColor(*d, style.fill);
    if (stroke) *stroke = toColor(*d, style.stroke);
    return kLMNoErr;
}

LMErr countPatternBrushes(int32_t* count)
{
    LM_HOST_OPERATION("ArtStyle.CountPatternBrushes");
    return readFront(count, [](auto& d) { return int32_t(d.s.brushes().size()); });
}

LMErr getPatternBrushPattern(int32_t n, LMPatternHandle* pattern)
{
    LM_HOST_OPERATION("ArtStyle.GetPatternBrushPattern");
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    // Unlike the style colours, the output pointer is required here, and a null one fails together
    // with a bad index.
    if (!pattern || n < 0 || size_t(n) >= d->s.brushes().size()) return kLMBadParameterErr;
    *pattern = handleOf<LMPatternHandle>(*d, d->s.brushes()[size_t(n)].pattern);
    return kLMNoErr;
}

// ---- path styles ----

void styleOut(const Document& d, const PathStyle& in, LMPathStyle& out)
{
    // The paint flags are copied as they are, both colours go through toColor for this document,
    // and the model's strokeWeight is reported as strokeWidth.
    out.fillPaint = in.fillPaint;
    out.strokePaint = in.strokePaint;
    out.fill = toColor(d, in.fill);
    out.stroke = toColor(d, in.stroke);
    out.strokeWidth = in.strokeWeight;
}

LMErr styleIn(const Document& d, const LMPathStyle& in, PathStyle& out)
{
    // Writes into out as it goes, so a failure below leaves out half filled; both callers pass a
    // fresh local and drop it on error.
    out.fillPaint = in.fillPaint;
    out.strokePaint = in.strokePaint;
    out.strokeWeight = in.strokeWidth;
    if (LMErr e = fromColor(d, in.fill, out.fill)) return e;
    if (LMErr e = fromColor(d, in.stroke, out.stroke)) return e;
    // A true result from checkPathStyle means the converted style breaks a rule, which the caller
    // only sees as kLMBadParameterErr.
    return checkPathStyle(out) ? kLMBadParameterErr : kLMNoErr;
}

LMErr getPathStyle(LMArtHandle art, LMPathStyle* style)
{
    LM_HOST_OPERATION("PathStyle.GetPathStyle");
    auto r = lookup<Art>(art);
    // Only art of type kPathArt carries a path style; any other art, a stale handle or a null
    // style all give kLMBadParameterErr.
    if (!r || !style || r->type != kPathArt) return kLMBadParameterErr;
    styleOut(*r.doc, r->style, *style);
    return kLMNoErr;
}

LMErr setPathStyle(LMArtHandle art, const LMPathStyle* style)
{
    LM_HOST_OPERATION("PathStyle.SetPathStyle");
    auto r = lookup<Art>(art);
    if (!r || !style || r->type != kPathArt) return kLMBadParameterErr;
    PathStyle s;
    // The style is built in a local first, so a colour that fails to convert leaves the art's
    // style untouched.
    if (LMErr e = styleIn(*r.doc, *style, s)) return e;
    // The change goes through the document state rather than writing r->style directly.
    r.state().setPathStyle(r->id, s);
    return kLMNoErr;
}

LMErr getCurrentPathStyle(LMPathStyle* style)
{
    LM_HOST_OPERATION("PathStyle.GetCurrentPathStyle");
    return readFront(style, [](auto& d) {
        LMPathStyle out{};
        // The current path style is the style new art is given, which the document holds as
        // newArtStyle.
        styleOut(d, d.s.newArtStyle(), out);
        return out;
    });
}

LMErr getSelectedStrokeWidth(LMBool* anyPath, LMBool* differ, double* width)
{
    LM_HOST_OPERATION("PathStyle.GetSelectedStrokeWidth");
    // Outputs are checked before the document, so null pointers give kLMBadParameterErr even when
    // no document is open.
    if (!anyPath || !differ || !width) return kLMBadParameterErr;
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    // differ is true only when at least one path is selected and the weights share no common
    // value: two paths of 1 and 2 give anyPath true, differ true, width 0, and no selected path
    // gives false, false, 0.
    const auto weights = d->s.selectedStrokeWeights();
    *anyPath = weights.anyPath;
    *differ = weights.anyPath && !weights.common;
    *width = weights.common.value_or(0);
    return kLMNoErr;
}

LMErr setCurrentPathStyle(const LMPathStyle* style)
{
    LM_HOST_OPERATION("PathStyle.SetCurrentPathStyle");
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    // Here the document is checked before the style pointer, the other order from
    // getSelectedStrokeWidth.
    if (!style) return kLMBadParameterErr;
    PathStyle s;
    if (LMErr e = styleIn(*d, *style, s)) return e;
    d->s.setNewArtStyle(s);
    return kLMNoErr;
}

// ---- paint styles ----

LMErr getActiveSide(int32_t* side)
{
    LM_HOST_OPERATION("PaintStyle.GetActiveSide");
    return readFront(side, [](auto& d) { return d.s.activeSide(); });
}

LMErr setActiveSide(int32_t side)
{
    LM_HOST_OPERATION("PaintStyle.SetActiveSide");
    // checkSide's result stands as the refusal reason: null lets changeFront run the lambda,
    // anything else refuses the side without touching the document.
    return changeFront(checkSide(side), [side](auto& s) { s.setActiveSide(side); });
}

LMErr getCurrentPaint(int32_t side, LMColor* color, LMBool* mixed)
{
    LM_HOST_OPERATION("PaintStyle.GetCurrentPaint");
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    // color is required while mixed is optional; a side that checkSide refuses fails here too.
    if (!color || checkSide(side)) return kLMBadParameterErr;
    auto shown = d->s.currentPaint(side);
    *color = toColor(*d, shown.paint);
    if (mixed) *mixed = shown.mixed;
    return kLMNoErr;
}

LMErr applyColorToSelection(int32_t side, const LMColor* color)
{
    LM_HOST_OPERATION("PaintStyle.ApplyColorToSelection");
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    if (!color || checkSide(side)) return kLMBadParameterErr;
    Paint p;
    // The colour is converted before anything changes, so a colour the document cannot hold leaves
    // the selection as it was.
    if (LMErr e = fromColor(*d, *color, p)) return e;
    d->s.applyPaint(side, p);
    return kLMNoErr;
}

LMErr replaceColor(const LMColor* oldColor, const LMColor* newColor)
{
    LM_HOST_OPERATION("PaintStyle.ReplaceColor");
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    if (!oldColor || !newColor) return kLMBadParameterErr;
    Paint from, to;
    if (LMErr e = fromColor(*d, *oldColor, from)) return e;
    // Both colours must convert before replacePaint runs; if either fails, nothing is replaced.
    if (LMErr e = fromColor(*d, *newColor, to)) return e;
    d->s.replacePaint(from, to);
    return kLMNoErr;
}

LMErr getArtColors(int32_t options, LMColor** colors, int32_t* count)
{
    LM_HOST_OPERATION("PaintStyle.GetArtColors");
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    // options must be exactly one of the two walk values; any other value, combined flags
    // included, is refused.
    if (!colors || !count || (options != kLMWalkAllArt && options != kLMWalkSelectedArt)) return kLMBadParameterErr;
    // kLMWalkAllArt walks the layers, kLMWalkSelectedArt only the selection.
    auto scope = options == kLMWalkSelectedArt ? ArtScope::Selection : ArtScope::Layers;
    // handOutArtColors fills colors and count from the collected list; such arrays come back
    // through disposeArtColors, which releases them with std::free.
    return handOutArtColors(*d, artColors(d->s, scope, true, false), colors, count);
}

LMErr disposeArtColors(LMColor* colors)
{
    // Given back even when the call reports a failure: the caller cannot give it back again.
    std::free(colors);
    LM_HOST_OPERATION("PaintStyle.DisposeArtColors");
    return kLMNoErr;
}
}  // namespace

// Declared outside the anonymous namespace so other files can call it; none of the suite tables
// below lists it.
LMErr applyStrokeWeight(double weight)
{
    LM_HOST_OPERATION("PaintStyle.SetStrokeWidth");
    // NaN, both infinities and negative weights are refused; a weight of 0 is accepted.
    bool refused = !std::isfinite(weight) || weight < 0;
    // The string is the refusal reason handed to changeFront; null lets the lambda apply the
    // weight.
    return changeFront(refused ? "strokeWeight" : nullptr, [weight](auto& s) { s.applyStrokeWeight(weight); });
}

namespace {

// Designated initializers: any suite member not named here is left null.
const LMArtStyleSuite kArtStyle = {
    .CountGraphicStyles = countGraphicStyles,
    .GetGraphicStyleColors = getGraphicStyleColors,
    .CountPatternBrushes = countPatternBrushes,
    .GetPatternBrushPattern = getPatternBrushPattern,
};
const LMPathStyleSuite kPathStyle = {
    .GetPathStyle = getPathStyle,
    .SetPathStyle = setPathStyle,
    .GetCurrentPathStyle = getCurrentPathStyle,
    .SetCurrentPathStyle = setCurrentPathStyle,
    .GetSelectedStrokeWidth = getSelectedStrokeWidth,
};
const LMPaintStyleSuite kPaintStyle = {
    .GetActiveSide = getActiveSide,
    .SetActiveSide = setActiveSide,
    .GetCurrentPaint = getCurrentPaint,
    .ApplyColorToSelection = applyColorToSelection,
    .ReplaceColor = replaceColor,
    .GetArtColors = getArtColors,
    .DisposeArtColors = disposeArtColors,
};

}  // namespace

void registerStyleSuites(host::Host& host)
{
    auto& r = host.suites();
    r.add(kLMArtStyleSuite, kLMArtStyleSuiteVersion, &kArtStyle);
    r.add(kLMPathStyleSuite, kLMPathStyleSuiteVersion, &kPathStyle);
    // Version 5 is the first entries of the same table.
    r.add(kLMPaintStyleSuite, 5, &kPaintStyle);
    // Both registrations point at one static table, so either version number yields the same
    // functions; only the table's address is passed.
    r.add(kLMPaintStyleSuite, kLMPaintStyleSuiteVersion, &kPaintStyle);
}

}  // namespace lumarch::doc
