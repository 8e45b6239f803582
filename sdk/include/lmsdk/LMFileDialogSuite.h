/* The host's dialogs for choosing a file to open or a file to save. */
#ifndef LMSDK_LMFILEDIALOGSUITE_H
#define LMSDK_LMFILEDIALOGSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMFileDialogSuite "LM File Dialog Suite"
#define kLMFileDialogSuiteVersion 3

/* Texts are localisable keys. `folder` is where the dialog starts (may be null); `filter` the shown text
   of the file-type filter and `pattern` its pattern ("*.cse", "*"). The chosen path is copied
   NUL-terminated into `path`: "STOP" when the user cancelled, "PARM" when it does not fit. */
typedef struct LMFileDialogSuite {
    LMErr (*GetFile)(const char* title, const char* folder, const char* filter, const char* pattern, char* path,
                     size_t capacity);
    LMErr (*PutFile)(const char* title, const char* folder, const char* defaultName, const char* filter,
                     const char* pattern, char* path, size_t capacity);
} LMFileDialogSuite;

#ifdef __cplusplus
}
#endif

#endif
