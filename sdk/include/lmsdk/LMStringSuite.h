/* Host strings: UTF-8 text owned by the host, read and written by plug-ins. */
#ifndef LMSDK_LMSTRINGSUITE_H
#define LMSDK_LMSTRINGSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMUnicodeStringSuite "LM Unicode String Suite"
#define kLMUnicodeStringSuiteVersion 1

typedef struct LMUnicodeStringSuite {
    LMErr (*Set)(LMHostString string, const char* utf8, size_t length);
    /* The text stays valid until the string is next changed. */
    LMErr (*Get)(LMHostString string, const char** utf8, size_t* length);
    /* The host's order of names, as its lists show them: sets *order negative, zero or positive as
       `a` comes before, with or after `b`. Only identical texts are equal. Never fails for valid
       arguments. */
    LMErr (*Compare)(const char* a, size_t aLength, const char* b, size_t bLength, int32_t* order);
} LMUnicodeStringSuite;

#ifdef __cplusplus
}
#endif

#endif
