/*
 * Answers the host's before and after notices for edits of the pattern edit group's art. Before a
 * change or transform, BeforeEdit measures the art against the tile and records some flags and the
 * art's offset from the tile centre in the group's dictionary. It asks for an after notice when
 * the tile will need to follow the art. AfterEdit reads those entries back, moves or resizes the
 * tile, clears the per-edit flags and reapplies the settings, which rebuilds the preview. The
 * dictionary is the only state carried from one call to the other.
 */
#include "editor/pattern/EditNotifications.h"

#include "editor/pattern/EditGroup.h"
#include "editor/pattern/PatternEditorSuite.h"
#include "editor/pattern/PatternKeys.h"
#include "editor/pattern/PatternSuites.h"
#include "editor/pattern/PreviewBuilder.h"
#include "editor/pattern/TileGeometry.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"

#include <cmath>
#include <cstring>

namespace lm {

namespace {

using namespace patternkey;

// A null first string never matches, so an event field left unset reads as no match; the second
// string must be non-null for strcmp.
bool Is(const char* a, const char* b) { return a && std::strcmp(a, b) == 0; }

PatternDefaults Defaults() { return ReadPatternDefaults(PatternEditorState().preferences); }

// A missing key and a failed read both count as false.
bool Flag(LMDictionaryRef dict, const char* key)
{
    LMBool v = 0;
    return sDictionary->GetBooleanEntry(dict, key, &v) == kLMNoErr && v;
}

// A key that is already absent counts as deleted, so clearing flags that an edit never set does
// not fail.
LMErr Forget(LMDictionaryRef dict, const char* key)
{
    LMErr e = sDictionary->DeleteEntry(dict, key);
    return e == kLMNotFoundErr ? kLMNoErr : e;
}

// Rectangles are y-up, with top above bottom; art that touches the tile's edges still counts as
// enclosed.
bool Encloses(const LMRect& tile, const LMRect& art)
{
    return art.left >= tile.left && art.right <= tile.right && art.bottom >= tile.bottom && art.top <= tile.top;
}

LMErr BeforeEdit(LMArtHandle group, LMDictionaryRef dict, const LMPluginGroupEvent& event, bool moveTileWithArt)
{
    if (Is(event.code, kLMOrderingOperationCode))
        // Art of the edit moved out of the edit group would leave the pattern.
        return event.kind == lmFourCC("MVOT") && !Flag(dict, kUnderExpansion) ? kRefuseEdit : kLMNoErr;
    // Expansion only raises the flag that lets the moves it causes through. No after notice is
    // asked for, so the flag stays until the next AfterEdit forgets it.
    if (Is(event.code, kLMExpandOperationCode)) return sDictionary->SetBooleanEntry(dict, kUnderExpansion, true);
    // A delete records nothing but asks for an after notice. With no adjust flag set, AfterEdit
    // then only reapplies the settings and rebuilds the preview.
    if (Is(event.code, kLMDeleteOperationCode)) return kSendAfterEdit;
    const bool transform = Is(event.code, kLMTransformOperationCode);
    // Any other operation needs no bookkeeping before it runs.
    if (!transform && !Is(event.code, kLMChangeOperationCode)) return kLMNoErr;

    PatternEditSettings s;
    if (LMErr e = ReadEditSettings(group, Defaults(), &s)) return e;
    LMArtHandle edit = nullptr;
    if (LMErr e = sPluginGroup->GetPluginArtEditArt(group, &edit)) return e;
    const LMRect& a = s.fArtBounds;
    // Bounds collapsed on both axes count as empty; art with extent on either axis does not.
    const bool empty = a.right <= a.left && a.top <= a.bottom;
    const bool contained = !empty && Encloses(s.fTileRect, a);
    const auto* d = sDictionary;
    if (LMErr e = d->SetBooleanEntry(dict, kPreEditArtWasEmpty, empty)) return e;
    if (LMErr e = d->SetBooleanEntry(dict, kTileBoundsContainedArt, contained)) return e;
    // The art's centre against the tile's.
    const double ox = (a.left + a.right) / 2 - (s.fTileRect.left + s.fTileRect.right) / 2;
    const double oy = (a.top + a.bottom) / 2 - (s.fTileRect.top + s.fTileRect.bottom) / 2;
    // Example: with tile {left 0, top 100, right 100, bottom 0} and art {10, 60, 50, 20}, the art
    // centre (30, 40) minus the tile centre (50, 50) stores offsets -20 and -10.
    if (LMErr e = d->SetRealEntry(dict, kPreEditTileOffsetX, ox)) return e;
    if (LMErr e = d->SetRealEntry(dict, kPreEditTileOffsetY, oy)) return e;
    if (transform)
        if (LMErr e = d->SetBooleanEntry(dict, kEditWasTransform, true)) return e;
    // An after notice is wanted in two cases: when the tile must follow a transformed art that sat
    // wholly inside it, or when Size Tile to Art is on, because the tile is then recomputed after
    // any change.
    const bool work = (transform && moveTileWithArt && contained) || s.SizeTileToArt();
    if (!work) return kLMNoErr;
    if (LMErr e = d->SetBooleanEntry(dict, kAdjustTileOnAfterEdit, true)) return e;
    return kSendAfterEdit;
}

LMErr AfterEdit(LMArtHandle group, LMDictionaryRef dict, bool moveTileWithArt)
{
    PatternEditSettings s;
    if (LMErr e = ReadEditSettings(group, Defaults(), &s)) return e;
    const LMRect& a = s.fArtBounds;
    const bool empty = a.right <= a.left && a.top <= a.bottom;
    // An edit that leaves the art empty keeps the tile where it was.
    if (Flag(dict, kAdjustTileOnAfterEdit) && !empty) {
        if (s.SizeTileToArt()) {
            // With Size Tile to Art on, the tile is rebuilt from the new art bounds and the
            // settings.
            s.fTileRect = TileForArt(s, a);
        } else if (moveTileWithArt && Flag(dict, kEditWasTransform) && Flag(dict, kTileBoundsContainedArt)) {
            double ox = 0, oy = 0;
            sDictionary->GetRealEntry(dict, kPreEditTileOffsetX, &ox);
            sDictionary->GetRealEntry(dict, kPreEditTileOffsetY, &oy);
            // The tile keeps the art's centre where it was in the tile.
            const double cx = (a.left + a.right) / 2 - ox, cy = (a.top + a.bottom) / 2 - oy;
            // Continuing the example: art moved to {110, 60, 150, 20} has centre (130, 40), so cx
            // is 150 and cy is 50, and the 100 by 100 tile becomes {100, 100, 200, 0}.
            const double w = s.fTileRect.right - s.fTileRect.left, h = s.fTileRect.top - s.fTileRect.bottom;
            s.fTileRect = LMRect{cx - w / 2, cy + h / 2, cx + w / 2, cy - h / 2};
        }
        // The width and height are taken from the rectangle so the stored sizes agree with it.
        // Without Size Tile to Art, the spacings are taken from it too.
        s.fTileWidth = s.fTileRect.right - s.fTileRect.left;
        s.fTileHeight = s.fTileRect.top - s.fTileRect.bottom;
        if (!s.SizeTileToArt()) s.fSpacingH = s.fTileWidth, s.fSpacingV = s.fTileHeight;
    }
    // Per-edit flags are cleared even when no adjustment happened, so a stale flag cannot steer a
    // later edit. The offset and containment entries are rewritten before each change or
    // transform.
    for (const char* key : {kAdjustTileOnAfterEdit, kEditWasTransform, kUnderExpansion})
        if (LMErr e = Forget(dict, key)) return e;
    // Applying the settings also rebuilds the preview, so every after notice refreshes it.
    return ApplyEditSettings(group, s);
}

}  // namespace

LMErr EditGroupNotifyEdits(LMArtHandle group, const LMPluginGroupEvent& event, bool moveTileWithArt)
{
    LMDictionaryRef dict = nullptr;
    // A null group, or one without a dictionary, is rejected before the event is looked at.
    if (!group || sArt->GetDictionary(group, &dict)) return kLMBadParameterErr;
    if (Is(event.time, kLMBeforeOperationTime)) return BeforeEdit(group, dict, event, moveTileWithArt);
    if (Is(event.time, kLMAfterOperationTime)) return AfterEdit(group, dict, moveTileWithArt);
    // Events at any other time are accepted with no action.
    return kLMNoErr;
}

LMErr UpdateEditGroup(LMArtHandle group)
{
    // Reads the stored settings and rebuilds the preview without writing anything back.
    PatternEditSettings s;
    if (LMErr e = ReadEditSettings(group, Defaults(), &s)) return e;
    return BuildPreview(group, s);
}

}  // namespace lm
