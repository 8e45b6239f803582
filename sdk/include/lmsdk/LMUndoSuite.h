/* The undo transaction every plug-in message runs in. */
#ifndef LMSDK_LMUNDOSUITE_H
#define LMSDK_LMUNDOSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMUndoSuite "LM Undo Suite"
#define kLMUndoSuiteVersion 8

typedef struct LMUndoSuite {
    /* Localisable texts of the current transaction. */
    LMErr (*SetUndoRedoText)(const char* undoText, const char* redoText);
    /* Restores every open document to its state when the current message began. */
    LMErr (*UndoChanges)(void);
    /* A silent transaction changes the document without a step of its own in the history. */
    LMErr (*SetSilent)(LMBool silent);
    LMErr (*CountTransactions)(int32_t* past, int32_t* future);
} LMUndoSuite;

#ifdef __cplusplus
}
#endif

#endif
