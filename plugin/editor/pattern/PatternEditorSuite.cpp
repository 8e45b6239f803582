/*
 * Implements the pattern editor suite table, acting both on the edit group and on a pattern's art.
 * Each getter and setter reads a PatternEditSettings through ReadOf, which uses the edit group's
 * own reading or the dictionary of a pattern's art. Setters then change fields and write back
 * through WriteOf, which for an edit group also rebuilds its preview. The pattern-handle variants
 * resolve the pattern's art with ArtOf and run the same operations on it. Shared state lives in
 * the single PatternEditorContext returned by PatternEditorState: the preferences, the group class
 * and the Save a Copy runner.
 */
#include "editor/pattern/PatternEditorSuite.h"

#include "editor/pattern/CommitSteps.h"
#include "editor/pattern/EditGroup.h"
#include "editor/pattern/PatternKeys.h"
#include "editor/pattern/PatternOptions.h"
#include "editor/pattern/PatternSuites.h"
#include "editor/pattern/TileGeometry.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/UserCalls.h"

#include <algorithm>
#include <cmath>

namespace lm {

PatternEditorContext& PatternEditorState()
{
    // A function-local static, made on first use and shared by every caller in the plug-in.
    static PatternEditorContext state;
    return state;
}

namespace {

// Preference defaults are read again on each call, so a changed preference takes effect at the
// next operation.
PatternDefaults Defaults() { return ReadPatternDefaults(PatternEditorState().preferences); }

bool IsOurs(LMArtHandle art) { return IsEditGroup(art, PatternEditorState().groupClass); }

// Options of an edit group, or of a pattern's art.
LMErr ReadOf(LMArtHandle art, PatternEditSettings* s)
{
    // Edit groups go through ReadEditSettings, which also fills the tile rectangle and art bounds;
    // any other art is read from its dictionary alone.
    if (IsOurs(art)) return ReadEditSettings(art, Defaults(), s);
    LMDictionaryRef dict = nullptr;
    // Null art, or art without a dictionary, is a bad parameter.
    if (!art || sArt->GetDictionary(art, &dict)) return kLMBadParameterErr;
    return ReadSettings(dict, Defaults(), s);
}

// An edit group takes the options and rebuilds; a pattern's art only keeps them.
LMErr WriteOf(LMArtHandle art, const PatternEditSettings& s)
{
    if (IsOurs(art)) return ApplyEditSettings(art, s);
    LMDictionaryRef dict = nullptr;
    if (!art || sArt->GetDictionary(art, &dict)) return kLMBadParameterErr;
    return WriteSettings(dict, s);
}

LMErr ArtOf(LMPatternHandle pattern, LMArtHandle* art)
{
    if (!pattern) return kLMBadParameterErr;
    if (LMErr e = sPattern->GetArt(pattern, art)) return e;
    // A pattern with no art counts as a bad parameter, so callers are never handed a null art.
    return *art ? kLMNoErr : kLMBadParameterErr;
}

template <class Op>
LMErr OnPattern(LMPatternHandle pattern, Op op)
{
    LMArtHandle art = nullptr;
    if (LMErr e = ArtOf(pattern, &art)) return e;
    // op receives a non-null art, and its result is passed back unchanged.
    return op(art);
}

LMErr PlacePatternArt(LMPatternHandle pattern, int16_t, const LMPatternPlacement* placement, LMArtHandle* out)
{
    if (!pattern || !out) return kLMBadParameterErr;
    LMArtHandle group = nullptr;
    // The edit group is created and marked in use before any placement move.
    if (LMErr e = MakeEditGroup(PatternEditorState().groupClass, pattern, Defaults(), &group)) return e;
    LMDictionaryRef dict = nullptr;
    if (LMErr e = sArt->GetDictionary(group, &dict)) return e;
    if (LMErr e = sDictionary->SetBooleanEntry(dict, patternkey::kPatternInUse, true)) return e;
    if (placement) {
        PatternEditSettings s;
        if (LMErr e = ReadEditSettings(group, Defaults(), &s)) return e;
        // The translation moves the tile centre onto the placement point: with tile centre (50,
        // 50) and placement (200, 300), the group moves by (150, 250).
        const LMArtMatrix move{1,
                               0,
                               0,
                               1,
                               placement->x - (s.fTileRect.left + s.fTileRect.right) / 2,
                               placement->y - (s.fTileRect.top + s.fTileRect.bottom) / 2};
        if (LMErr e = sArt->TransformArt(group, &move)) return e;
    }
    *out = group;
    return kLMNoErr;
}

LMErr MakeEditGroupOnly(LMPatternHandle pattern)
{
    LMArtHandle group = nullptr;
    // The new group's handle stays here; the caller gets only the error code.
    return MakeEditGroup(PatternEditorState().groupClass, pattern, Defaults(), &group);
}

LMErr IsEditGroupOp(LMArtHandle art, LMBool* is)
{
    if (!is) return kLMBadParameterErr;
    *is = IsOurs(art);
    return kLMNoErr;
}

LMErr GetTileType(LMArtHandle art, int32_t* type)
{
    if (!type) return kLMBadParameterErr;
    PatternEditSettings s;
    if (LMErr e = ReadOf(art, &s)) return e;
    *type = s.fTileType;
    return kLMNoErr;
}

LMErr SetTileType(LMArtHandle art, int32_t type, double brick)
{
    // The negated test also rejects a NaN offset, and offsets of 1 or -1 are refused.
    if (!IsValidTileType(type) || !(std::fabs(brick) < 1)) return kLMBadParameterErr;
    PatternEditSettings s;
    if (LMErr e = ReadOf(art, &s)) return e;
    s.fTileType = type;
    // Only brick types store the offset; for other types the previous offset stays.
    if (IsBrickType(type)) s.fBrickOffset = brick;
    return WriteOf(art, s);
}

LMErr GetTiling(LMArtHandle art, LMPatternTilingOptions* o)
{
    if (!o) return kLMBadParameterErr;
    PatternEditSettings s;
    if (LMErr e = ReadOf(art, &s)) return e;
    o->tileWidth = s.fTileWidth;
    o->tileHeight = s.fTileHeight;
    o->sizeTileToArt = s.SizeTileToArt();
    // Spacings are reported as 0 while Size Tile to Art is off, even though the record then holds
    // the tile size there.
    o->spacingH = o->sizeTileToArt ? s.fSpacingH : 0;
    o->spacingV = o->sizeTileToArt ? s.fSpacingV : 0;
    o->leftInFront = s.fLeftInFront;
    o->topInFront = s.fTopInFront;
    o->brickOffset = s.fBrickOffset;
    return kLMNoErr;
}

LMErr SetTiling(LMArtHandle art, const LMPatternTilingOptions* o)
{
    if (!o) return kLMBadParameterErr;
    PatternEditSettings s;
    if (LMErr e = ReadOf(art, &s)) return e;
    const double w = ClampTileSize(o->tileWidth), h = ClampTileSize(o->tileHeight);
    // The tile keeps its centre as it changes size.
    const double cx = (s.fTileRect.left + s.fTileRect.right) / 2, cy = (s.fTileRect.top + s.fTileRect.bottom) / 2;
    // Example: with tile {0, 100, 100, 0} and new sizes 50 by 20, the centre (50, 50) gives {25,
    // 60, 75, 40}.
    s.fTileRect = LMRect{cx - w / 2, cy + h / 2, cx + w / 2, cy - h / 2};
    s.fTileWidth = w;
    s.fTileHeight = h;
    if (o->sizeTileToArt) {
        // Turning sizing on from off sets both percentages to 100; if sizing was already on, the
        // stored percentages stay.
        if (!s.SizeTileToArt()) s.fTilePercentH = s.fTilePercentV = 100;
        s.fSpacingH = ClampSpacing(o->spacingH);
        s.fSpacingV = ClampSpacing(o->spacingV);
    } else {
        // Off means both percentages are 0 and the spacings equal the tile size, the same pairing
        // AfterEdit keeps.
        s.fTilePercentH = s.fTilePercentV = 0;
        s.fSpacingH = w;
        s.fSpacingV = h;
    }
    // Any nonzero flag is stored as 1.
    s.fLeftInFront = o->leftInFront != 0;
    s.fTopInFront = o->topInFront != 0;
    // A zero, out-of-range or NaN offset leaves the stored one unchanged.
    if (std::fabs(o->brickOffset) < 1 && o->brickOffset != 0) s.fBrickOffset = o->brickOffset;
    return WriteOf(art, s);
}

LMErr GetPreview(LMArtHandle art, LMPatternPreviewOptions* o)
{
    if (!o) return kLMBadParameterErr;
    PatternEditSettings s;
    if (LMErr e = ReadOf(art, &s)) return e;
    *o = LMPatternPreviewOptions{s.fPreviewRows, s.fPreviewCols, s.fDimCopies, s.fDimPercent, s.fEditableCopyLoc};
    return kLMNoErr;
}

LMErr SetPreview(LMArtHandle art, const LMPatternPreviewOptions* o)
{
    // The copy location must be 0 to 8 and the dim percentage 0 to 100; the negated comparison
    // also rejects NaN.
    if (!o || o->editableCopyLocation < 0 || o->editableCopyLocation > 8 || !(o->dimPercent >= 0) ||
        o->dimPercent > 100)
        return kLMBadParameterErr;
    PatternEditSettings s;
    if (LMErr e = ReadOf(art, &s)) return e;
    // Rows and columns are clamped rather than refused: 12 becomes 9 and 0 becomes 1.
    s.fPreviewRows = int16_t(std::clamp<int>(o->rows, 1, 9));
    s.fPreviewCols = int16_t(std::clamp<int>(o->cols, 1, 9));
    s.fDimCopies = o->dimCopies != 0;
    s.fDimPercent = o->dimPercent;
    s.fEditableCopyLoc = o->editableCopyLocation;
    return WriteOf(art, s);
}

LMErr GetPatternTileType(LMPatternHandle p, int32_t* t)
{
    // Each pattern variant runs the matching art operation on the pattern's art; a null pattern,
    // or one without art, fails before the operation runs.
    return OnPattern(p, [&](LMArtHandle a) { return GetTileType(a, t); });
}
LMErr SetPatternTileType(LMPatternHandle p, int32_t t, double b)
{
    return OnPattern(p, [&](LMArtHandle a) { return SetTileType(a, t, b); });
}
LMErr GetPatternTiling(LMPatternHandle p, LMPatternTilingOptions* o)
{
    return OnPattern(p, [&](LMArtHandle a) { return GetTiling(a, o); });
}
LMErr SetPatternTiling(LMPatternHandle p, const LMPatternTilingOptions* o)
{
    return OnPattern(p, [&](LMArtHandle a) { return SetTiling(a, o); });
}
LMErr GetPatternPreview(LMPatternHandle p, LMPatternPreviewOptions* o)
{
    return OnPattern(p, [&](LMArtHandle a) { return GetPreview(a, o); });
}
LMErr SetPatternPreview(LMPatternHandle p, const LMPatternPreviewOptions* o)
{
    return OnPattern(p, [&](LMArtHandle a) { return SetPreview(a, o); });
}

LMErr Commit(LMArtHandle art, LMPatternHandle pattern)
{
    // Only edit groups can be committed.
    if (!IsOurs(art)) return kLMBadParameterErr;
    const auto* prefs = PatternEditorState().preferences;
    LMArtHandle edit = nullptr;
    if (LMErr e = sPluginGroup->GetPluginArtEditArt(art, &edit)) return e;
    // Cancel keeps the edit open and the pattern as it was.
    if (LMErr e = ConfirmExpansion(edit, prefs)) return e;
    if (LMErr e = CommitEditGroup(art, pattern, Defaults())) return e;
    // This edit's dimming is where the next one starts.
    PatternEditSettings s;
    // The settings are read again after the commit. Without preferences, the dim defaults are not
    // written.
    if (LMErr e = ReadEditSettings(art, Defaults(), &s)) return e;
    if (prefs)
        if (LMErr e = WriteDimDefaults(prefs, s.fDimCopies != 0, s.fDimPercent)) return e;
    LogCommitUsage(s);
    return kLMNoErr;
}

// Save a Copy of the edit, as the command runs it; an edit with no art to make a pattern of
// is explained and stopped.
LMErr SaveACopy(LMArtHandle art, LMPatternHandle* out)
{
    if (!IsOurs(art) || !out) return kLMBadParameterErr;
    *out = nullptr;
    bool empty = true;
    if (LMErr e = EditArtIsEmpty(art, &empty)) return e;
    // An empty edit alerts when a user is present and returns a cancel, which ShowPatternError
    // does not alert on a second time.
    if (empty) {
        if (User.Available())
            User.ErrorAlert("$$$/Palettor/Str/16420=Can't define a new pattern from the current art.");
        return kLMUserCanceledErr;
    }
    const auto& run = PatternEditorState().saveACopy;
    // Without a registered runner the call cannot proceed.
    if (!run) return kLMCantHappenErr;
    return run(art, out);
}

LMErr CopySettingsOp(LMArtHandle from, LMArtHandle to)
{
    LMDictionaryRef a = nullptr, b = nullptr;
    // Both arts must be non-null and have dictionaries. CopySettings is given only the
    // dictionaries, so either art may be an edit group or pattern art.
    if (!from || !to || sArt->GetDictionary(from, &a) || sArt->GetDictionary(to, &b)) return kLMBadParameterErr;
    return CopySettings(a, b);
}

LMErr GetTileBounds(LMArtHandle art, LMRect* bounds)
{
    // Pattern art has no tile rectangle to report, so only edit groups are accepted.
    if (!bounds || !IsOurs(art)) return kLMBadParameterErr;
    PatternEditSettings s;
    if (LMErr e = ReadEditSettings(art, Defaults(), &s)) return e;
    *bounds = s.fTileRect;
    return kLMNoErr;
}

// Each entry is bound to its suite field by name.
const LMPatternEditorSuite kTable = {
    .PlacePatternArt = PlacePatternArt,
    .MakeEditGroup = MakeEditGroupOnly,
    .IsEditGroup = IsEditGroupOp,
    .GetTileType = GetTileType,
    .SetTileType = SetTileType,
    .GetPatternTileType = GetPatternTileType,
    .SetPatternTileType = SetPatternTileType,
    .GetTilingOptions = GetTiling,
    .SetTilingOptions = SetTiling,
    .GetPatternTilingOptions = GetPatternTiling,
    .SetPatternTilingOptions = SetPatternTiling,
    .GetPreviewOptions = GetPreview,
    .SetPreviewOptions = SetPreview,
    .GetPatternPreviewOptions = GetPatternPreview,
    .SetPatternPreviewOptions = SetPatternPreview,
    .CommitEditGroup = Commit,
    .SaveACopy = SaveACopy,
    .CopySettings = CopySettingsOp,
    .GetTileBounds = GetTileBounds,
};

}  // namespace

// Every call returns the same static table.
const LMPatternEditorSuite& PatternEditorTable() { return kTable; }

}  // namespace lm
