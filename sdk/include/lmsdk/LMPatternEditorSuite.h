/* The pattern editor a plug-in publishes: pattern edit groups made from
   patterns, their options, and committing them back into patterns. Operations
   that take a pattern work on the options kept in the pattern's art. */
#ifndef LMSDK_LMPATTERNEDITORSUITE_H
#define LMSDK_LMPATTERNEDITORSUITE_H

#include "LMArtSuite.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMPatternEditorSuite "LM Pattern Editor Suite"
#define kLMPatternEditorSuiteVersion 1

typedef struct LMPatternTilingOptions {
    double tileWidth, tileHeight;
    /* Spacing between art when the tile is sized to the art. */
    double spacingH, spacingV;
    LMBool sizeTileToArt;
    LMBool leftInFront, topInFront;
    double brickOffset;
} LMPatternTilingOptions;

typedef struct LMPatternPreviewOptions {
    int16_t rows, cols;
    LMBool dimCopies;
    double dimPercent;
    int32_t editableCopyLocation;
} LMPatternPreviewOptions;

/* Where placed art goes: its tile centred on the point, or where the pattern has it when null. */
typedef struct LMPatternPlacement {
    double x, y;
} LMPatternPlacement;

typedef struct LMPatternEditorSuite {
    LMErr (*PlacePatternArt)(LMPatternHandle pattern, int16_t flags, const LMPatternPlacement* placement,
                             LMArtHandle* art);
    LMErr (*MakeEditGroup)(LMPatternHandle pattern);
    LMErr (*IsEditGroup)(LMArtHandle art, LMBool* is);
    LMErr (*GetTileType)(LMArtHandle art, int32_t* type);
    LMErr (*SetTileType)(LMArtHandle art, int32_t type, double brickOffset);
    LMErr (*GetPatternTileType)(LMPatternHandle pattern, int32_t* type);
    LMErr (*SetPatternTileType)(LMPatternHandle pattern, int32_t type, double brickOffset);
    LMErr (*GetTilingOptions)(LMArtHandle art, LMPatternTilingOptions* options);
    LMErr (*SetTilingOptions)(LMArtHandle art, const LMPatternTilingOptions* options);
    LMErr (*GetPatternTilingOptions)(LMPatternHandle pattern, LMPatternTilingOptions* options);
    LMErr (*SetPatternTilingOptions)(LMPatternHandle pattern, const LMPatternTilingOptions* options);
    LMErr (*GetPreviewOptions)(LMArtHandle art, LMPatternPreviewOptions* options);
    LMErr (*SetPreviewOptions)(LMArtHandle art, const LMPatternPreviewOptions* options);
    LMErr (*GetPatternPreviewOptions)(LMPatternHandle pattern, LMPatternPreviewOptions* options);
    LMErr (*SetPatternPreviewOptions)(LMPatternHandle pattern, const LMPatternPreviewOptions* options);
    /* Redefines the pattern (the one the edit group was made from when null). */
    LMErr (*CommitEditGroup)(LMArtHandle art, LMPatternHandle pattern);
    LMErr (*SaveACopy)(LMArtHandle art, LMPatternHandle* pattern);
    LMErr (*CopySettings)(LMArtHandle from, LMArtHandle to);
    LMErr (*GetTileBounds)(LMArtHandle art, LMRect* bounds);
} LMPatternEditorSuite;

#ifdef __cplusplus
}
#endif

#endif
