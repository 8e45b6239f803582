/* Isolation mode: the host shows one group or plug-in group for editing on its
   own, the rest of the document set back. Entering and leaving are announced
   by "LM Before Isolation Mode Changed Notifier" and "LM Isolation Mode Changed
   Notifier", whose notify data is an LMIsolationChange. */
#ifndef LMSDK_LMISOLATIONMODESUITE_H
#define LMSDK_LMISOLATIONMODESUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMIsolationModeSuite "LM Isolation Mode Suite"
#define kLMIsolationModeSuiteVersion 1

typedef struct LMIsolationChange {
    LMArtHandle art; /* the isolated art, entering or leaving */
    LMBool entering; /* 1 entering, 0 leaving */
    LMBool cancelled; /* leaving: the user cancelled, so the edit is not kept */
} LMIsolationChange;

typedef struct LMIsolationModeSuite {
    /* Without art: whether the host could isolate anything now (a document open, not isolated). */
    LMErr (*CanIsolate)(LMArtHandle art, LMBool* can);
    /* "!Iso" when the host is already isolating. */
    LMErr (*Enter)(LMArtHandle art);
    /* Leaves, keeping the edit; no error when not isolating. */
    LMErr (*Exit)(void);
    LMErr (*IsInIsolationMode)(LMBool* active);
    /* Null when not isolating. */
    LMErr (*GetIsolatedArt)(LMArtHandle* art);
} LMIsolationModeSuite;

#ifdef __cplusplus
}
#endif

#endif
