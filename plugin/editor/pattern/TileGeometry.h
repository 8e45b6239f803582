// How a pattern tile repeats: steps between copies, the copies around the
// editable art and their stacking, and how many tiles one swatch spans.
// Pure functions, so that the preview can be checked without a host.
// Artboard coordinates: y grows upwards (top > bottom).
#pragma once

#include "editor/pattern/PatternEditSettings.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace lm {

constexpr double kMinTileStep = 2;
constexpr double kMinTileSize = 2;
constexpr double kMaxTileSize = 4000;
constexpr double kMinSpacing = -3998;
constexpr double kMaxSpacing = 4000;

// Horizontal and vertical step between copies, and the shift of each row (ox)
// or column (oy) against the one before it.
struct TileSteps {
    double sx = kMinTileStep;
    double sy = kMinTileStep;
    double ox = 0;
    double oy = 0;
};

TileSteps ComputeSteps(const PatternEditSettings& settings, const LMRect& artBounds);

// Preview copies to each side of the editable copy.
struct CopyCounts {
    int left = 0;
    int right = 0;
    int above = 0;
    int below = 0;
};

// Rows and columns below 1 count as 1; the location is a cell of a 3 x 3 grid read row by row.
CopyCounts CountCopies(int rows, int cols, int editableLocation);

// Brings a shift into -step/2 ... +step/2 by whole steps.
double ReduceShift(double shift, double step);

// One copy of the preview: its offset from the editable art, its column (negative to the
// left) and row (positive above).
struct TileCopy {
    double dx = 0;
    double dy = 0;
    int col = 0;
    int row = 0;
    bool isMain = false;
};

// Every copy including the editable one, in painting order (backmost first).
std::vector<TileCopy> LayoutCopies(const TileSteps& steps, const CopyCounts& counts, bool leftInFront, bool topInFront);

// Rows (or columns) a brick offset needs before the pattern repeats as a grid.
int BrickDenominator(double offset);

// The nine brick fractions, by the index the Brick Offset popup stores.
double BrickFractionOfIndex(int index);
std::optional<int> BrickIndexOfFraction(double fraction);

// A dragged brick fraction snapped to one of the nine, sign kept; none when it is not near one.
std::optional<double> SnapBrickFraction(double fraction);

struct SwatchSpan {
    int rows = 1;
    int cols = 1;
};

// How many tiles the swatch art must span so that it repeats as a plain grid.
SwatchSpan TilesInSwatch(int32_t tileType, double brickOffset, double tileWidth, double tileHeight);

// Centred on the tile; art outside it is not repeated.
LMRect SwatchBounds(const LMRect& tile, const SwatchSpan& span, const TileSteps& steps);

// The swatch an edit makes: the tiles it spans, counted from the tile's own size, the steps
// between copies and the bounds. Show Swatch Bounds draws what the commit cuts.
struct SwatchLayout {
    SwatchSpan span;
    TileSteps steps;
    LMRect bounds{0, 0, 0, 0};
};
SwatchLayout LayOutSwatch(const PatternEditSettings& settings);

// Opacity of a dimmed copy.
float DimOpacity(double dimPercent);

// Tile sizes and spacings as the panel accepts them.
double ClampTileSize(double size);
double ClampSpacing(double spacing);

// The tile Size Tile to Art gives: centred on the art, the art grown by the spacings.
LMRect TileForArt(const PatternEditSettings& settings, const LMRect& artBounds);

struct TilePoint {
    double x = 0;
    double y = 0;
};

// The hexagon drawn in a hex tile, corners at the mid-points of two opposite edges and a
// quarter in from the corners on the other two; counter-clockwise from the leftmost or top.
std::array<TilePoint, 6> TileHexagon(int32_t tileType, const LMRect& tile);

// Preview copies read without a stored count: large tiles show fewer.
int16_t LimitPreviewCount(int16_t count, double tileExtent);

// The Copies popup encodes rows and columns as 10 x rows + columns.
struct PreviewCopies {
    int16_t rows = 5;
    int16_t cols = 5;
};
std::optional<PreviewCopies> DecodeCopies(int code);
std::string CopiesLabel(int rows, int cols);

const char* TileTypeName(int32_t tileType);

}  // namespace lm
