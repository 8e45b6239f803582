/* Usage logging (optional): which feature was used, where and how. */
#ifndef LMSDK_LMUSAGELOGSUITE_H
#define LMSDK_LMUSAGELOGSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMUsageLogSuite "LM CorvanePIP Suite"
#define kLMUsageLogSuiteVersion 1

typedef struct LMUsageLogSuite {
    LMErr (*Event)(const char* feature, const char* context, const char* action);
} LMUsageLogSuite;

#ifdef __cplusplus
}
#endif

#endif
