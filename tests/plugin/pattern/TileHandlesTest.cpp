/*
 * Tests the tile tool's pure helpers against one fixed tile: which part a point hits for each tile
 * type, how dragging a part changes the rectangle, and Shift and Option behaviour. It also covers
 * brick fractions read from a handle, new tiles from a press and release, the panel's size limits,
 * and the hit tolerance. HandleOf ties the drag cases to the handle positions that TileHandlesOf
 * reports.
 */
#include "pattern/TileHandles.h"
#include "pattern/TileTool.h"

#include "lmsdk/LMToolSuite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lm {
namespace {

using namespace tilepart;

// A tile 100 wide and 60 high, left 0, bottom 0.
constexpr LMRect kTile = {0, 60, 100, 0};
// The same 7 that HitTolerancePixels treats as its minimum.
constexpr double kTol = 7;

struct HitCase {
    const char* name;
    int32_t type;
    double brick;
    TilePoint p;
    int want;
};

// Corner and side points hit within 7 points of the edge: 104 on the right side hits, 108 does
// not. The centre hits only near (50, 30). Brick handles sit at the brick fraction along their
// edge, so 0.25 gives x 25 and -0.25 gives x 75, and they win over the side beneath them. A
// hexagon's tile corner lies outside its shape and hits nothing.
const HitCase kHitCases[] = {
    {"grid top left corner", 0, 0.5, {2, 58}, 1},
    {"grid bottom right corner", 0, 0.5, {99, 1}, 3},
    {"grid right side", 0, 0.5, {104, 30}, 8},
    {"grid top side", 0, 0.5, {40, 63}, 5},
    {"grid centre", 0, 0.5, {52, 28}, kCentre},
    {"grid inside away from the centre", 0, 0.5, {20, 20}, kNone},
    {"grid outside the band", 0, 0.5, {108, 30}, kNone},
    // Brick handles come before the corners and sides they sit on.
    {"brick row handle on the top edge", 1, 0.5, {50, 60}, kBrickTop},
    {"brick row handle on the bottom edge", 1, 0.25, {25, 0}, kBrickBottom},
    {"brick row negative offset counts from the end", 1, -0.25, {75, 60}, kBrickTop},
    {"brick row side away from the handle", 1, 0.5, {20, 60}, 5},
    {"brick column handle on the left edge", 2, 0.5, {0, 30}, kBrickLeft},
    {"brick column handle on the right edge, a third down", 2, 1.0 / 3, {100, 40}, kBrickRight},
    // Hex by Column: vertices at the mid-points of the left and right edges.
    {"hex column left vertex", 4, 0.5, {1, 30}, 5},
    {"hex column upper right vertex", 4, 0.5, {75, 60}, 8},
    {"hex column top side", 4, 0.5, {50, 62}, 11},
    {"hex column tile corner is outside the hexagon", 4, 0.5, {0, 60}, kNone},
    {"hex row top vertex", 3, 0.5, {50, 59}, 5},
    {"hex row right side", 3, 0.5, {101, 30}, 12},
};

TEST(TileHandles, HitPartsInOrder)
{
    // Parts are checked against the whole table; the case name labels any mismatch.
    for (const auto& c : kHitCases) EXPECT_EQ(HitTilePart(kTile, c.type, c.brick, c.p, kTol), c.want) << c.name;
}

struct DragCase {
    const char* name;
    int32_t type;
    int part;
    TilePoint to;  // from the part's own handle, or from the centre for the centre
    int32_t modifiers;
    LMRect want;
};

const DragCase kDragCases[] = {
    {"right side widens", 0, 8, {130, 30}, 0, {0, 60, 130, 0}},
    {"top left corner", 0, 1, {-10, 70}, 0, {-10, 70, 100, 0}},
    {"centre moves the whole tile", 0, kCentre, {60, 40}, 0, {10, 70, 110, 10}},
    {"option resizes about the centre", 0, 8, {110, 30}, kLMOptionKeyModifier, {-10, 60, 110, 0}},
    {"shift keeps a square for grids", 0, 8, {120, 30}, kLMShiftKeyModifier, {0, 90, 120, -30}},
    {"shift on a corner follows the larger move", 0, 3, {140, -2}, kLMShiftKeyModifier, {0, 60, 140, -80}},
    {"hex column right vertex", 4, 6, {120, 30}, 0, {0, 60, 120, 0}},
    {"hex row bottom vertex", 3, 6, {50, -20}, 0, {0, 60, 100, -20}},
};

TilePoint HandleOf(int32_t type, int part)
{
    // The centre of kTile, since TileHandlesOf is not asked for a centre handle.
    if (part == kCentre) return {50, 30};
    for (const auto& h : TileHandlesOf(kTile, type, 0.5))
        if (h.part == part) return h.at;
    // Records the failure but still returns the origin, so the remaining drag cases still run.
    ADD_FAILURE() << "no handle " << part;
    return {};
}

TEST(TileHandles, DraggingPartsMovesTheirEdges)
{
    for (const auto& c : kDragCases) {
        // Each result is compared after NormalisedTile, within 1e-9 on every edge.
        const LMRect r =
            NormalisedTile(DragTileRect(kTile, c.part, HandleOf(c.type, c.part), c.to, c.type, c.modifiers));
        EXPECT_NEAR(r.left, c.want.left, 1e-9) << c.name;
        EXPECT_NEAR(r.top, c.want.top, 1e-9) << c.name;
        EXPECT_NEAR(r.right, c.want.right, 1e-9) << c.name;
        EXPECT_NEAR(r.bottom, c.want.bottom, 1e-9) << c.name;
    }
}

TEST(TileHandles, ShiftKeepsTheHexProportion)
{
    // Hex by Column is √3/2 as wide as it is high; a corner dragged with Shift stays so.
    const LMRect r = NormalisedTile(DragTileRect(kTile, 8, HandleOf(4, 8), {140, 61}, 4, kLMShiftKeyModifier));
    // The corner drag keeps the width-to-height ratio at √3/2 while the left and bottom edges stay
    // fixed.
    EXPECT_NEAR((r.right - r.left) / (r.top - r.bottom), std::sqrt(3.0) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(r.left, 0) << "the opposite corner stays";
    EXPECT_DOUBLE_EQ(r.bottom, 0);
    const LMRect row = NormalisedTile(DragTileRect(kTile, 12, HandleOf(3, 12), {110, 30}, 3, kLMShiftKeyModifier));
    // Hex by Row keeps the inverse ratio, 2/√3, when its right side is dragged with Shift.
    EXPECT_NEAR((row.right - row.left) / (row.top - row.bottom), 2 / std::sqrt(3.0), 1e-9);
}

TEST(TileHandles, BrickHandleFractionAlongItsEdge)
{
    // Top and bottom handles measure along x from the left: 60 of 100 gives 0.6, and the bottom's
    // small y offset is ignored. Side handles measure down from the top: (60 - 40) / 60 = 1/3.
    EXPECT_DOUBLE_EQ(DragBrickFraction(kTile, kBrickTop, {60, 60}), 0.6);
    EXPECT_DOUBLE_EQ(DragBrickFraction(kTile, kBrickBottom, {45, 3}), 0.45);
    EXPECT_DOUBLE_EQ(DragBrickFraction(kTile, kBrickLeft, {0, 40}), 1.0 / 3);
    // What a drag leaves: only the popup's fractions are taken.
    EXPECT_FALSE(SnapBrickFraction(0.45));
    EXPECT_DOUBLE_EQ(*SnapBrickFraction(0.60004), 0.6);
}

TEST(TileHandles, NewTileFromThePressInAnyDirection)
{
    // Pressing at (50, 10) and releasing at (20, 70) still gives left 20, top 70, right 50, bottom
    // 10.
    const LMRect r = NewTileRect({50, 10}, {20, 70});
    EXPECT_EQ((std::array<double, 4>{r.left, r.top, r.right, r.bottom}), (std::array<double, 4>{20, 70, 50, 10}));
}

TEST(TileHandles, DraggedTilesKeepThePanelsSizeLimits)
{
    struct Case {
        const char* name;
        LMRect dragged;
        LMRect want;
    };
    // Edges left equal to kTile's stay put, so a too-narrow or too-short tile grows from the moved
    // edge to 2. A tile with no edge kept grows about its centre (40.5, 30.5) to 2 x 2. Widths
    // above 4000 are cut back from the right.
    const Case cases[] = {
        {"right edge dragged to 0.5 wide: the left edge stays", {0, 60, 0.5, 0}, {0, 60, 2, 0}},
        {"left edge dragged close to the right one", {99.5, 60, 100, 0}, {98, 60, 100, 0}},
        {"bottom edge dragged up to a sliver", {0, 60, 100, 59}, {0, 60, 100, 58}},
        {"moved and tiny: kept about its centre", {40, 31, 41, 30}, {39.5, 31.5, 41.5, 29.5}},
        {"too wide for the panel", {0, 60, 5000, 0}, {0, 60, 4000, 0}},
        {"within the limits: as dragged", {10, 50, 30, 20}, {10, 50, 30, 20}},
    };
    for (const Case& c : cases) {
        const LMRect r = LimitTileSize(c.dragged, kTile);
        EXPECT_EQ((std::array<double, 4>{r.left, r.top, r.right, r.bottom}),
                  (std::array<double, 4>{c.want.left, c.want.top, c.want.right, c.want.bottom}))
            << c.name;
    }
}

TEST(TileHandles, HitToleranceIsAtLeastSevenPixels)
{
    // Tolerances below 7 are raised to 7, and larger ones pass through unchanged.
    EXPECT_EQ(HitTolerancePixels(3), 7);
    EXPECT_EQ(HitTolerancePixels(10), 10);
}

}  // namespace
}  // namespace lm
