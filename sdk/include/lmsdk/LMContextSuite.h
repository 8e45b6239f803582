/* The application context a plug-in pushes around calls into the host's UI services. */
#ifndef LMSDK_LMCONTEXTSUITE_H
#define LMSDK_LMCONTEXTSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMAppContextSuite "LM App Context Suite"
#define kLMAppContextSuiteVersion 1

typedef struct LMOpaqueAppContext* LMAppContext;

typedef struct LMAppContextSuite {
    LMErr (*GetPlatformAppContext)(void** platformContext);
    LMErr (*PushAppContext)(LMPluginRef plugin, LMAppContext* context);
    LMErr (*PopAppContext)(LMAppContext context);
} LMAppContextSuite;

#ifdef __cplusplus
}
#endif

#endif
