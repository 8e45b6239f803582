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

/* What an entry holds. An art entry names an art object of the same document and
   reads as absent once that art is gone; a marker holds nothing but its presence. */
enum {
    kLMBooleanEntry = 1,
    kLMIntegerEntry = 2,
    kLMRealEntry = 3,
    kLMStringEntry = 4,
    kLMArtEntry = 5,
    kLMPatternEntry = 6,
    kLMMarkerEntry = 7
};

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
    LMErr (*GetEntryType)(LMDictionaryRef dict, const char* key, int32_t* type);
    /* The art must belong to the dictionary's document. */
    LMErr (*GetArtEntry)(LMDictionaryRef dict, const char* key, LMArtHandle* art);
    LMErr (*SetArtEntry)(LMDictionaryRef dict, const char* key, LMArtHandle art);
    LMErr (*GetPatternEntry)(LMDictionaryRef dict, const char* key, LMPatternHandle* pattern);
    LMErr (*SetPatternEntry)(LMDictionaryRef dict, const char* key, LMPatternHandle pattern);
    LMErr (*SetMarkerEntry)(LMDictionaryRef dict, const char* key);
} LMDictionarySuite;

#ifdef __cplusplus
}
#endif

#endif
