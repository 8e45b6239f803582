/*
 * Turns a tile rectangle, tile type and brick offset into the Pattern Tile tool's handles,
 * hit-tests points against them, and computes what a drag does. TileHandlesOf is the one list of
 * handle places that HitTilePart tests, so each code and position is defined once. A part code
 * from HitTilePart goes to DragTileRect, which moves the edges EdgesOf gives it, or to
 * DragBrickFraction for brick handles. LimitTileSize then holds the normalised result to the
 * allowed size, one axis at a time.
 */
#include "pattern/TileHandles.h"

#include "lmsdk/LMToolSuite.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lm {

namespace {

using namespace tilepart;

// Which edges of the tile a part moves.
enum Edge { kL = 1, kT = 2, kR = 4, kB = 8 };

// Maps a part code to the edges DragTileRect moves. With hex rows, vertex 5 sits on the top edge
// and side 11 on the left; with columns, vertex 5 is on the left and side 11 on the top. The
// centre, brick parts and kNone give 0.
int EdgesOf(int part, int32_t type)
{
    if (IsHexType(type)) {
        const bool byRow = type == int32_t(TileType::HexByRow);
        switch (part) {
        case 5: return byRow ? kT : kL;
        case 6: return byRow ? kB : kR;
        case 7: return kL | kT;
        case 8: return kR | kT;
        case 9: return kR | kB;
        case 10: return kL | kB;
        case 11: return byRow ? kL : kT;
        case 12: return byRow ? kR : kB;
        default: return 0;
        }
    }
    switch (part) {
    case 1: return kL | kT;
    case 2: return kR | kT;
    case 3: return kR | kB;
    case 4: return kL | kB;
    case 5: return kT;
    case 6: return kB;
    case 7: return kL;
    case 8: return kR;
    default: return 0;
    }
}

double DistanceToSegment(TilePoint p, TilePoint a, TilePoint b)
{
    // The projection is clamped to the segment's ends, and a zero-length segment measures to a.
    // Example: a (0,0), b (10,0), p (5,3) gives t 0.5 and distance 3; p (-4,3) clamps to t 0 and
    // gives 5.
    const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool Near(TilePoint p, TilePoint h, double tolerance)
{
    // A square test, not a circle: within the tolerance on each axis separately.
    return std::fabs(p.x - h.x) <= tolerance && std::fabs(p.y - h.y) <= tolerance;
}

// Brick handles sit on the edges the bricks shift along, from the edge's start.
TilePoint BrickHandle(const LMRect& t, int part, double fraction)
{
    // A fraction of -0.25 is drawn at 0.75: three quarters of the way from the left end, or on the
    // side edges from the top.
    const double f = ShownBrickFraction(fraction);
    switch (part) {
    case kBrickTop: return {t.left + (t.right - t.left) * f, t.top};
    case kBrickBottom: return {t.left + (t.right - t.left) * f, t.bottom};
    case kBrickLeft: return {t.left, t.top + (t.bottom - t.top) * f};
    default: return {t.right, t.top + (t.bottom - t.top) * f};
    }
}

}  // namespace

double ShownBrickFraction(double fraction) { return fraction < 0 ? fraction + 1 : fraction; }

std::vector<TileHandle> TileHandlesOf(const LMRect& t, int32_t type, double brick)
{
    std::vector<TileHandle> out;
    // Brick handles go first so HitTilePart prefers them over a corner at the same spot.
    if (type == int32_t(TileType::BrickByRow))
        for (int part : {kBrickTop, kBrickBottom}) out.push_back({part, BrickHandle(t, part, brick)});
    if (type == int32_t(TileType::BrickByColumn))
        for (int part : {kBrickLeft, kBrickRight}) out.push_back({part, BrickHandle(t, part, brick)});
    const double cx = (t.left + t.right) / 2, cy = (t.top + t.bottom) / 2;
    if (IsHexType(type)) {
        const auto h = TileHexagon(type, t);
        if (type == int32_t(TileType::HexByRow)) {
            // h: top, upper left, lower left, bottom, lower right, upper right.
            out.push_back({5, h[0]});
            out.push_back({6, h[3]});
            out.push_back({7, h[1]});
            out.push_back({8, h[5]});
            out.push_back({9, h[4]});
            out.push_back({10, h[2]});
            out.push_back({11, {t.left, cy}});
            out.push_back({12, {t.right, cy}});
        } else {
            // h: left, lower left, lower right, right, upper right, upper left.
            out.push_back({5, h[0]});
            out.push_back({6, h[3]});
            out.push_back({7, h[5]});
            out.push_back({8, h[4]});
            out.push_back({9, h[2]});
            out.push_back({10, h[1]});
            out.push_back({11, {cx, t.top}});
            out.push_back({12, {cx, t.bottom}});
        }
        return out;
    }
    out.push_back({1, {t.left, t.top}});
    out.push_back({2, {t.right, t.top}});
    out.push_back({3, {t.right, t.bottom}});
    out.push_back({4, {t.left, t.bottom}});
    out.push_back({5, {cx, t.top}});
    out.push_back({6, {cx, t.bottom}});
    out.push_back({7, {t.left, cy}});
    out.push_back({8, {t.right, cy}});
    return out;
}

int HitTilePart(const LMRect& t, int32_t type, double brick, TilePoint p, double tolerance)
{
    const auto handles = TileHandlesOf(t, type, brick);
    // Brick handles and corners (or hex vertices) by their squares.
    for (const auto& h : handles) {
        // Side handles are skipped here because sides are hit along their whole length below.
        const bool side = IsHexType(type) ? h.part >= 11 : h.part >= 5 && h.part <= 8;
        if (!side && Near(p, h.at, tolerance)) return h.part;
    }
    // Sides by the band around them.
    if (IsHexType(type)) {
        const auto hex = TileHexagon(type, t);
        const bool byRow = type == int32_t(TileType::HexByRow);
        // The sides lying on the tile's edges: left and right for rows, top and bottom for columns.
        const TilePoint a1 = byRow ? hex[1] : hex[5], b1 = byRow ? hex[2] : hex[4];
        const TilePoint a2 = byRow ? hex[5] : hex[1], b2 = byRow ? hex[4] : hex[2];
        if (DistanceToSegment(p, a1, b1) <= tolerance) return 11;
        if (DistanceToSegment(p, a2, b2) <= tolerance) return 12;
    } else {
        const TilePoint tl{t.left, t.top}, tr{t.right, t.top}, br{t.right, t.bottom}, bl{t.left, t.bottom};
        if (DistanceToSegment(p, tl, tr) <= tolerance) return 5;
        if (DistanceToSegment(p, bl, br) <= tolerance) return 6;
        if (DistanceToSegment(p, tl, bl) <= tolerance) return 7;
        if (DistanceToSegment(p, tr, br) <= tolerance) return 8;
    }
    // The centre comes last, so on a tile no wider than twice the tolerance a side band wins over
    // it.
    if (Near(p, {(t.left + t.right) / 2, (t.top + t.bottom) / 2}, tolerance)) return kCentre;
    return kNone;
}

double TileProportion(int32_t type)
{
    // Width over height: about 1.1547 for hex rows, about 0.8660 for hex columns, 1 otherwise.
    if (type == int32_t(TileType::HexByRow)) return 2 / std::sqrt(3.0);
    if (type == int32_t(TileType::HexByColumn)) return std::sqrt(3.0) / 2;
    return 1;
}

LMRect DragTileRect(const LMRect& start, int part, TilePoint down, TilePoint now, int32_t type, int32_t modifiers)
{
    const double dx = now.x - down.x, dy = now.y - down.y;
    LMRect r = start;
    if (part == kCentre) return LMRect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    const int edges = EdgesOf(part, type);
    // Brick parts and kNone have no edges and leave the tile as it started.
    if (!edges) return r;
    const bool fromCentre = (modifiers & kLMOptionKeyModifier) != 0;
    // Option moves the opposite edge the other way so the centre stays: dragging the left edge by
    // -10 widens the tile by 20.
    if (edges & kL) r.left += dx, r.right -= fromCentre ? dx : 0;
    if (edges & kR) r.right += dx, r.left -= fromCentre ? dx : 0;
    if (edges & kT) r.top += dy, r.bottom -= fromCentre ? dy : 0;
    if (edges & kB) r.bottom += dy, r.top -= fromCentre ? dy : 0;
    if (!(modifiers & kLMShiftKeyModifier)) return r;

    // Shift: the tile type's proportion. The dragged axis leads (for a corner, the one
    // that moved further); the other follows about its anchor.
    const double ratio = TileProportion(type);
    const bool horizontal = edges & (kL | kR), vertical = edges & (kT | kB);
    double w = std::fabs(r.right - r.left), h = std::fabs(r.top - r.bottom);
    // The Option factor is on both sides; a corner dragged 30 across and 20 down on a grid tile
    // gives 30 >= 20, so the width leads and the height is set to it.
    const bool widthLeads = horizontal && (!vertical || std::fabs(dx) * (fromCentre ? 2 : 1) / ratio >=
                                                            std::fabs(dy) * (fromCentre ? 2 : 1));
    if (widthLeads) h = w / ratio;
    else w = h * ratio;
    const double sx = r.right >= r.left ? 1 : -1, sy = r.top >= r.bottom ? 1 : -1;
    const double cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // An axis with no dragged edge is resized about its centre; otherwise the undragged edge
    // anchors it. Example: tile (0,100,100,0), top side raised 20 with Shift: h 120, w 120, left
    // -10, right 110, top 120, bottom 0.
    if (fromCentre || !horizontal) r.left = cx - sx * w / 2, r.right = cx + sx * w / 2;
    else if (edges & kL) r.left = r.right - sx * w;
    else r.right = r.left + sx * w;
    if (fromCentre || !vertical) r.bottom = cy - sy * h / 2, r.top = cy + sy * h / 2;
    else if (edges & kT) r.top = r.bottom + sy * h;
    else r.bottom = r.top - sy * h;
    return r;
}

LMRect NewTileRect(TilePoint down, TilePoint now)
{
    return LMRect{std::min(down.x, now.x), std::max(down.y, now.y), std::max(down.x, now.x), std::min(down.y, now.y)};
}

double DragBrickFraction(const LMRect& t, int part, TilePoint now)
{
    // Not clamped: past an edge's end the result is below 0 or above 1, and a zero-length edge
    // gives 0. Side edges measure from the top, as BrickHandle does: top 100, bottom 0, pointer y
    // 75 gives 0.25.
    if (part == kBrickTop || part == kBrickBottom) {
        const double w = t.right - t.left;
        return w != 0 ? (now.x - t.left) / w : 0;
    }
    const double h = t.bottom - t.top;
    return h != 0 ? (now.y - t.top) / h : 0;
}

LMRect NormalisedTile(const LMRect& r)
{
    return LMRect{std::min(r.left, r.right), std::max(r.top, r.bottom), std::max(r.left, r.right),
                  std::min(r.top, r.bottom)};
}

namespace {

// One axis of LimitTileSize: [lo, hi] grown or shrunk to `size`.
std::pair<double, double> LimitSpan(double lo, double hi, double beforeLo, double beforeHi)
{
    // An edge equal to its earlier place was not dragged, since DragTileRect copies untouched
    // edges, so exact equality finds the anchor; with both ends moved the span keeps its middle.
    // lo must not exceed hi.
    const double size = ClampTileSize(hi - lo);
    if (size == hi - lo) return {lo, hi};
    if (lo == beforeLo) return {lo, lo + size};
    if (hi == beforeHi) return {hi - size, hi};
    const double mid = (lo + hi) / 2;
    return {mid - size / 2, mid + size / 2};
}

}  // namespace

LMRect LimitTileSize(const LMRect& dragged, const LMRect& before)
{
    const LMRect b = NormalisedTile(before);
    const auto [left, right] = LimitSpan(dragged.left, dragged.right, b.left, b.right);
    const auto [bottom, top] = LimitSpan(dragged.bottom, dragged.top, b.bottom, b.top);
    return LMRect{left, top, right, bottom};
}

}  // namespace lm
