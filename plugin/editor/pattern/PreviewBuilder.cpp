/*
 * Rebuilds a pattern edit's preview inside its plugin group. MeasureEditArt takes the union bounds
 * of the edit art without the backing tile. BuildPreview empties the result art, computes the
 * tiling steps and copy layout from those bounds and the settings, and adds one repeat of the edit
 * art per copy. It marks each copy, dims the moved ones when asked, and finally marks the plugin
 * art changed.
 */
#include "editor/pattern/PreviewBuilder.h"

#include "editor/pattern/PatternKeys.h"
#include "editor/pattern/PatternSuites.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"

#include <algorithm>

namespace lm {

LMErr MeasureEditArt(LMArtHandle editArt, LMArtHandle backing, LMRect* bounds, bool* empty)
{
    // Rectangles are y-up, with top the larger y, so the union takes the max of top and the min of
    // bottom.
    if (!editArt || !bounds || !empty) return kLMBadParameterErr;
    *bounds = LMRect{0, 0, 0, 0};
    *empty = true;
    LMArtHandle child = nullptr;
    if (LMErr e = sArt->GetArtFirstChild(editArt, &child)) return e;
    for (; child;) {
        if (child != backing) {
            LMRect b{};
            if (LMErr e = sArt->GetArtBounds(child, &b)) return e;
            // The first measured child seeds the union, so the zero rectangle set above never
            // enters it.
            if (*empty) *bounds = b;
            bounds->left = std::min(bounds->left, b.left);
            bounds->top = std::max(bounds->top, b.top);
            bounds->right = std::max(bounds->right, b.right);
            bounds->bottom = std::min(bounds->bottom, b.bottom);
            *empty = false;
        }
        if (LMErr e = sArt->GetArtSibling(child, &child)) return e;
    }
    return kLMNoErr;
}

namespace {

LMErr ClearGroup(LMArtHandle group)
{
    // Disposes the first child until none is left; a failure part way leaves the remaining
    // children in place.
    for (;;) {
        LMArtHandle child = nullptr;
        if (LMErr e = sArt->GetArtFirstChild(group, &child)) return e;
        if (!child) return kLMNoErr;
        if (LMErr e = sArt->DisposeArt(child)) return e;
    }
}

LMErr Mark(LMArtHandle art, const char* key)
{
    LMDictionaryRef dict = nullptr;
    if (LMErr e = sArt->GetDictionary(art, &dict)) return e;
    return sDictionary->SetMarkerEntry(dict, key);
}

}  // namespace

LMErr BuildPreview(LMArtHandle editGroup, const PatternEditSettings& s, const PreviewRequest& request)
{
    if (!editGroup || !sPluginGroup) return kLMBadParameterErr;
    LMArtHandle edit = nullptr, result = nullptr;
    if (LMErr e = sPluginGroup->GetPluginArtEditArt(editGroup, &edit)) return e;
    if (LMErr e = sPluginGroup->GetPluginArtResultArt(editGroup, &result)) return e;
    if (LMErr e = ClearGroup(result)) return e;

    LMDictionaryRef dict = nullptr;
    if (LMErr e = sArt->GetDictionary(editGroup, &dict)) return e;
    LMArtHandle backing = nullptr;
    // A missing backing tile entry is not an error: `backing` stays null and every child is
    // measured.
    if (LMErr e = sDictionary->GetArtEntry(dict, patternkey::kBackingTileRect, &backing); e && e != kLMNotFoundErr)
        return e;
    LMRect art{};
    bool empty = true;
    if (LMErr e = MeasureEditArt(edit, backing, &art, &empty)) return e;

    const TileSteps steps = ComputeSteps(s, art);
    // The request can raise the row and column counts but never lower them.
    const int rows = std::max<int>(s.fPreviewRows, request.minRows);
    const int cols = std::max<int>(s.fPreviewCols, request.minCols);
    const auto copies =
        LayoutCopies(steps, CountCopies(rows, cols, s.fEditableCopyLoc), s.fLeftInFront != 0, s.fTopInFront != 0);
    // Dimming is skipped when building for a commit.
    const bool dim = s.fDimCopies && !request.committing;
    const double opacity = DimOpacity(s.fDimPercent);
    // Each copy lands on top of the one before: the layout is backmost first. A copy is a
    // repeat of the edit art, so the preview costs one object a copy and follows every edit.
    for (const TileCopy& c : copies) {
        // The main copy sits at the origin, and the others translate by their offset; for example,
        // column 1 of a grid with step 100 moves 100 in x.
        const LMArtMatrix at{1, 0, 0, 1, c.isMain ? 0 : c.dx, c.isMain ? 0 : c.dy};
        LMArtHandle copy = nullptr;
        if (LMErr e = sPluginGroup->NewPluginArtRepeat(editGroup, &at, &copy)) return e;
        // The main copy is only marked; it is neither marked as repeated art nor dimmed.
        if (c.isMain) {
            if (LMErr e = Mark(copy, patternkey::kIsMainCopy)) return e;
            continue;
        }
        if (LMErr e = Mark(copy, patternkey::kIsRepeatedArt)) return e;
        if (dim)
            if (LMErr e = sArt->SetArtOpacity(copy, opacity)) return e;
    }
    return sPluginGroup->MarkPluginArtChanged(editGroup);
}

}  // namespace lm
