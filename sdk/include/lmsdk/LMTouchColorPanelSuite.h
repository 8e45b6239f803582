/* The host's touch colour panel: the swatch panels a plug-in lends it. */
#ifndef LMSDK_LMTOUCHCOLORPANELSUITE_H
#define LMSDK_LMTOUCHCOLORPANELSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMTouchColorPanelSuite "LM Touch Color Panel Suite"
#define kLMTouchColorPanelSuiteVersion 1

typedef struct LMTouchColorPanelSuite {
    /* Hands a panel of `kind` to the touch colour panel; a null panel takes it back. The
       panel is the root node of the plug-in's toolkit tree (a tk::UI_Node*). */
    LMErr (*SetSwatchPanel)(void* panel, int32_t kind);
    /* Opens the touch colour panel for the fill (1) or the stroke (2). */
    LMErr (*OpenColorPanel)(int32_t which);
} LMTouchColorPanelSuite;

#ifdef __cplusplus
}
#endif

#endif
