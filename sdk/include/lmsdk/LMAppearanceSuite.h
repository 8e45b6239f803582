/* The host's Appearance panel (optional): inline edit controls plug-ins lend it. */
#ifndef LMSDK_LMAPPEARANCESUITE_H
#define LMSDK_LMAPPEARANCESUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMAppearancePaletteSuite "LM Appearance Palette Suite"
#define kLMAppearancePaletteSuiteVersion 2

/* Control kinds: fill button, stroke label, stroke button, stroke weight. */
enum { kLMAppearanceFill = 1, kLMAppearanceStrokeLabel = 2, kLMAppearanceStroke = 3, kLMAppearanceStrokeWeight = 4 };

/* How the host reaches the plug-in's control group behind a control. */
typedef LMErr (*LMAppearanceControlProc)(void* group, int32_t kind);

typedef struct LMAppearancePaletteSuite {
    /* `name` is a localisable key; `control` is the toolkit node the panel shows (it stays the
       plug-in's; the host lets go of it when it is unregistered); any of the last three may be null. */
    LMErr (*RegisterInlineEditControl)(LMPluginRef plugin, const char* name, int32_t kind, void* control,
                                       LMAppearanceControlProc proc, void* group);
    LMErr (*UnregisterInlineEditControl)(LMPluginRef plugin, int32_t kind);
} LMAppearancePaletteSuite;

#ifdef __cplusplus
}
#endif

#endif
