/* Keyed values attached to a document or an art object. */
#ifndef LMSDK_LMDICTIONARYSUITE_H
#define LMSDK_LMDICTIONARYSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMDictionarySuite "LM Dictionary Suite"
#define kLMDictionarySuiteVersion 3

typedef struct LMOpaqueDictionary* LMDictionaryRef;

typedef struct LMDictionarySuite {
    /* A missing key answers "!FND" and leaves the value untouched. */
    LMErr (*IsKnown)(LMDictionaryRef dict, const char* key, LMBool* known);
    LMErr (*GetBooleanEntry)(LMDictionaryRef dict, const char* key, LMBool* value);
    LMErr (*SetBooleanEntry)(LMDictionaryRef dict, const char* key, LMBool value);
    LMErr (*GetIntegerEntry)(LMDictionaryRef dict, const char* key, int32_t* value);
    LMErr (*SetIntegerEntry)(LMDictionaryRef dict, const char* key, int32_t value);
    LMErr (*GetRealEntry)(LMDictionaryRef dict, const char* key, double* value);
    LMErr (*SetRealEntry)(LMDictionaryRef dict, const char* key, double value);
    /* Text is copied into the caller's buffer, NUL-terminated; "PARM" when it does not fit. */
    LMErr (*GetStringEntry)(LMDictionaryRef dict, const char* key, char* value, size_t size);
    LMErr (*SetStringEntry)(LMDictionaryRef dict, const char* key, const char* value);
    LMErr (*DeleteEntry)(LMDictionaryRef dict, const char* key);
    LMErr (*CountEntries)(LMDictionaryRef dict, int32_t* count);
} LMDictionarySuite;

#ifdef __cplusplus
}
#endif

#endif
