/*
 * Moves pattern options between an art dictionary and PatternEditSettings, and between application
 * preferences and PatternDefaults. ReadSettings starts from DefaultSettings, overrides each field
 * whose key is present through Reader, validates or clamps each value and derives the copy counts.
 * It keeps the caller's art bounds and tile rectangle and writes `out` only when no read failed.
 * WriteSettings writes the persistent keys, stopping at the first failure, and CopySettings
 * mirrors the kOptionKeys list between dictionaries.
 */
#include "editor/pattern/PatternOptions.h"

#include "editor/pattern/PatternKeys.h"
#include "editor/pattern/TileGeometry.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"

#include <algorithm>
#include <cmath>

namespace lm {
namespace {

using namespace patternkey;

// The value type of each option key, which picks the typed Get/Set pair CopySettings uses.
enum class KeyType { Integer, Real, Boolean };

struct OptionKey {
    const char* key;
    KeyType type;
};

// The option keys CopySettings mirrors. The backing tile, guide art and marker keys are not
// listed, so they are never copied.
const OptionKey kOptionKeys[] = {
    {kRepetitionType, KeyType::Integer},  {kBrickOffset, KeyType::Real},     {kAutoGrow, KeyType::Boolean},
    {kTilePercentH, KeyType::Real},       {kTilePercentV, KeyType::Real},    {kAutoSpacingH, KeyType::Real},
    {kAutoSpacingV, KeyType::Real},       {kTileWidth, KeyType::Real},       {kTileHeight, KeyType::Real},
    {kPreviewRows, KeyType::Integer},     {kPreviewCols, KeyType::Integer},  {kLeftInFront, KeyType::Boolean},
    {kTopInFront, KeyType::Boolean},      {kDimCopies, KeyType::Boolean},    {kDimPercent, KeyType::Real},
    {kEditableCopyLoc, KeyType::Integer}, {kTileColorRed, KeyType::Integer}, {kTileColorGreen, KeyType::Integer},
    {kTileColorBlue, KeyType::Integer},
};

// Parallel arrays giving the dictionary key and the preference entry name for red, green and blue,
// in that order.
const char* const kColorKeys[3] = {kTileColorRed, kTileColorGreen, kTileColorBlue};
const char* const kColorPrefs[3] = {"Red", "Green", "Blue"};

// Reads one entry; an absent key is no error and leaves the value alone.
class Reader {
public:
    explicit Reader(LMDictionaryRef dict) : dict_(dict) {}
    LMErr error() const { return error_; }

    bool Integer(const char* key, int32_t* value) { return Take(sDictionary->GetIntegerEntry(dict_, key, value)); }
    bool Real(const char* key, double* value) { return Take(sDictionary->GetRealEntry(dict_, key, value)); }
    bool Boolean(const char* key, bool* value)
    {
        LMBool b = 0;
        if (!Take(sDictionary->GetBooleanEntry(dict_, key, &b))) return false;
        *value = b != 0;
        return true;
    }

private:
    // Returns true only for a successful read made while no earlier read has failed.
    // kLMNotFoundErr stays silent, and the first other failure is kept so ReadSettings can report
    // it after all reads. After a failure, fields guarded by the return value keep their prior
    // values.
    bool Take(LMErr e)
    {
        if (e == kLMNoErr) return !error_;
        if (e != kLMNotFoundErr && !error_) error_ = e;
        return false;
    }
    LMDictionaryRef dict_;
    LMErr error_ = kLMNoErr;
};

// Preview counts are 1..9 per side and colours are 16-bit components; for example, 70000 becomes
// 65535 and -5 becomes 0.
int16_t ClampCount(int32_t n) { return int16_t(std::clamp(n, 1, 9)); }
uint16_t ClampColor(int32_t c) { return uint16_t(std::clamp(c, 0, 65535)); }

}  // namespace

// Each preference overrides its default only when the read succeeds. The dim percent must also be
// finite and is clamped, so 150 reads as 100.
PatternDefaults ReadPatternDefaults(const LMPreferenceSuite* prefs)
{
    PatternDefaults d;
    if (!prefs) return d;
    for (int i = 0; i < 3; ++i) {
        int32_t c = d.fTileColor[i];
        if (prefs->GetInteger(kDefaultTileColor, kColorPrefs[i], &c) == kLMNoErr) d.fTileColor[i] = ClampColor(c);
    }
    LMBool dim = d.fDimCopies;
    if (prefs->GetBoolean("", kDefaultDimmingOn, &dim) == kLMNoErr) d.fDimCopies = dim != 0;
    double percent = d.fDimPercent;
    if (prefs->GetReal("", kDefaultDimPercent, &percent) == kLMNoErr && std::isfinite(percent))
        d.fDimPercent = std::clamp(percent, 0.0, 100.0);
    return d;
}

// Dimming is written first; if that write fails, the function returns before the percent
// preference is touched.
LMErr WriteDimDefaults(const LMPreferenceSuite* prefs, bool dimCopies, double dimPercent)
{
    if (!prefs) return kLMBadParameterErr;
    if (LMErr e = prefs->PutBoolean("", kDefaultDimmingOn, dimCopies)) return e;
    return prefs->PutReal("", kDefaultDimPercent, dimPercent);
}

LMErr WriteTileColorDefault(const LMPreferenceSuite* prefs, const uint16_t color[3])
{
    if (!prefs || !color) return kLMBadParameterErr;
    for (int i = 0; i < 3; ++i)
        if (LMErr e = prefs->PutInteger(kDefaultTileColor, kColorPrefs[i], color[i])) return e;
    return kLMNoErr;
}

// Only the dimming and tile colour come from the defaults; every other field keeps
// PatternEditSettings' own initial values.
PatternEditSettings DefaultSettings(const PatternDefaults& d)
{
    PatternEditSettings s;
    s.fDimCopies = d.fDimCopies;
    s.fDimPercent = d.fDimPercent;
    std::copy(d.fTileColor, d.fTileColor + 3, s.fTileColor);
    return s;
}

LMErr ReadSettings(LMDictionaryRef dict, const PatternDefaults& defaults, PatternEditSettings* out)
{
    if (!dict || !out || !sDictionary) return kLMBadParameterErr;
    PatternEditSettings s = DefaultSettings(defaults);
    // The brick offset starts at 0.5, matching an absent key in WriteBrickOffset, and stays there
    // for non-brick types.
    s.fBrickOffset = 0.5;
    Reader r(dict);

    int32_t type = 0;
    // An unknown type falls back to 0 rather than failing the read.
    if (r.Integer(kRepetitionType, &type)) s.fTileType = IsValidTileType(type) ? type : 0;
    if (IsBrickType(s.fTileType)) {
        double brick = 0.5;
        // A damaged offset would shift every row by whole tiles or more.
        if (r.Real(kBrickOffset, &brick) && std::isfinite(brick) && std::fabs(brick) < 1) s.fBrickOffset = brick;
    }
    r.Real(kTileWidth, &s.fTileWidth);
    r.Real(kTileHeight, &s.fTileHeight);

    bool autoGrow = false;
    r.Boolean(kAutoGrow, &autoGrow);
    // With auto-grow, the percents default to 100 and a stored percent is taken only when
    // positive, while spacing defaults to 0. Without it, the percents are 0, which ComputeSteps
    // reads as fixed steps, and the spacing is the tile size.
    if (autoGrow) {
        s.fTilePercentH = s.fTilePercentV = 100;
        double p = 0;
        if (r.Real(kTilePercentH, &p) && p > 0) s.fTilePercentH = p;
        p = 0;
        if (r.Real(kTilePercentV, &p) && p > 0) s.fTilePercentV = p;
        s.fSpacingH = s.fSpacingV = 0;
        r.Real(kAutoSpacingH, &s.fSpacingH);
        r.Real(kAutoSpacingV, &s.fSpacingV);
    } else {
        s.fTilePercentH = s.fTilePercentV = 0;
        s.fSpacingH = s.fTileWidth;
        s.fSpacingV = s.fTileHeight;
    }

    // Without stored counts the preview keeps the counts it shows, fewer for a large tile.
    int32_t n = 0;
    // Here `out` is read before it is overwritten, because its current counts are the fallback.
    // For example, with 7 rows, a tile height of 300 and no stored key, ClampCount gives 7 and
    // LimitPreviewCount gives 5.
    if (r.Integer(kPreviewRows, &n)) s.fPreviewRows = ClampCount(n);
    else s.fPreviewRows = LimitPreviewCount(ClampCount(out->fPreviewRows), s.fTileHeight);
    if (r.Integer(kPreviewCols, &n)) s.fPreviewCols = ClampCount(n);
    else s.fPreviewCols = LimitPreviewCount(ClampCount(out->fPreviewCols), s.fTileWidth);

    bool b = false;
    if (r.Boolean(kLeftInFront, &b)) s.fLeftInFront = b;
    if (r.Boolean(kTopInFront, &b)) s.fTopInFront = b;
    if (r.Boolean(kDimCopies, &b)) s.fDimCopies = b;
    double percent = 0;
    if (r.Real(kDimPercent, &percent) && std::isfinite(percent)) s.fDimPercent = std::clamp(percent, 0.0, 100.0);
    int32_t loc = 0;
    // An out-of-range location reads as 4, the centre position in CountCopies.
    if (r.Integer(kEditableCopyLoc, &loc)) s.fEditableCopyLoc = loc >= 0 && loc <= 8 ? loc : 4;
    for (int i = 0; i < 3; ++i) {
        int32_t c = 0;
        if (r.Integer(kColorKeys[i], &c)) s.fTileColor[i] = ClampColor(c);
    }
    // Any read failure other than an absent key returns here and leaves `out` untouched.
    if (r.error()) return r.error();

    // The copy counts follow from rows, columns and location; for example, 3 by 3 at location 4
    // gives one copy on each side.
    CopyCounts counts = CountCopies(s.fPreviewRows, s.fPreviewCols, s.fEditableCopyLoc);
    s.fCopiesLeft = int16_t(counts.left);
    s.fCopiesRight = int16_t(counts.right);
    s.fCopiesAbove = int16_t(counts.above);
    s.fCopiesBelow = int16_t(counts.below);
    // Bounds and the tile rectangle come from the art, not the dictionary.
    s.fArtBounds = out->fArtBounds;
    s.fTileRect = out->fTileRect;
    *out = s;
    return kLMNoErr;
}

LMErr WriteBrickOffset(LMDictionaryRef dict, double offset)
{
    if (!dict || !sDictionary) return kLMBadParameterErr;
    // The exact value 0.5 is stored as an absent key, and deleting a key that is already absent
    // counts as success.
    if (offset == 0.5) {
        LMErr e = sDictionary->DeleteEntry(dict, kBrickOffset);
        return e == kLMNotFoundErr ? kLMNoErr : e;
    }
    return sDictionary->SetRealEntry(dict, kBrickOffset, offset);
}

LMErr WriteSettings(LMDictionaryRef dict, const PatternEditSettings& s)
{
    if (!dict || !sDictionary) return kLMBadParameterErr;
    const auto* d = sDictionary;
    // A failure returns at once, leaving the keys written before it in place.
    if (LMErr e = d->SetIntegerEntry(dict, kRepetitionType, s.fTileType)) return e;
    // For non-brick types the offset key is left as it is.
    if (IsBrickType(s.fTileType))
        if (LMErr e = WriteBrickOffset(dict, s.fBrickOffset)) return e;
    // The percent and auto-spacing keys are written only for auto-grow. Otherwise any old values
    // stay, but ReadSettings ignores them when auto-grow is false.
    const bool autoGrow = s.SizeTileToArt();
    if (LMErr e = d->SetBooleanEntry(dict, kAutoGrow, autoGrow)) return e;
    if (autoGrow) {
        if (LMErr e = d->SetRealEntry(dict, kTilePercentH, s.fTilePercentH)) return e;
        if (LMErr e = d->SetRealEntry(dict, kTilePercentV, s.fTilePercentV)) return e;
        if (LMErr e = d->SetRealEntry(dict, kAutoSpacingH, s.fSpacingH)) return e;
        if (LMErr e = d->SetRealEntry(dict, kAutoSpacingV, s.fSpacingV)) return e;
    }
    if (LMErr e = d->SetRealEntry(dict, kTileWidth, s.fTileWidth)) return e;
    if (LMErr e = d->SetRealEntry(dict, kTileHeight, s.fTileHeight)) return e;
    if (LMErr e = d->SetIntegerEntry(dict, kPreviewRows, s.fPreviewRows)) return e;
    if (LMErr e = d->SetIntegerEntry(dict, kPreviewCols, s.fPreviewCols)) return e;
    if (LMErr e = d->SetBooleanEntry(dict, kLeftInFront, s.fLeftInFront != 0)) return e;
    if (LMErr e = d->SetBooleanEntry(dict, kTopInFront, s.fTopInFront != 0)) return e;
    if (LMErr e = d->SetBooleanEntry(dict, kDimCopies, s.fDimCopies != 0)) return e;
    if (LMErr e = d->SetRealEntry(dict, kDimPercent, s.fDimPercent)) return e;
    if (LMErr e = d->SetIntegerEntry(dict, kEditableCopyLoc, s.fEditableCopyLoc)) return e;
    for (int i = 0; i < 3; ++i)
        if (LMErr e = d->SetIntegerEntry(dict, kColorKeys[i], s.fTileColor[i])) return e;
    return kLMNoErr;
}

LMErr CopySettings(LMDictionaryRef from, LMDictionaryRef to)
{
    if (!from || !to || !sDictionary) return kLMBadParameterErr;
    const auto* d = sDictionary;
    // Each key is read with its declared type and set in `to`. A key absent from `from` is deleted
    // from `to`, and success is kept if it is absent there too. Any other error stops the copy,
    // leaving the keys already copied in place.
    for (const OptionKey& k : kOptionKeys) {
        LMErr e = kLMNoErr;
        switch (k.type) {
        case KeyType::Integer: {
            int32_t v = 0;
            e = d->GetIntegerEntry(from, k.key, &v);
            if (!e) e = d->SetIntegerEntry(to, k.key, v);
            break;
        }
        case KeyType::Real: {
            double v = 0;
            e = d->GetRealEntry(from, k.key, &v);
            if (!e) e = d->SetRealEntry(to, k.key, v);
            break;
        }
        case KeyType::Boolean: {
            LMBool v = 0;
            e = d->GetBooleanEntry(from, k.key, &v);
            if (!e) e = d->SetBooleanEntry(to, k.key, v);
            break;
        }
        }
        if (e == kLMNotFoundErr) {
            e = d->DeleteEntry(to, k.key);
            if (e == kLMNotFoundErr) e = kLMNoErr;
        }
        if (e) return e;
    }
    return kLMNoErr;
}

}  // namespace lm
