/* The host's progress indicator for long commands, which the user can stop. */
#ifndef LMSDK_LMPROGRESSSUITE_H
#define LMSDK_LMPROGRESSSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMProgressSuite "LM Progress Suite"
#define kLMProgressSuiteVersion 1

typedef struct LMProgressSuite {
    /* Shows the indicator with a localisable title over `total` steps; one run at a time. */
    LMErr (*Begin)(const char* title, int32_t total);
    /* Reports that `done` steps are complete. */
    LMErr (*SetDone)(int32_t done);
    /* Whether the user asked to stop the run. */
    LMErr (*IsStopped)(LMBool* stopped);
    LMErr (*End)(void);
} LMProgressSuite;

#ifdef __cplusplus
}
#endif

#endif
