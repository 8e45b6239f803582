/* The host's colour and Stroke panels (optional). */
#ifndef LMSDK_LMCOLORPALETTESUITE_H
#define LMSDK_LMCOLORPALETTESUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMColorPaletteSuite "LM Color Palette Suite"
#define kLMColorPaletteSuiteVersion 1

enum { kLMColorPanelFill = 1, kLMColorPanelStroke = 2 };

typedef struct LMColorPaletteSuite {
    /* Opens the colour panel on the fill or the stroke; as a popup when asked. */
    LMErr (*OpenColorPanel)(int32_t which, LMBool asPopup);
    LMErr (*OpenStrokePanel)(void);
} LMColorPaletteSuite;

#ifdef __cplusplus
}
#endif

#endif
