/* Pattern definitions of the front document: a name and the art of one tile. */
#ifndef LMSDK_LMPATTERNSUITE_H
#define LMSDK_LMPATTERNSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMPatternSuite "LM Pattern Suite"
#define kLMPatternSuiteVersion 10

typedef struct LMPatternSuite {
    /* A new pattern named "Unnamed Pattern N" with an empty group as its art. */
    LMErr (*NewPattern)(LMPatternHandle* pattern);
    LMErr (*DeletePattern)(LMPatternHandle pattern);
    LMErr (*GetName)(LMPatternHandle pattern, char* name, size_t size);
    /* "NAM?" when another pattern has the name. */
    LMErr (*SetName)(LMPatternHandle pattern, const char* name);
    /* The pattern's own group; it belongs to the pattern. */
    LMErr (*GetArt)(LMPatternHandle pattern, LMArtHandle* art);
    /* The pattern takes a copy of the art and everything inside it. */
    LMErr (*SetArt)(LMPatternHandle pattern, LMArtHandle art);
    LMErr (*CountPatterns)(int32_t* count);
    LMErr (*GetNthPattern)(int32_t n, LMPatternHandle* pattern);
    LMErr (*GetPatternByName)(const char* name, LMPatternHandle* pattern);
    /* Pattern editing mode: the host places the pattern's art as an edit group
       through "LM Pattern Editor Suite" and isolates it; "!Iso" when already isolating. */
    LMErr (*EnterEditMode)(LMPatternHandle pattern);
    /* Whether the mode is active, with the pattern and its edit group (null when not). */
    LMErr (*GetEditMode)(LMPatternHandle* pattern, LMArtHandle* editGroup, LMBool* active);
    /* Ends the edit of the pattern: commits the edit group when `keep`, then removes it.
       A failed commit leaves the edit group and the mode as they were. */
    LMErr (*EndEditMode)(LMPatternHandle pattern, LMBool keep);
} LMPatternSuite;

#ifdef __cplusplus
}
#endif

#endif
