/*
 * Table-driven tests of the pure tile geometry functions, which need no host. ComputeSteps turns
 * settings and art bounds into steps and row or column offsets. CountCopies splits a preview grid
 * around the editable copy, and LayoutCopies turns both into offsets in stacking order. The
 * remaining tests cover brick fraction tables, swatch spans and bounds, clamps, tile sizing,
 * hexagon corners, and preview count and label helpers.
 */
#include "editor/pattern/TileGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace lm {
namespace {

constexpr double kEps = 1e-9;

// Zero percents make the spacing the whole step; for example Fixed(0, 100, 50) steps by 100 across
// and 50 down.
PatternEditSettings Fixed(int32_t type, double width, double height, double brick = 0.5)
{
    PatternEditSettings s;
    s.fTileType = type;
    s.fTilePercentH = s.fTilePercentV = 0;
    s.fSpacingH = width;
    s.fSpacingV = height;
    s.fBrickOffset = brick;
    return s;
}

// With percents on, the step is the art size scaled by the percent plus the spacing. For 40 x 20
// art at 100% with spacing 5 and 10, the steps are 45 and 30.
PatternEditSettings SizedToArt(int32_t type, double pH, double pV, double dH, double dV, double brick = 0.5)
{
    PatternEditSettings s = Fixed(type, dH, dV, brick);
    s.fTilePercentH = pH;
    s.fTilePercentV = pV;
    return s;
}

struct StepCase {
    const char* name;
    PatternEditSettings settings;
    LMRect art;
    TileSteps want;
};

// Art 40 wide and 20 high unless a case says otherwise.
constexpr LMRect kArt = {10, 30, 50, 10};

// Steps never fall below 2: art 0.5 wide and a spacing of -10 or 1.5 all give 2. Brick offsets are
// the step times the brick fraction, e.g. 90 / 3 = 30 and 40 * 0.75 = 30. Hex rows step by three
// quarters of the height, e.g. 80 gives 60, with ox half of sx.
const StepCase kStepCases[] = {
    // Grid
    {"grid fixed", Fixed(0, 100, 50), kArt, {100, 50, 0, 0}},
    {"grid sized", SizedToArt(0, 100, 100, 5, 10), kArt, {45, 30, 0, 0}},
    {"grid half size", SizedToArt(0, 50, 200, 0, 0), kArt, {20, 40, 0, 0}},
    {"grid tiny art", SizedToArt(0, 100, 100, 0, 0), {0, 0.5, 0.5, 0}, {2, 2, 0, 0}},
    {"grid negative spacing", Fixed(0, -10, 1.5), kArt, {2, 2, 0, 0}},
    // Brick by Row
    {"brick row fixed", Fixed(1, 100, 50, 0.5), kArt, {100, 50, 50, 0}},
    {"brick row third", Fixed(1, 90, 50, 1.0 / 3), kArt, {90, 50, 30, 0}},
    {"brick row sized", SizedToArt(1, 100, 100, 10, 0, 0.25), kArt, {50, 20, 12.5, 0}},
    // Brick by Column
    {"brick column fixed", Fixed(2, 100, 50, 0.5), kArt, {100, 50, 0, 25}},
    {"brick column fifths", Fixed(2, 100, 50, 0.4), kArt, {100, 50, 0, 20}},
    {"brick column sized", SizedToArt(2, 100, 100, 0, 20, 0.75), kArt, {40, 40, 0, 30}},
    // Hex by Row: rows three quarters of the tile height apart
    {"hex row fixed", Fixed(3, 100, 80), kArt, {100, 60, 50, 0}},
    {"hex row sized", SizedToArt(3, 100, 100, 10, 10), kArt, {50, 2 * 10 + 0.75 * 20, 25, 0}},
    {"hex row sized no vertical percent", SizedToArt(3, 100, 0, 10, 40), kArt, {50, 30, 25, 0}},
    {"hex row sized flat art", SizedToArt(3, 100, 100, 10, 40), {0, 5, 40, 5}, {50, 30, 25, 0}},
    // Hex by Column: columns three quarters of the tile width apart
    {"hex column fixed", Fixed(4, 80, 100), kArt, {60, 100, 0, 50}},
    {"hex column sized", SizedToArt(4, 100, 100, 10, 10), kArt, {0.5 * 10 + 0.75 * 40, 30, 0, 15}},
    {"hex column sized no horizontal percent", SizedToArt(4, 0, 100, 40, 10), kArt, {30, 30, 0, 15}},
    {"hex column tiny", Fixed(4, 2, 1), kArt, {2, 2, 0, 1}},
};

// SCOPED_TRACE puts the case name on any failure inside the loop.
TEST(TileGeometry, StepsAndOffsetsForEveryTileType)
{
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE(c.name);
        TileSteps t = ComputeSteps(c.settings, c.art);
        EXPECT_NEAR(t.sx, c.want.sx, kEps);
        EXPECT_NEAR(t.sy, c.want.sy, kEps);
        EXPECT_NEAR(t.ox, c.want.ox, kEps);
        EXPECT_NEAR(t.oy, c.want.oy, kEps);
    }
}

// Square art size makes the grid step 40 x 40 from 40 x 20 art. The hex step stays 40 by 15, three
// quarters of the art's height of 20.
TEST(TileGeometry, SquareArtSizeAppliesOnlyToGridAndBrick)
{
    PatternEditSettings grid = SizedToArt(0, 100, 100, 0, 0);
    grid.fSquareArtSize = 1;
    TileSteps g = ComputeSteps(grid, kArt);
    EXPECT_DOUBLE_EQ(g.sx, 40);
    EXPECT_DOUBLE_EQ(g.sy, 40);

    PatternEditSettings hex = SizedToArt(3, 100, 100, 0, 0);
    hex.fSquareArtSize = 1;
    EXPECT_DOUBLE_EQ(ComputeSteps(hex, kArt).sx, 40);
    EXPECT_DOUBLE_EQ(ComputeSteps(hex, kArt).sy, 15);
}

// Location 4 is the centre, 0 the top left, 8 the bottom right and 6 the bottom left. An even
// count puts the extra copy right and below (4 x 4 gives 1 left, 2 right). Non-positive sizes give
// no copies, and location 42 is treated as the centre.
TEST(TileGeometry, CopiesAroundTheEditableCopy)
{
    struct Case {
        int rows, cols, location;
        CopyCounts want;
    };
    const Case cases[] = {
        {5, 5, 4, {2, 2, 2, 2}}, {1, 1, 4, {0, 0, 0, 0}}, {4, 4, 4, {1, 2, 1, 2}},  {3, 7, 0, {0, 6, 0, 2}},
        {3, 7, 8, {6, 0, 2, 0}}, {9, 1, 6, {0, 0, 8, 0}}, {0, -3, 4, {0, 0, 0, 0}}, {3, 3, 42, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols << " at " << c.location);
        CopyCounts n = CountCopies(c.rows, c.cols, c.location);
        EXPECT_EQ(n.left, c.want.left);
        EXPECT_EQ(n.right, c.want.right);
        EXPECT_EQ(n.above, c.want.above);
        EXPECT_EQ(n.below, c.want.below);
    }
}

// Shifts wrap to within half a step. Exactly half keeps its sign, so 0.5 stays 0.5 and -3 with
// step 2 stays -1; 7.25 wraps to 0.25.
TEST(TileGeometry, ShiftsWrapIntoHalfAStep)
{
    EXPECT_DOUBLE_EQ(ReduceShift(-0.75, 1), 0.25);
    EXPECT_DOUBLE_EQ(ReduceShift(0.75, 1), -0.25);
    EXPECT_DOUBLE_EQ(ReduceShift(0.5, 1), 0.5);
    EXPECT_DOUBLE_EQ(ReduceShift(-0.5, 1), -0.5);
    EXPECT_DOUBLE_EQ(ReduceShift(-3.0, 2), -1.0);
    EXPECT_DOUBLE_EQ(ReduceShift(7.25, 1), 0.25);
}

using Spot = std::pair<long, long>;

// The copies' offsets in whole points, order ignored.
std::set<Spot> Spots(const std::vector<TileCopy>& copies)
{
    // Offsets are rounded to whole points, and the set ignores order and merges duplicates.
    std::set<Spot> spots;
    for (const TileCopy& c : copies) spots.insert({std::lround(c.dx), std::lround(c.dy)});
    return spots;
}

struct LayoutCase {
    const char* name;
    PatternEditSettings settings;
    std::set<Spot> want;
};

TEST(TileGeometry, PreviewLayoutOfEveryTileType)
{
    // 3 x 3 copies of a 100 x 80 tile.
    const LayoutCase cases[] = {
        {"grid",
         Fixed(0, 100, 80),
         {{-100, 80}, {0, 80}, {100, 80}, {-100, 0}, {0, 0}, {100, 0}, {-100, -80}, {0, -80}, {100, -80}}},
        {"brick by row, half",
         Fixed(1, 100, 80, 0.5),
         {{-150, 80}, {-50, 80}, {50, 80}, {-100, 0}, {0, 0}, {100, 0}, {-50, -80}, {50, -80}, {150, -80}}},
        // A row above moves by -0.75 of a step, seen as +0.25.
        {"brick by row, three quarters",
         Fixed(1, 100, 80, 0.75),
         {{-75, 80}, {25, 80}, {125, 80}, {-100, 0}, {0, 0}, {100, 0}, {-125, -80}, {-25, -80}, {75, -80}}},
        {"brick by column, quarter",
         Fixed(2, 100, 80, 0.25),
         {{-100, 100}, {0, 80}, {100, 60}, {-100, 20}, {0, 0}, {100, -20}, {-100, -60}, {0, -80}, {100, -100}}},
        {"hex by row",
         Fixed(3, 100, 80),
         {{-150, 60}, {-50, 60}, {50, 60}, {-100, 0}, {0, 0}, {100, 0}, {-50, -60}, {50, -60}, {150, -60}}},
        {"hex by column",
         Fixed(4, 100, 80),
         {{-75, 120}, {0, 80}, {75, 40}, {-75, 40}, {0, 0}, {75, -40}, {-75, -40}, {0, -80}, {75, -120}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A centred 3 x 3 grid with both front flags on; only the spots matter here, not their
        // order.
        auto copies = LayoutCopies(ComputeSteps(c.settings, kArt), CountCopies(3, 3, 4), true, true);
        EXPECT_EQ(Spots(copies), c.want);
        // Exactly one copy is marked as the main one, whatever the tile type.
        EXPECT_EQ(std::count_if(copies.begin(), copies.end(), [](const TileCopy& t) { return t.isMain; }), 1);
    }
}

TEST(TileGeometry, LayoutOfOneCopyIsTheEditableArtAlone)
{
    // With 1 x 1 the layout holds only the main copy, at offset zero, even for a hex tile.
    auto copies = LayoutCopies(ComputeSteps(Fixed(4, 50, 50), kArt), CountCopies(1, 1, 4), true, true);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0].isMain);
    EXPECT_EQ(Spots(copies), (std::set<Spot>{{0, 0}}));
}

// Columns and rows of the copies, backmost first.
std::vector<std::pair<int, int>> Order(bool leftInFront, bool topInFront)
{
    // Unit steps with no offsets, so only col and row indices are recorded.
    std::vector<std::pair<int, int>> order;
    for (const TileCopy& c : LayoutCopies(TileSteps{10, 10, 0, 0}, CountCopies(3, 3, 4), leftInFront, topInFront))
        order.push_back({c.col, c.row});
    return order;
}

TEST(TileGeometry, StackingOrderFollowsTheOverlapOptions)
{
    using V = std::vector<std::pair<int, int>>;
    // With the left in front, columns run 1, 0, -1 within each row. Turning it off reverses the
    // column order, and turning off top in front reverses the row order.
    EXPECT_EQ(Order(true, true), (V{{1, -1}, {0, -1}, {-1, -1}, {1, 0}, {0, 0}, {-1, 0}, {1, 1}, {0, 1}, {-1, 1}}));
    EXPECT_EQ(Order(false, true), (V{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}));
    EXPECT_EQ(Order(true, false), (V{{1, 1}, {0, 1}, {-1, 1}, {1, 0}, {0, 0}, {-1, 0}, {1, -1}, {0, -1}, {-1, -1}}));
    // Farther copies stack farther from the editable one.
    auto wide = LayoutCopies(TileSteps{10, 10, 0, 0}, CountCopies(1, 5, 4), true, true);
    std::vector<int> cols;
    for (const TileCopy& c : wide) cols.push_back(c.col);
    EXPECT_EQ(cols, (std::vector<int>{2, 1, 0, -1, -2}));
}

TEST(TileGeometry, BrickDenominatorsAndFractions)
{
    // Listed fractions map to denominators 2 to 5, and a negative offset is matched by its size
    // (-0.75 gives 4). Unlisted values, including 0.3333 which is not exactly one third, fall back
    // to 2.
    const std::pair<double, int> cases[] = {{0.5, 2}, {1.0 / 3, 3}, {2.0 / 3, 3}, {0.25, 4}, {-0.75, 4}, {0.2, 5},
                                            {0.4, 5}, {0.6, 5},     {0.8, 5},     {0.45, 2}, {0.3333, 2}};
    for (auto [offset, want] : cases) EXPECT_EQ(BrickDenominator(offset), want) << offset;

    // Index 0 is one half, 3 is a quarter and 6 is two fifths; an out-of-range index gives one
    // half again.
    EXPECT_DOUBLE_EQ(BrickFractionOfIndex(0), 0.5);
    EXPECT_DOUBLE_EQ(BrickFractionOfIndex(3), 0.25);
    EXPECT_DOUBLE_EQ(BrickFractionOfIndex(6), 0.4);
    EXPECT_DOUBLE_EQ(BrickFractionOfIndex(99), 0.5);
    EXPECT_EQ(BrickIndexOfFraction(2.0 / 3), 2);
    EXPECT_EQ(BrickIndexOfFraction(0.45), std::nullopt);

    // Snapping accepts values within a small tolerance of a listed fraction and keeps the sign
    // (-0.33335 becomes -1/3). 0, 1 and 0.45 give no fraction.
    EXPECT_EQ(SnapBrickFraction(0.45), std::nullopt);
    EXPECT_EQ(SnapBrickFraction(0.60004), 0.6);
    EXPECT_EQ(SnapBrickFraction(-0.33335), -1.0 / 3);
    EXPECT_EQ(SnapBrickFraction(0), std::nullopt);
    EXPECT_EQ(SnapBrickFraction(1), std::nullopt);
}

TEST(TileGeometry, TilesOneSwatchSpans)
{
    struct Case {
        const char* name;
        int32_t type;
        double brick, width, height;
        SwatchSpan want;
    };
    // Rows come first in SwatchSpan. Thin grid tiles gain columns as they narrow (10 wide gives 5,
    // 50 wide gives 2, 60 wide gives 1), and brick rows follow the brick denominator. Square tiles
    // with 5 or 3 brick rows also get 5 or 3 columns.
    const Case cases[] = {
        {"grid square", 0, 0.5, 100, 100, {1, 1}},
        {"grid 10 x 100", 0, 0.5, 10, 100, {1, 5}},
        {"grid 25 x 100", 0, 0.5, 25, 100, {1, 4}},
        {"grid 30 x 100", 0, 0.5, 30, 100, {1, 3}},
        {"grid 50 x 100", 0, 0.5, 50, 100, {1, 2}},
        {"grid 60 x 100, not thin", 0, 0.5, 60, 100, {1, 1}},
        {"grid 100 x 10", 0, 0.5, 100, 10, {5, 1}},
        {"grid already wide", 0, 0.5, 900, 2000, {1, 1}},
        // Wide brick tiles, so that no balancing hides the brick rows.
        {"brick row half", 1, 0.5, 300, 100, {2, 1}},
        {"brick row third", 1, 1.0 / 3, 300, 100, {3, 1}},
        {"brick row two fifths", 1, 0.4, 300, 100, {5, 1}},
        {"brick row unlisted", 1, 0.45, 300, 100, {2, 1}},
        // Five rows of a square tile are tall and thin: widened by 5.
        {"brick row fifths balanced", 1, 0.2, 100, 100, {5, 5}},
        {"brick row third balanced", 1, 1.0 / 3, 100, 100, {3, 3}},
        {"brick column quarter", 2, 0.25, 100, 300, {1, 4}},
        {"hex row", 3, 0.5, 100, 100, {2, 1}},
        {"hex column", 4, 0.5, 100, 100, {1, 2}},
        {"hex row thin", 3, 0.5, 20, 100, {2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwatchSpan s = TilesInSwatch(c.type, c.brick, c.width, c.height);
        EXPECT_EQ(s.rows, c.want.rows);
        EXPECT_EQ(s.cols, c.want.cols);
    }
}

TEST(TileGeometry, SwatchBoundsAreCentredOnTheTile)
{
    // Three rows and two columns of 100 steps span 200 x 300. Centred on the tile's centre (50,
    // 50), that gives left -50, right 150, top 200 and bottom -100.
    LMRect b = SwatchBounds(LMRect{0, 100, 100, 0}, SwatchSpan{3, 2}, TileSteps{100, 100, 0, 0});
    EXPECT_DOUBLE_EQ(b.left, -50);
    EXPECT_DOUBLE_EQ(b.right, 150);
    EXPECT_DOUBLE_EQ(b.top, 200);
    EXPECT_DOUBLE_EQ(b.bottom, -100);
}

// The hex factor shrinks the step once: the span is counted from the tile itself.
TEST(TileGeometry, SwatchLayoutCountsHexTilesFromTheTileSize)
{
    struct Case {
        const char* name;
        int32_t type;
        double width, height;
        SwatchSpan want;
        double boundsWidth, boundsHeight;
    };
    // Hex by Row 100 x 250 spans 3 columns of 100 and 2 rows of 0.75 * 250, giving 300 x 375; Hex
    // by Column mirrors this. The grid case gives 3 columns of 30 and one row of 100.
    const Case cases[] = {
        {"hex row 100 x 250", 3, 100, 250, {2, 3}, 300, 375},
        {"hex column 250 x 100", 4, 250, 100, {3, 2}, 375, 300},
        {"grid 30 x 100", 0, 30, 100, {1, 3}, 90, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternEditSettings s = Fixed(c.type, c.width, c.height);
        // LayOutSwatch takes the tile from fTileRect, which is set here to match the spacing.
        s.fTileRect = LMRect{0, c.height, c.width, 0};
        const SwatchLayout layout = LayOutSwatch(s);
        EXPECT_EQ(layout.span.rows, c.want.rows);
        EXPECT_EQ(layout.span.cols, c.want.cols);
        EXPECT_DOUBLE_EQ(layout.bounds.right - layout.bounds.left, c.boundsWidth);
        EXPECT_DOUBLE_EQ(layout.bounds.top - layout.bounds.bottom, c.boundsHeight);
        // The swatch is centred horizontally on the tile: its mid x equals half the tile width.
        EXPECT_DOUBLE_EQ((layout.bounds.left + layout.bounds.right) / 2, c.width / 2);
    }
}

TEST(TileGeometry, DimmingAndClamps)
{
    // The percent is clamped to 0..100 and maps to opacity 1 - p / 100, so 30 gives 0.7, 150 gives
    // 0 and -20 gives 1.
    EXPECT_FLOAT_EQ(DimOpacity(30), 0.7f);
    EXPECT_FLOAT_EQ(DimOpacity(0), 1.0f);
    EXPECT_FLOAT_EQ(DimOpacity(150), 0.0f);
    EXPECT_FLOAT_EQ(DimOpacity(-20), 1.0f);

    // Tile sizes are held within 2..4000, and NaN becomes the minimum. Spacing is held within
    // -3998..4000.
    EXPECT_DOUBLE_EQ(ClampTileSize(1), 2);
    EXPECT_DOUBLE_EQ(ClampTileSize(5000), 4000);
    EXPECT_DOUBLE_EQ(ClampTileSize(std::nan("")), 2);
    EXPECT_DOUBLE_EQ(ClampSpacing(-5000), -3998);
    EXPECT_DOUBLE_EQ(ClampSpacing(5000), 4000);
}

TEST(TileGeometry, SizeTileToArtGrowsTheArtBySpacing)
{
    // Art spanning 10..50 by 10..30 grows by half of each spacing on every side. With spacing 10
    // and 20 that gives left 5, right 55, top 40 and bottom 0.
    LMRect t = TileForArt(SizedToArt(0, 100, 100, 10, 20), kArt);
    EXPECT_DOUBLE_EQ(t.left, 5);
    EXPECT_DOUBLE_EQ(t.right, 55);
    EXPECT_DOUBLE_EQ(t.top, 40);
    EXPECT_DOUBLE_EQ(t.bottom, 0);
}

TEST(TileGeometry, HexagonCornersOnTheTileEdges)
{
    const LMRect tile{0, 80, 100, 0};
    // For Hex by Column, vertex 0 is the left edge's mid point (0, 40), and the next vertices are
    // a quarter of the width in, at x 25 and x 75.
    auto col = TileHexagon(4, tile);
    EXPECT_DOUBLE_EQ(col[0].x, 0);
    EXPECT_DOUBLE_EQ(col[0].y, 40);
    EXPECT_DOUBLE_EQ(col[1].x, 25);
    EXPECT_DOUBLE_EQ(col[1].y, 0);
    EXPECT_DOUBLE_EQ(col[4].x, 75);
    EXPECT_DOUBLE_EQ(col[4].y, 80);
    // For Hex by Row, vertex 0 is the top edge's mid point, and the side vertices sit a quarter of
    // the height in, at y 60 and y 20.
    auto row = TileHexagon(3, tile);
    EXPECT_DOUBLE_EQ(row[0].x, 50);
    EXPECT_DOUBLE_EQ(row[0].y, 80);
    EXPECT_DOUBLE_EQ(row[1].y, 60);
    EXPECT_DOUBLE_EQ(row[2].y, 20);
}

TEST(TileGeometry, PreviewCountsAndCopiesCodes)
{
    // A count already small enough stays as it is (5 or 9), and larger values of the second
    // argument cut larger counts down.
    EXPECT_EQ(LimitPreviewCount(9, 300), 5);
    EXPECT_EQ(LimitPreviewCount(9, 500), 3);
    EXPECT_EQ(LimitPreviewCount(5, 300), 5);
    EXPECT_EQ(LimitPreviewCount(4, 401), 3);
    EXPECT_EQ(LimitPreviewCount(9, 240), 9);

    // 35 decodes to 3 rows and 5 columns, and 70 to a single column. 10 and 100 give no result.
    auto c = DecodeCopies(35);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->rows, 3);
    EXPECT_EQ(c->cols, 5);
    EXPECT_EQ(DecodeCopies(70)->cols, 1);
    EXPECT_EQ(DecodeCopies(10), std::nullopt);
    EXPECT_EQ(DecodeCopies(100), std::nullopt);
    EXPECT_EQ(CopiesLabel(7, 3), "7 x 3");
    // A zero dimension and an out-of-range tile type both yield "Unknown".
    EXPECT_EQ(CopiesLabel(0, 3), "Unknown");
    EXPECT_STREQ(TileTypeName(4), "Hex by Column");
    EXPECT_STREQ(TileTypeName(7), "Unknown");
}

}  // namespace
}  // namespace lm
