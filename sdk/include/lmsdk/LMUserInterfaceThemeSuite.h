/* The host's interface theme (optional): whether panels are drawn light or dark. Plug-ins
   pick their "_D" images and darker looks under the dark theme; the host announces a change
   of theme as a change of its preferences. */
#ifndef LMSDK_LMUSERINTERFACETHEMESUITE_H
#define LMSDK_LMUSERINTERFACETHEMESUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMUserInterfaceThemeSuite "LM User Interface Theme Suite"
#define kLMUserInterfaceThemeSuiteVersion 1

typedef struct LMUserInterfaceThemeSuite {
    /* Sets *dark when the dark theme is on, clears it otherwise. */
    LMErr (*IsDarkTheme)(LMBool* dark);
} LMUserInterfaceThemeSuite;

#ifdef __cplusplus
}
#endif

#endif
