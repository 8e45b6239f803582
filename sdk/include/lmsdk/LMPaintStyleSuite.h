/* Paint of the current selection, the active side, and applying a colour to it. */
#ifndef LMSDK_LMPAINTSTYLESUITE_H
#define LMSDK_LMPAINTSTYLESUITE_H

#include "LMColor.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMPaintStyleSuite "LM Paint Style Suite"
/* Version 6 adds the walk of the art's colours; version 5 is the same table without it. */
#define kLMPaintStyleSuiteVersion 6

enum { kLMFillSide = 0, kLMStrokeSide = 1 };

/* Which art GetArtColors walks. */
enum { kLMWalkAllArt = 0x108, kLMWalkSelectedArt = 0x109 };

/* The notify data of "LM Swatch Replace Color Notifier": count pairs of (old, new) colours,
   pairs[2 * i] replaced by pairs[2 * i + 1]. */
typedef struct LMReplaceColorPairs {
    int32_t count;
    int32_t reserved;
    const LMColor* pairs;
} LMReplaceColorPairs;
/* The plug-in that provides this suite at kLMPaintStyleProviderVersion applies a stroke
   weight to the selection (and to the style for new art) when sent this selector; the
   weight travels in the message's data field (`strokeWidth`). */
#define kLMPaintStyleProviderVersion 10
#define kLMPaintStyleSetStrokeWidthSelector "LM Paint Style Set Stroke Width Selector"

typedef struct LMPaintStyleSuite {
    LMErr (*GetActiveSide)(int32_t* side);
    LMErr (*SetActiveSide)(int32_t side);
    /* Paint shared by the selected art, or the current style when nothing is selected;
       mixed is true when the selected art differs. */
    LMErr (*GetCurrentPaint)(int32_t side, LMColor* color, LMBool* mixed);
    /* Paints the selected art's fill or stroke, and the style for new art. */
    LMErr (*ApplyColorToSelection)(int32_t side, const LMColor* color);
    /* Replaces one colour by another throughout the document's art. */
    LMErr (*ReplaceColor)(const LMColor* oldColor, const LMColor* newColor);
    /* The solid colours (gray, CMYK, RGB, custom colours with their tints) that the fill and
       stroke of the walked paths paint with, each once, in paint order. The list is the host's;
       give it back with DisposeArtColors (a null list when count is 0). */
    LMErr (*GetArtColors)(int32_t options, LMColor** colors, int32_t* count);
    LMErr (*DisposeArtColors)(LMColor* colors);
} LMPaintStyleSuite;

#ifdef __cplusplus
}
#endif

#endif
