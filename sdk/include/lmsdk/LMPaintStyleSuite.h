/* Paint of the current selection, the active side, and applying a colour to it. */
#ifndef LMSDK_LMPAINTSTYLESUITE_H
#define LMSDK_LMPAINTSTYLESUITE_H

#include "LMColor.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMPaintStyleSuite "LM Paint Style Suite"
#define kLMPaintStyleSuiteVersion 5

enum { kLMFillSide = 0, kLMStrokeSide = 1 };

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
} LMPaintStyleSuite;

#ifdef __cplusplus
}
#endif

#endif
