/*
 * Builds, reads, updates and commits the plug-in group in which a pattern tile is edited.
 * MakeEditGroup copies the pattern's tile art into the group's edit art, flipped to the artboard's
 * y-up orientation. It adds an unpainted backing rectangle recorded in the group's dictionary and
 * links the group and the pattern through dictionary entries. ApplyEditSettings stores the
 * settings and reshapes the backing before the preview is rebuilt. CommitEditGroup builds enough
 * preview copies to stitch, cuts them to the swatch bounds, flips them back and sets them as the
 * pattern's art. Failures come back as LMErr codes, not exceptions.
 */
#include "editor/pattern/EditGroup.h"

#include "editor/pattern/PatternKeys.h"
#include "editor/pattern/PatternSuites.h"
#include "editor/pattern/PreviewBuilder.h"
#include "editor/pattern/TileGeometry.h"
#include "lmsdk/LMArtSelectionSuite.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lm {
namespace {

using namespace patternkey;

// Pattern space has y downwards; the artboard upwards.
constexpr LMArtMatrix kFlipY{1, 0, 0, -1, 0, 0};

// Children of a group, backmost first.
LMErr ChildrenOf(LMArtHandle group, std::vector<LMArtHandle>& out)
{
    // Follows the first child and then its siblings until the host gives null. Children are
    // appended after whatever out already held, and on an error out keeps those found so far.
    LMArtHandle c = nullptr;
    if (LMErr e = sArt->GetArtFirstChild(group, &c)) return e;
    while (c) {
        out.push_back(c);
        if (LMErr e = sArt->GetArtSibling(c, &c)) return e;
    }
    return kLMNoErr;
}

// A rectangle painted with nothing marks the tile's edge.
LMErr IsTileBoundary(LMArtHandle art, bool* boundary)
{
    *boundary = false;
    // Non-path art and non-rectangle paths are not errors: they return kLMNoErr with boundary left
    // false.
    int32_t type = 0, shape = 0;
    if (LMErr e = sArt->GetArtType(art, &type)) return e;
    if (type != kLMPathArt) return kLMNoErr;
    if (LMErr e = sArt->GetPathShape(art, &shape)) return e;
    if (shape != kLMRectangleShape) return kLMNoErr;
    LMPathStyle style{};
    if (LMErr e = sPathStyle->GetPathStyle(art, &style)) return e;
    *boundary = !style.fillPaint && !style.strokePaint;
    return kLMNoErr;
}

LMErr Unpaint(LMArtHandle art)
{
    // The full style is read first, so only the fill and stroke paint flags change and everything
    // else is written back as it was.
    LMPathStyle style{};
    if (LMErr e = sPathStyle->GetPathStyle(art, &style)) return e;
    style.fillPaint = style.strokePaint = 0;
    return sPathStyle->SetPathStyle(art, &style);
}

// Negates y and swaps top with bottom so that top stays above bottom; for example top 10 and
// bottom -20 become top 20 and bottom -10.
LMRect Flipped(const LMRect& r) { return LMRect{r.left, -r.bottom, r.right, -r.top}; }

LMErr DictOf(LMArtHandle art, LMDictionaryRef* dict) { return sArt->GetDictionary(art, dict); }

// A group without a backing entry is not an error: the handle stays null and kLMNoErr comes back,
// so callers must allow a null backing.
LMErr Backing(LMDictionaryRef dict, LMArtHandle* backing)
{
    *backing = nullptr;
    LMErr e = sDictionary->GetArtEntry(dict, kBackingTileRect, backing);
    return e == kLMNotFoundErr ? kLMNoErr : e;
}

// True when a lies wholly beyond b on some side, with 0.001 of tolerance, so art that merely
// touches an edge also counts as outside; for example a.right 100.0005 against b.left 100 is
// outside.
bool Outside(const LMRect& a, const LMRect& b)
{
    constexpr double kTolerance = 0.001;
    return a.right < b.left + kTolerance || a.left > b.right - kTolerance || a.top < b.bottom + kTolerance ||
           a.bottom > b.top - kTolerance;
}

// Deletes what lies wholly outside the bounds, looking into groups; a group left empty goes too.
LMErr Prune(LMArtHandle group, const LMRect& bounds, LMArtHandle keep)
{
    // Children are gathered before the loop so that disposing one does not disturb the walk over
    // the rest.
    std::vector<LMArtHandle> children;
    if (LMErr e = ChildrenOf(group, children)) return e;
    for (LMArtHandle c : children) {
        // The kept art is never disposed, at any depth of nesting.
        if (c == keep) continue;
        int32_t type = 0;
        if (LMErr e = sArt->GetArtType(c, &type)) return e;
        if (type == kLMGroupArt) {
            if (LMErr e = Prune(c, bounds, keep)) return e;
            LMArtHandle first = nullptr;
            if (LMErr e = sArt->GetArtFirstChild(c, &first)) return e;
            // A group is judged by being empty after its own pruning, never by its bounds, so a
            // group that straddles the edge keeps the parts inside it.
            if (!first)
                if (LMErr e = sArt->DisposeArt(c)) return e;
            continue;
        }
        LMRect b{};
        if (LMErr e = sArt->GetArtBounds(c, &b)) return e;
        if (Outside(b, bounds))
            if (LMErr e = sArt->DisposeArt(c)) return e;
    }
    return kLMNoErr;
}

// The first art inside `group` carrying the marker, looking into groups.
LMErr FindMarked(LMArtHandle group, const char* key, LMArtHandle* found)
{
    // Depth first, backmost first: each art's own marker is tested before its children, and a
    // group is searched fully before its next sibling. found is written only on a hit, so callers
    // must start it at null, as the recursive test of *found relies on.
    std::vector<LMArtHandle> children;
    if (LMErr e = ChildrenOf(group, children)) return e;
    for (LMArtHandle c : children) {
        LMDictionaryRef dict = nullptr;
        LMBool known = 0;
        if (LMErr e = DictOf(c, &dict)) return e;
        if (LMErr e = sDictionary->IsKnown(dict, key, &known)) return e;
        if (known) {
            *found = c;
            return kLMNoErr;
        }
        int32_t type = 0;
        if (LMErr e = sArt->GetArtType(c, &type)) return e;
        if (type == kLMGroupArt) {
            if (LMErr e = FindMarked(c, key, found)) return e;
            if (*found) return kLMNoErr;
        }
    }
    return kLMNoErr;
}

}  // namespace

bool IsEditGroup(LMArtHandle art, LMPluginGroupHandle groupClass)
{
    // Any failure along the way reads as not an edit group, not as an error.
    if (!art || !groupClass || !sPluginGroup) return false;
    int32_t type = 0;
    if (sArt->GetArtType(art, &type) || type != kLMPluginGroupArt) return false;
    LMPluginGroupHandle of = nullptr;
    return sPluginGroup->GetPluginArtClass(art, &of) == kLMNoErr && of == groupClass;
}

// Joins the stored settings with what is measured now. The art bounds come from the edit art, and
// when a backing exists its current bounds replace whatever tile rectangle ReadSettings left.
LMErr ReadEditSettings(LMArtHandle group, const PatternDefaults& defaults, PatternEditSettings* s)
{
    if (!group || !s) return kLMBadParameterErr;
    LMDictionaryRef dict = nullptr;
    if (LMErr e = DictOf(group, &dict)) return e;
    if (LMErr e = ReadSettings(dict, defaults, s)) return e;
    LMArtHandle edit = nullptr, backing = nullptr;
    if (LMErr e = sPluginGroup->GetPluginArtEditArt(group, &edit)) return e;
    if (LMErr e = Backing(dict, &backing)) return e;
    bool empty = true;
    if (LMErr e = MeasureEditArt(edit, backing, &s->fArtBounds, &empty)) return e;
    if (backing)
        if (LMErr e = sArt->GetArtBounds(backing, &s->fTileRect)) return e;
    return kLMNoErr;
}

// Settings go into the dictionary and the backing is reshaped to the tile rectangle before
// BuildPreview runs, so the stored settings, the backing and the preview agree.
LMErr ApplyEditSettings(LMArtHandle group, const PatternEditSettings& s)
{
    LMDictionaryRef dict = nullptr;
    if (LMErr e = DictOf(group, &dict)) return e;
    if (LMErr e = WriteSettings(dict, s)) return e;
    LMArtHandle backing = nullptr;
    if (LMErr e = Backing(dict, &backing)) return e;
    if (backing)
        if (LMErr e = sArt->SetPathShape(backing, kLMRectangleShape, &s.fTileRect)) return e;
    return BuildPreview(group, s);
}

LMErr MakeEditGroup(LMPluginGroupHandle groupClass, LMPatternHandle pattern, const PatternDefaults& defaults,
                    LMArtHandle* out)
{
    if (!groupClass || !pattern || !out) return kLMBadParameterErr;
    LMArtHandle patternArt = nullptr;
    if (LMErr e = sPattern->GetArt(pattern, &patternArt)) return e;
    if (!patternArt) return kLMBadParameterErr;
    std::vector<LMArtHandle> tile;
    if (LMErr e = ChildrenOf(patternArt, tile)) return e;
    // A tile given whole as one group is that group's art.
    if (tile.size() == 1) {
        int32_t type = 0;
        if (LMErr e = sArt->GetArtType(tile.front(), &type)) return e;
        if (type == kLMGroupArt) {
            LMArtHandle only = tile.front();
            tile.clear();
            if (LMErr e = ChildrenOf(only, tile)) return e;
        }
    }

    // The tile's edge: the pattern's boundary rectangle, else the bounds of its art.
    bool hasBoundary = false;
    // Only the first child, the backmost one, can be the boundary rectangle. When it is, it gives
    // the edge and is later left out of the copies.
    if (!tile.empty())
        if (LMErr e = IsTileBoundary(tile.front(), &hasBoundary)) return e;
    LMRect edge{};
    if (LMErr e = sArt->GetArtBounds(hasBoundary ? tile.front() : patternArt, &edge)) return e;
    // Turned to artboard orientation, matching the kFlipY applied to the copied art below.
    edge = Flipped(edge);

    // A committed tile holds its repeats too: the art to edit is the main copy's.
    LMArtHandle main = nullptr;
    if (LMErr e = FindMarked(patternArt, kIsMainCopy, &main)) return e;
    if (main) {
        std::vector<LMArtHandle> inside;
        if (LMErr e = ChildrenOf(main, inside)) return e;
        // Keeps only the boundary, if there is one, at the front and replaces the rest with the
        // main copy's children. For example [boundary, c1, c2] with a main copy holding a and b
        // becomes [boundary, a, b].
        tile.resize(hasBoundary ? 1 : 0);
        tile.insert(tile.end(), inside.begin(), inside.end());
    }

    LMArtHandle group = nullptr, edit = nullptr, backing = nullptr;
    if (LMErr e = sPluginGroup->NewPluginArt(groupClass, nullptr, &group)) return e;
    if (LMErr e = sPluginGroup->GetPluginArtEditArt(group, &edit)) return e;
    if (LMErr e = sArt->NewArt(kLMArtPathType, edit, &backing)) return e;
    if (LMErr e = Unpaint(backing)) return e;
    // The loop starts past the boundary rectangle, whose place the unpainted backing takes, and
    // each copy is flipped into the artboard's y-up space.
    for (size_t i = hasBoundary ? 1 : 0; i < tile.size(); ++i) {
        LMArtHandle copy = nullptr;
        if (LMErr e = sArt->DuplicateArt(tile[i], edit, &copy)) return e;
        if (LMErr e = sArt->TransformArt(copy, &kFlipY)) return e;
    }

    LMDictionaryRef groupDict = nullptr, patternDict = nullptr;
    if (LMErr e = DictOf(group, &groupDict)) return e;
    if (LMErr e = DictOf(patternArt, &patternDict)) return e;
    // The backing is found later through this entry, not by its position in the edit art.
    if (LMErr e = sDictionary->SetArtEntry(groupDict, kBackingTileRect, backing)) return e;

    PatternEditSettings s;
    if (LMErr e = ReadSettings(patternDict, defaults, &s)) return e;
    bool empty = true;
    if (LMErr e = MeasureEditArt(edit, backing, &s.fArtBounds, &empty)) return e;
    // A tile size kept from the last commit wins over the edge found in the art.
    const double cx = (edge.left + edge.right) / 2, cy = (edge.top + edge.bottom) / 2;
    const double w = ClampTileSize(s.fTileWidth > 0 ? s.fTileWidth : edge.right - edge.left);
    const double h = ClampTileSize(s.fTileHeight > 0 ? s.fTileHeight : edge.top - edge.bottom);
    // The tile is centred on the edge whatever size wins. For example an edge with left 0, right
    // 40, top 10 and bottom -10 and no stored size gives centre (20, 0) and the rect {0, 10, 40,
    // -10}, if ClampTileSize leaves 40 and 20 unchanged.
    s.fTileRect = LMRect{cx - w / 2, cy + h / 2, cx + w / 2, cy - h / 2};
    s.fTileWidth = w;
    s.fTileHeight = h;
    if (!s.SizeTileToArt()) {
        s.fSpacingH = w;
        s.fSpacingV = h;
    }

    // The edit and its pattern know each other.
    if (LMErr e = sDictionary->SetPatternEntry(groupDict, kEditPatternHandle, pattern)) return e;
    if (LMErr e = sDictionary->SetBooleanEntry(patternDict, kEditingPatternForPDM, true)) return e;
    if (LMErr e = sDictionary->SetArtEntry(patternDict, kEditingGroupForPDM, group)) return e;
    // ApplyEditSettings both stores s in the group's dictionary and builds the first preview, so
    // the group is complete before it is handed out.
    if (LMErr e = ApplyEditSettings(group, s)) return e;
    *out = group;
    return kLMNoErr;
}

LMErr CommitEditGroup(LMArtHandle group, LMPatternHandle pattern, const PatternDefaults& defaults)
{
    LMDictionaryRef groupDict = nullptr;
    // A failing dictionary read is reported as a bad parameter, not as the host's code.
    if (!group || DictOf(group, &groupDict)) return kLMBadParameterErr;
    // With no pattern given, the one MakeEditGroup recorded under kEditPatternHandle is used; a
    // missing entry or a null handle counts as a bad parameter.
    if (!pattern) {
        LMErr e = sDictionary->GetPatternEntry(groupDict, kEditPatternHandle, &pattern);
        if (e == kLMNotFoundErr || !pattern) return kLMBadParameterErr;
        if (e) return e;
    }
    PatternEditSettings s;
    if (LMErr e = ReadEditSettings(group, defaults, &s)) return e;

    // Enough copies to stitch the swatch, built undimmed.
    const SwatchLayout layout = LayOutSwatch(s);
    const SwatchSpan& span = layout.span;
    PreviewRequest request;
    request.committing = true;
    // Twice the span plus one in each direction: a span of 2 columns and 1 row asks for at least 5
    // columns and 3 rows.
    request.minCols = span.cols * 2 + 1;
    request.minRows = span.rows * 2 + 1;
    if (LMErr e = sDictionary->SetIntegerEntry(groupDict, kTileRowsToStitch, span.rows)) return e;
    if (LMErr e = sDictionary->SetIntegerEntry(groupDict, kTileColsToStitch, span.cols)) return e;
    if (LMErr e = BuildPreview(group, s, request)) return e;

    // The swatch art: a boundary rectangle the swatch's size, then the stitched copies cut to it.
    const LMRect& bounds = layout.bounds;
    LMArtHandle result = nullptr, swatch = nullptr, boundary = nullptr, copies = nullptr;
    if (LMErr e = sPluginGroup->GetPluginArtResultArt(group, &result)) return e;
    if (LMErr e = sArt->NewArt(kLMArtGroupType, nullptr, &swatch)) return e;
    if (LMErr e = sArt->NewArt(kLMArtPathType, swatch, &boundary)) return e;
    if (LMErr e = sArt->SetPathShape(boundary, kLMRectangleShape, &bounds)) return e;
    if (LMErr e = Unpaint(boundary)) return e;
    if (LMErr e = sArt->DuplicateArt(result, swatch, &copies)) return e;
    // The copies' own backing rectangles are no art of the pattern.
    std::vector<LMArtHandle> stitched;
    if (LMErr e = ChildrenOf(copies, stitched)) return e;
    // Each stitched copy's first, backmost child is taken as its backing rectangle and disposed; a
    // copy with no children is left alone.
    for (LMArtHandle c : stitched) {
        std::vector<LMArtHandle> inside;
        if (LMErr e = ChildrenOf(c, inside)) return e;
        if (!inside.empty())
            if (LMErr e = sArt->DisposeArt(inside.front())) return e;
    }
    // boundary is passed as keep, so the rectangle that sets the swatch size is never pruned.
    if (LMErr e = Prune(swatch, bounds, boundary)) return e;
    // Flipped back to pattern space, y downwards, before it becomes the pattern's art.
    if (LMErr e = sArt->TransformArt(swatch, &kFlipY)) return e;
    LMErr e = sPattern->SetArt(pattern, swatch);
    // The temporary swatch group is disposed whether or not SetArt succeeded. A SetArt failure
    // takes precedence over a dispose failure in the code returned.
    if (LMErr d = sArt->DisposeArt(swatch); !e) e = d;
    if (e) return e;

    LMArtHandle patternArt = nullptr;
    LMDictionaryRef patternDict = nullptr;
    // The pattern's art is read back after SetArt, and the settings go into that art's dictionary,
    // where MakeEditGroup's ReadSettings finds them on the next edit.
    if (LMErr e2 = sPattern->GetArt(pattern, &patternArt)) return e2;
    if (LMErr e2 = DictOf(patternArt, &patternDict)) return e2;
    if (LMErr e2 = WriteSettings(patternDict, s)) return e2;
    // Back to the preview the user sees.
    if (LMErr e2 = BuildPreview(group, s)) return e2;
    return kLMNoErr;
}

LMErr CommitToNewPattern(LMArtHandle group, const PatternDefaults& defaults, LMPatternHandle* out)
{
    // The new pattern is passed explicitly, so the group's own kEditPatternHandle link is neither
    // consulted nor changed; out is set only when the commit succeeds.
    if (!group || !out) return kLMBadParameterErr;
    LMPatternHandle copy = nullptr;
    if (LMErr e = sPattern->NewPattern(&copy)) return e;
    if (LMErr e = CommitEditGroup(group, copy, defaults)) return e;
    *out = copy;
    return kLMNoErr;
}

LMErr EditArtIsEmpty(LMArtHandle group, bool* empty)
{
    LMDictionaryRef dict = nullptr;
    LMArtHandle edit = nullptr, backing = nullptr;
    // A missing group or flag, or a failing dictionary read, counts as a bad parameter. Only the
    // empty flag is kept and the measured bounds are discarded.
    if (!group || !empty || DictOf(group, &dict)) return kLMBadParameterErr;
    if (LMErr e = sPluginGroup->GetPluginArtEditArt(group, &edit)) return e;
    if (LMErr e = Backing(dict, &backing)) return e;
    LMRect bounds{};
    return MeasureEditArt(edit, backing, &bounds, empty);
}

LMErr UnlinkPattern(LMPatternHandle pattern)
{
    LMArtHandle art = nullptr;
    LMDictionaryRef dict = nullptr;
    // Removes the editing markers from the pattern art's dictionary. An entry that is already
    // absent is not an error, so a second call also returns kLMNoErr.
    if (!pattern) return kLMBadParameterErr;
    if (LMErr e = sPattern->GetArt(pattern, &art)) return e;
    if (LMErr e = DictOf(art, &dict)) return e;
    for (const char* key : {kEditingPatternForPDM, kEditingGroupForPDM, kForMakeNew}) {
        LMErr e = sDictionary->DeleteEntry(dict, key);
        if (e && e != kLMNotFoundErr) return e;
    }
    return kLMNoErr;
}

}  // namespace lm
