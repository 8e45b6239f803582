/* The host's control panel (optional). */
#ifndef LMSDK_LMCONTROLPANELSUITE_H
#define LMSDK_LMCONTROLPANELSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMControlPanelSuite "LM Control Panel Suite"
#define kLMControlPanelSuiteVersion 1

/* Visibility answers: no restriction, or one of two restricted states. */
enum { kLMGroupUnrestricted = 0, kLMGroupRestrictedChart = 1, kLMGroupRestricted = 2 };

typedef struct LMControlPanelSuite {
    LMErr (*GetGroupData)(LMControlGroupHandle group, void** data);
    LMErr (*AddControlGroup)(LMPluginRef plugin, const char* name, const char* title, LMControlGroupHandle* group);
    LMErr (*SetGroupData)(LMControlGroupHandle group, void* data);
} LMControlPanelSuite;

#ifdef __cplusplus
}
#endif

#endif
