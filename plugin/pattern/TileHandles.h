// The parts of a tile the Pattern Tile tool grabs, and what dragging each does.
// Pure functions over artboard coordinates (y upwards).
#pragma once

#include "editor/pattern/PatternEditSettings.h"
#include "editor/pattern/TileGeometry.h"

#include <vector>

namespace lm {

// Hit codes. Grid and brick: corners 1 top left, 2 top right, 3 bottom right, 4 bottom
// left; sides 5 top, 6 bottom, 7 left, 8 right. Hex: the two vertices at the mid-points
// of opposite edges 5 and 6, the four others 7 to 10 clockwise from top left, the two
// sides on the tile's edges 11 and 12. Brick handles 14 to 17; the centre 13.
namespace tilepart {
inline constexpr int kNone = 0;
inline constexpr int kCentre = 13;
inline constexpr int kBrickLeft = 14;
inline constexpr int kBrickTop = 15;
inline constexpr int kBrickRight = 16;
inline constexpr int kBrickBottom = 17;
constexpr bool IsBrick(int part) { return part >= kBrickLeft && part <= kBrickBottom; }
constexpr bool IsResize(int part) { return part >= 1 && part <= 12; }
}  // namespace tilepart

struct TileHandle {
    int part = 0;
    TilePoint at;
};

// A brick fraction as drawn: negative fractions count from the other end.
double ShownBrickFraction(double fraction);

// The handles the tool draws and grabs, in hit order (brick handles, then corners and
// sides or hex vertices and sides); the centre is not among them.
std::vector<TileHandle> TileHandlesOf(const LMRect& tile, int32_t tileType, double brick);

// The part under a point: handles within the tolerance square, sides within the tolerance
// band, the centre within the tolerance; 0 for anything else.
int HitTilePart(const LMRect& tile, int32_t tileType, double brick, TilePoint p, double tolerance);

// Width to height kept by Shift.
double TileProportion(int32_t tileType);

// The tile while a part is dragged from `down` to `now`. Shift keeps the tile type's
// proportion, Option resizes about the centre; the centre moves the whole tile; the
// result may be unnormalised.
LMRect DragTileRect(const LMRect& start, int part, TilePoint down, TilePoint now, int32_t tileType, int32_t modifiers);

// A new tile drawn from the press to the pointer.
LMRect NewTileRect(TilePoint down, TilePoint now);

// The brick fraction a handle dragged to the point stands for, along its edge.
double DragBrickFraction(const LMRect& tile, int part, TilePoint now);

// left < right and bottom < top.
LMRect NormalisedTile(const LMRect& r);

// A dragged tile (normalised) held to the sizes the Pattern Options panel accepts. An edge
// that stayed where it was in `before` stays; otherwise the tile keeps its centre.
LMRect LimitTileSize(const LMRect& dragged, const LMRect& before);

}  // namespace lm
