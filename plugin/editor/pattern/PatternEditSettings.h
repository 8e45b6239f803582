// All options of one pattern edit, as one plain record. The edit group's
// dictionary is the stored form; this is what the geometry and panels read.
#pragma once

#include "lmsdk/LMArtSuite.h"

#include <cstdint>

namespace lm {

enum class TileType : int32_t { Grid = 0, BrickByRow = 1, BrickByColumn = 2, HexByRow = 3, HexByColumn = 4 };

constexpr bool IsValidTileType(int32_t type) { return type >= 0 && type <= 4; }
constexpr bool IsBrickType(int32_t type) { return type == 1 || type == 2; }
constexpr bool IsHexType(int32_t type) { return type == 3 || type == 4; }

struct PatternEditSettings {
    // Size Tile to Art is on while either percentage is above 0.
    double fTilePercentH = 100;
    double fTilePercentV = 100;
    // The auto spacings while Size Tile to Art is on, else the tile width and height.
    double fSpacingH = 0;
    double fSpacingV = 0;
    int32_t fTileType = 0;
    double fBrickOffset = 0;
    // For grid and brick types, use the larger art side on both axes.
    int32_t fSquareArtSize = 0;
    // Kept on; no reader changes it.
    int32_t fSecondFlag = 1;
    int32_t fLeftInFront = 1;
    int32_t fTopInFront = 1;
    int32_t fDimCopies = 1;
    double fDimPercent = 30;
    int32_t fReserved = 0;
    uint16_t fTileColor[3] = {0, 0, 65535};
    int16_t fPreviewRows = 5;
    int16_t fPreviewCols = 5;
    int32_t fEditableCopyLoc = 4;
    LMRect fArtBounds = {0, 0, 0, 0};
    LMRect fTileRect = {0, 1, 1, 0};
    double fTileWidth = 0;
    double fTileHeight = 0;
    int16_t fCopiesLeft = 0;
    int16_t fCopiesRight = 0;
    int16_t fCopiesAbove = 0;
    int16_t fCopiesBelow = 0;

    bool SizeTileToArt() const { return fTilePercentH > 0 || fTilePercentV > 0; }
};

}  // namespace lm
