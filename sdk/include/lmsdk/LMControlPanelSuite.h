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

/* The host sends "LM Control Panel Create ControlGroup" with the group in the message's
   target once the group is added; the plug-in then registers a window of kind
   kLMWindowControlGroup whose identifier is the group's name, and the control panel shows
   that window's controls while the group's visibility answer is not kLMGroupRestricted.
   The data is the plug-in's own, kept for it by the host. */
typedef struct LMControlPanelSuite {
    LMErr (*GetGroupData)(LMControlGroupHandle group, void** data);
    LMErr (*AddControlGroup)(LMPluginRef plugin, const char* name, const char* title, LMControlGroupHandle* group);
    LMErr (*SetGroupData)(LMControlGroupHandle group, void* data);
} LMControlPanelSuite;

#ifdef __cplusplus
}
#endif

#endif
