/*
 * Computes pattern tile geometry. ComputeSteps turns settings and art bounds into horizontal and
 * vertical steps plus the brick or hex offset. CountCopies and LayoutCopies place the preview's
 * copies around the editable one in stacking order. TilesInSwatch, SwatchBounds and LayOutSwatch
 * size the swatch rectangle, and the remaining functions are clamps, brick-fraction lookups,
 * hexagon outlines and labels.
 */
#include "editor/pattern/TileGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lm {
namespace {

// The nine brick offsets by index, grouped by denominators 2, 3, 4 and 5.
constexpr double kBrickFractions[9] = {1.0 / 2, 1.0 / 3, 2.0 / 3, 1.0 / 4, 3.0 / 4, 1.0 / 5, 2.0 / 5, 3.0 / 5, 4.0 / 5};

// How many times a long thin swatch is multiplied so that it is not too narrow.
int BalanceFactor(float ratio)
{
    // The thresholds sit just above 1/5, 1/4 and 1/3, so a ratio of 0.2 gives 5 and 0.3 gives 3.
    if (ratio <= 0.2001f) return 5;
    if (ratio <= 0.2501f) return 4;
    if (ratio <= 0.3334333f) return 3;
    return 2;
}

}  // namespace

TileSteps ComputeSteps(const PatternEditSettings& s, const LMRect& art)
{
    // Rectangles are y-up, so height is top minus bottom; inverted bounds give 0.
    double w = std::max(0.0, art.right - art.left);
    double h = std::max(0.0, art.top - art.bottom);
    const int32_t type = s.fTileType;
    // Square art size makes both sides equal to the larger one, except for hex types.
    if (s.fSquareArtSize && !IsHexType(type)) w = h = std::max(w, h);
    const double pH = s.fTilePercentH, pV = s.fTilePercentV;
    const double dH = s.fSpacingH, dV = s.fSpacingV;

    TileSteps t;
    // When both percents are 0 or less, the steps are the spacing itself. Hex tiles shorten the
    // step to three quarters along the direction in which they interlock.
    if (pH <= 0 && pV <= 0) {
        t.sx = type == int32_t(TileType::HexByColumn) ? 0.75 * dH : dH;
        t.sy = type == int32_t(TileType::HexByRow) ? 0.75 * dV : dV;
    } else if (type == int32_t(TileType::HexByRow)) {
        t.sx = pH / 100 * w + dH;
        t.sy = (pV == 0 || h == 0) ? 0.75 * dV : (w / h) * dV + 0.75 * pV / 100 * h;
    } else if (type == int32_t(TileType::HexByColumn)) {
        t.sx = (pH == 0 || w == 0) ? 0.75 * dH : (h / w) * dH + 0.75 * pH / 100 * w;
        t.sy = pV / 100 * h + dV;
    } else {
        // Grid and brick use the percent of the art plus the spacing; for example, 100 % of width
        // 50 plus spacing 10 gives a step of 60.
        t.sx = pH / 100 * w + dH;
        t.sy = pV / 100 * h + dV;
    }
    // Also catches NaN from a damaged dictionary.
    if (!(t.sx >= kMinTileStep)) t.sx = kMinTileStep;
    if (!(t.sy >= kMinTileStep)) t.sy = kMinTileStep;

    // Brick types shift successive rows or columns by the brick fraction of a step, and hex types
    // by half a step.
    switch (TileType(type)) {
    case TileType::BrickByRow: t.ox = s.fBrickOffset * t.sx; break;
    case TileType::BrickByColumn: t.oy = s.fBrickOffset * t.sy; break;
    case TileType::HexByRow: t.ox = 0.5 * t.sx; break;
    case TileType::HexByColumn: t.oy = 0.5 * t.sy; break;
    default: break;
    }
    return t;
}

CopyCounts CountCopies(int rows, int cols, int location)
{
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    // Location is row-major over a 3 by 3 grid: % 3 picks the left, centre or right column, and /
    // 3 the top, middle or bottom row.
    if (location < 0 || location > 8) location = 4;
    CopyCounts c;
    switch (location % 3) {
    case 0: c.right = cols - 1; break;
    case 2: c.left = cols - 1; break;
    // When centred, the extra copy goes right (or below); for example, 4 columns give 1 left and 2
    // right.
    default: c.left = (cols - 1) / 2; c.right = cols - c.left - 1;
    }
    switch (location / 3) {
    case 0: c.below = rows - 1; break;
    case 2: c.above = rows - 1; break;
    default: c.above = (rows - 1) / 2; c.below = rows - c.above - 1;
    }
    return c;
}

// Folds a shift into -step/2..step/2 so offset rows do not drift by whole tiles. With step 100, a
// shift of 250 becomes 50 and 80 becomes -20. A non-positive or NaN step returns the shift
// unchanged.
double ReduceShift(double shift, double step)
{
    if (!(step > 0)) return shift;
    const double half = step / 2;
    if (shift > half || shift < -half) {
        shift = std::fmod(shift, step);
        if (shift > half) shift -= step;
        if (shift < -half) shift += step;
    }
    return shift;
}

std::vector<TileCopy> LayoutCopies(const TileSteps& st, const CopyCounts& n, bool leftInFront, bool topInFront)
{
    // The row of the editable copy, backmost first.
    std::vector<TileCopy> row;
    row.reserve(size_t(n.left + n.right + 1));
    // A copy i columns out moves i steps in x and i column offsets in y, with opposite signs on
    // each side.
    auto left = [&](int i) { return TileCopy{-i * st.sx, ReduceShift(i * st.oy, st.sy), -i, 0, false}; };
    auto right = [&](int i) { return TileCopy{i * st.sx, ReduceShift(-i * st.oy, st.sy), i, 0, false}; };
    // Copies listed earlier stack behind later ones; with leftInFront the right side is laid down
    // first, so the left copies end up frontmost.
    if (leftInFront) {
        for (int i = n.right; i >= 1; --i) row.push_back(right(i));
        row.push_back(TileCopy{0, 0, 0, 0, true});
        for (int i = 1; i <= n.left; ++i) row.push_back(left(i));
    } else {
        for (int i = n.left; i >= 1; --i) row.push_back(left(i));
        row.push_back(TileCopy{0, 0, 0, 0, true});
        for (int i = 1; i <= n.right; ++i) row.push_back(right(i));
    }

    std::vector<TileCopy> all;
    all.reserve(row.size() * size_t(n.above + n.below + 1));
    auto addRow = [&](int j) {
        if (j == 0) {
            all.insert(all.end(), row.begin(), row.end());
            return;
        }
        // Rows above shift against the direction of rows below.
        const double shift = ReduceShift(-j * st.ox, st.sx);
        // Copies in other rows are never the main copy, even at column 0.
        for (const TileCopy& c : row) all.push_back(TileCopy{c.dx + shift, c.dy + j * st.sy, c.col, j, false});
    };
    if (topInFront) {
        for (int j = n.below; j >= 1; --j) addRow(-j);
        addRow(0);
        for (int j = 1; j <= n.above; ++j) addRow(j);
    } else {
        for (int j = n.above; j >= 1; --j) addRow(j);
        addRow(0);
        for (int j = 1; j <= n.below; ++j) addRow(-j);
    }
    return all;
}

int BrickDenominator(double offset)
{
    const double a = std::fabs(offset);
    // Comparisons are exact, so only these fractions or their negations give 3, 4 or 5; anything
    // else counts as 2.
    if (a == 0.5) return 2;
    if (a == 1.0 / 3 || a == 2.0 / 3) return 3;
    if (a == 0.25 || a == 0.75) return 4;
    if (a == 0.2 || a == 0.4 || a == 0.6 || a == 0.8) return 5;
    return 2;
}

// An out-of-range index gives 0.5.
double BrickFractionOfIndex(int index) { return index >= 0 && index < 9 ? kBrickFractions[index] : 0.5; }

std::optional<int> BrickIndexOfFraction(double fraction)
{
    for (int i = 0; i < 9; ++i)
        if (std::fabs(kBrickFractions[i] - fraction) < 0.0001) return i;
    return std::nullopt;
}

std::optional<double> SnapBrickFraction(double fraction)
{
    const double a = std::fabs(fraction);
    // Snaps a fraction near a preset to the exact preset, keeping its sign. Zero, magnitudes of 1
    // or more, NaN and values near no preset give nullopt.
    if (!(a > 0 && a < 1)) return std::nullopt;
    auto i = BrickIndexOfFraction(a);
    if (!i) return std::nullopt;
    return fraction < 0 ? -kBrickFractions[*i] : kBrickFractions[*i];
}

SwatchSpan TilesInSwatch(int32_t type, double brick, double tw, double th)
{
    SwatchSpan span;
    switch (TileType(type)) {
    case TileType::BrickByRow: span.rows = BrickDenominator(brick); break;
    case TileType::BrickByColumn: span.cols = BrickDenominator(brick); break;
    case TileType::HexByRow:
        // Hex tiles overlap by a quarter, so two rows (or columns) span 1.5 tiles.
        th *= 0.75;
        span.rows = 2;
        break;
    case TileType::HexByColumn:
        tw *= 0.75;
        span.cols = 2;
        break;
    default: break;
    }
    const double sh = span.rows * th, sw = span.cols * tw;
    // A swatch under 800 wide whose width is below 0.55 of its height gets more columns from
    // BalanceFactor. For example, width 20 and height 100 give ratio 0.2, so five times as many
    // columns. The same rule applies to rows for a swatch that is too flat.
    if (sh > 0 && sw < 800 && float(sw) / float(sh) < 0.55f) span.cols *= BalanceFactor(float(sw) / float(sh));
    else if (sw > 0 && sh < 800 && float(sh) / float(sw) < 0.55f) span.rows *= BalanceFactor(float(sh) / float(sw));
    return span;
}

LMRect SwatchBounds(const LMRect& tile, const SwatchSpan& span, const TileSteps& steps)
{
    // The swatch is centred on the tile, and its size is the span counted in steps, not in tile
    // size.
    const double cx = (tile.left + tile.right) / 2, cy = (tile.top + tile.bottom) / 2;
    const double hw = span.cols * steps.sx / 2, hh = span.rows * steps.sy / 2;
    return LMRect{cx - hw, cy + hh, cx + hw, cy - hh};
}

SwatchLayout LayOutSwatch(const PatternEditSettings& s)
{
    SwatchLayout out;
    const LMRect& tile = s.fTileRect;
    out.span = TilesInSwatch(s.fTileType, s.fBrickOffset, std::fabs(tile.right - tile.left),
                             std::fabs(tile.top - tile.bottom));
    out.steps = ComputeSteps(s, s.fArtBounds);
    out.bounds = SwatchBounds(tile, out.span, out.steps);
    return out;
}

// For example, 30 % dimming gives opacity 0.7; percents beyond 0..100 clamp to full or zero
// opacity.
float DimOpacity(double dimPercent) { return std::clamp(1.0f - float(dimPercent) * 0.01f, 0.0f, 1.0f); }

double ClampTileSize(double size)
{
    // A NaN size becomes the minimum tile size.
    return std::isnan(size) ? kMinTileSize : std::clamp(size, kMinTileSize, kMaxTileSize);
}

// A NaN spacing becomes 0.
double ClampSpacing(double spacing) { return std::isnan(spacing) ? 0 : std::clamp(spacing, kMinSpacing, kMaxSpacing); }

LMRect TileForArt(const PatternEditSettings& s, const LMRect& art)
{
    const double w = std::max(0.0, art.right - art.left), h = std::max(0.0, art.top - art.bottom);
    // A percent of 0 or less counts as 100. The tile is then the art size plus spacing, centred on
    // the art and never under kMinTileSize.
    const double pH = s.fTilePercentH > 0 ? s.fTilePercentH : 100;
    const double pV = s.fTilePercentV > 0 ? s.fTilePercentV : 100;
    const double tw = std::max(kMinTileSize, pH / 100 * w + s.fSpacingH);
    const double th = std::max(kMinTileSize, pV / 100 * h + s.fSpacingV);
    const double cx = (art.left + art.right) / 2, cy = (art.top + art.bottom) / 2;
    return LMRect{cx - tw / 2, cy + th / 2, cx + tw / 2, cy - th / 2};
}

std::array<TilePoint, 6> TileHexagon(int32_t type, const LMRect& t)
{
    const double cx = (t.left + t.right) / 2, cy = (t.top + t.bottom) / 2;
    // Vertices go round from the top point; q is a quarter of the height, so each side edge spans
    // half the height.
    if (type == int32_t(TileType::HexByRow)) {
        // Pointed top and bottom: rows interlock vertically.
        const double q = (t.top - t.bottom) / 4;
        return {TilePoint{cx, t.top}, {t.left, t.top - q},     {t.left, t.bottom + q},
                {cx, t.bottom},       {t.right, t.bottom + q}, {t.right, t.top - q}};
    }
    // Any other type gets the form with points at the left and right, each slanted edge starting a
    // quarter of the width in.
    const double q = (t.right - t.left) / 4;
    return {TilePoint{t.left, cy}, {t.left + q, t.bottom}, {t.right - q, t.bottom},
            {t.right, cy},         {t.right - q, t.top},   {t.left + q, t.top}};
}

int16_t LimitPreviewCount(int16_t count, double extent)
{
    // An extent over 400 limits the count to 3 and over 240 to 5; for example, count 9 with extent
    // 300 gives 5.
    if (count > 3 && extent > 400) return 3;
    if (count > 5 && extent > 240) return 5;
    return count;
}

std::optional<PreviewCopies> DecodeCopies(int code)
{
    // The tens digit gives rows and the units digit columns, with a units digit of 0 counting as
    // one column: 35 gives 3 by 5 and 40 gives 4 by 1.
    if (code < 11 || code > 99) return std::nullopt;
    PreviewCopies c;
    c.rows = int16_t(code / 10);
    c.cols = int16_t(code % 10 == 0 ? 1 : code % 10);
    return c;
}

std::string CopiesLabel(int rows, int cols)
{
    // Counts outside 1..9 are labelled Unknown.
    if (rows < 1 || rows > 9 || cols < 1 || cols > 9) return "Unknown";
    char text[16];
    std::snprintf(text, sizeof text, "%d x %d", rows, cols);
    return text;
}

const char* TileTypeName(int32_t type)
{
    switch (type) {
    case 0: return "Grid";
    case 1: return "Brick by Row";
    case 2: return "Brick by Column";
    case 3: return "Hex by Row";
    case 4: return "Hex by Column";
    default: return "Unknown";
    }
}

}  // namespace lm
