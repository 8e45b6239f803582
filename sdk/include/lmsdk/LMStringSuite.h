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
} LMUnicodeStringSuite;

#ifdef __cplusplus
}
#endif

#endif
