/* Forms a name no object of a kind has yet: the base name, a space and the first free number. */
#ifndef LMSDK_LMUNIQUENAMESUITE_H
#define LMSDK_LMUNIQUENAMESUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMUniqueNameSuite "LM Unique Name Suite"
#define kLMUniqueNameSuiteVersion 1

typedef LMBool (*LMNameExistsProc)(const char* name, void* data);

typedef struct LMUniqueNameSuite {
    /* maxLength counts UTF-16 units, as names are stored; the base is shortened, never
       inside a character, so the numbered name fits.
       generated: the base already ends with a generated number, which is replaced.
       number: the first number tried (values below 1 start at 1); receives the number used. */
    LMErr (*MakeUniqueName)(const char* base, int32_t maxLength, LMBool generated, int32_t* number,
                            LMNameExistsProc exists, void* data, char* name, size_t size);
} LMUniqueNameSuite;

#ifdef __cplusplus
}
#endif

#endif
