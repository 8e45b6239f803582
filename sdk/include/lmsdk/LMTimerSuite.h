/* Timers: periodic "LM Timer" messages on the host's clock (ticks). */
#ifndef LMSDK_LMTIMERSUITE_H
#define LMSDK_LMTIMERSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMTimerSuite "LM Timer Suite"
#define kLMTimerSuiteVersion 3

/* Each timer is added by a plug-in under a name, with a period counted in host ticks; SetPeriod
   changes the period later, and SetActive and IsActive switch and query the timer. */
typedef struct LMTimerSuite {
    LMErr (*AddTimer)(LMPluginRef plugin, const char* name, int32_t period, LMTimerHandle* timer);
    LMErr (*SetActive)(LMTimerHandle timer, LMBool active);
    LMErr (*IsActive)(LMTimerHandle timer, LMBool* active);
    LMErr (*SetPeriod)(LMTimerHandle timer, int32_t period);
} LMTimerSuite;

#ifdef __cplusplus
}
#endif

#endif
