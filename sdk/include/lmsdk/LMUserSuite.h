/* Alerts. Texts are localisable keys "$$$/path=default". */
#ifndef LMSDK_LMUSERSUITE_H
#define LMSDK_LMUSERSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMUserSuite "LM User Suite"
#define kLMUserSuiteVersion 14

typedef struct LMUserSuite {
    LMErr (*ErrorAlert)(const char* text);
    LMErr (*WarningAlert)(const char* text);
    /* Not shown again once the user ticked "don't show again" for prefKey. */
    LMErr (*WarningAlertWithDontShow)(const char* text, const char* prefKey);
    /* ok is true for OK (button 0). */
    LMErr (*OKCancelAlert)(const char* text, LMBool okIsDefault, LMBool* ok);
    /* Once suppressed, answers OK without showing. */
    LMErr (*OKCancelAlertWithDontShow)(const char* text, const char* prefKey, LMBool* ok);
    /* yes is true for Yes (button 0). */
    LMErr (*YesNoAlert)(const char* text, LMBool* yes);
    /* Buttons are localisable texts; chosen receives the index, 0 the first button. */
    LMErr (*QuestionAlert)(const char* text, int32_t buttonCount, const char* const* buttons, int32_t defaultButton,
                           int32_t* chosen);
    LMErr (*Beep)(void);
} LMUserSuite;

#ifdef __cplusplus
}
#endif

#endif
