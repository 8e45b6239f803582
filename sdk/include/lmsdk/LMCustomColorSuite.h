/* Custom colour definitions (global and spot colours) of the front document. */
#ifndef LMSDK_LMCUSTOMCOLORSUITE_H
#define LMSDK_LMCUSTOMCOLORSUITE_H

#include "LMColor.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMCustomColorSuite "LM Custom Color Suite"
#define kLMCustomColorSuiteVersion 8

/* model is an LMCustomColorModel; values: CMYK four, RGB three (0 to 1), Lab L, a, b.
   flags: kLMCustomSpotColor, kLMCustomRegistrationColor. */
typedef struct LMCustomColorDefinition {
    int32_t model;
    int32_t flags;
    double values[4];
} LMCustomColorDefinition;

typedef struct LMCustomColorSuite {
    /* "NAM?" when a custom colour of that name exists; the existing one is given back. */
    LMErr (*NewCustomColor)(const char* name, const LMCustomColorDefinition* definition, LMCustomColorHandle* color);
    LMErr (*DeleteCustomColor)(LMCustomColorHandle color);
    LMErr (*GetCustomColor)(LMCustomColorHandle color, LMCustomColorDefinition* definition);
    LMErr (*SetCustomColor)(LMCustomColorHandle color, const LMCustomColorDefinition* definition);
    LMErr (*GetCustomColorName)(LMCustomColorHandle color, char* name, size_t size);
    LMErr (*SetCustomColorName)(LMCustomColorHandle color, const char* name);
    LMErr (*CountCustomColors)(int32_t* count);
    LMErr (*GetNthCustomColor)(int32_t n, LMCustomColorHandle* color);
    /* A name nobody has gives a null handle and 0. */
    LMErr (*GetCustomColorByName)(const char* name, LMCustomColorHandle* color);
    /* Spot colours used where they cannot be changed. */
    LMErr (*IsCustomColorLocked)(LMCustomColorHandle color, LMBool* locked);
} LMCustomColorSuite;

#ifdef __cplusplus
}
#endif

#endif
