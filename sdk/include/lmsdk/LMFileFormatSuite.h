/* File formats a plug-in adds to the host's open and save dialogs. */
#ifndef LMSDK_LMFILEFORMATSUITE_H
#define LMSDK_LMFILEFORMATSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMFileFormatSuite "LM File Format Suite"
#define kLMFileFormatSuiteVersion 12

enum { kLMFileFormatRead = 1, kLMFileFormatWrite = 2, kLMFileFormatCheck = 4 };

typedef struct LMFileFormatSuite {
    /* `extensions` is a comma-separated list. */
    LMErr (*AddFileFormat)(LMPluginRef plugin, const char* name, const char* title, uint32_t options,
                           const char* extensions, LMFileFormatHandle* format);
    LMErr (*GetFileFormatName)(LMFileFormatHandle format, const char** name);
} LMFileFormatSuite;

#ifdef __cplusplus
}
#endif

#endif
