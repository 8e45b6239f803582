/* Notifiers: named event types plug-ins subscribe to and broadcast. */
#ifndef LMSDK_LMNOTIFIERSUITE_H
#define LMSDK_LMNOTIFIERSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMNotifierSuite "LM Notifier Suite"
#define kLMNotifierSuiteVersion 4

typedef struct LMNotifierSuite {
    /* Subscribes `plugin` to `type`; `name` is the subscriber's own name for it. */
    LMErr (*AddNotifier)(LMPluginRef plugin, const char* name, const char* type, LMNotifierHandle* notifier);
    LMErr (*SetActive)(LMNotifierHandle notifier, LMBool active);
    LMErr (*IsActive)(LMNotifierHandle notifier, LMBool* active);
    /* Delivers `type` with `data` to every active subscriber, synchronously. */
    LMErr (*Notify)(const char* type, void* data);
} LMNotifierSuite;

#ifdef __cplusplus
}
#endif

#endif
