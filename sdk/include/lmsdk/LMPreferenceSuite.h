/* Preferences: named values under an optional prefix, kept by the host across runs. */
#ifndef LMSDK_LMPREFERENCESUITE_H
#define LMSDK_LMPREFERENCESUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMPreferenceSuite "LM Preference Suite"
#define kLMPreferenceSuiteVersion 3

/* Values of the application preference "strokeUnits" (no prefix): the unit stroke
   weights are shown in. Other values show points. */
enum { kLMUnitsInches = 0, kLMUnitsMillimeters = 1, kLMUnitsPoints = 2, kLMUnitsPicas = 3, kLMUnitsCentimeters = 4 };

/* A getter leaves `value` unchanged (the caller's default) when the key is absent. */
typedef struct LMPreferenceSuite {
    LMErr (*GetBoolean)(const char* prefix, const char* suffix, LMBool* value);
    LMErr (*PutBoolean)(const char* prefix, const char* suffix, LMBool value);
    LMErr (*GetInteger)(const char* prefix, const char* suffix, int32_t* value);
    LMErr (*PutInteger)(const char* prefix, const char* suffix, int32_t value);
    LMErr (*GetReal)(const char* prefix, const char* suffix, double* value);
    LMErr (*PutReal)(const char* prefix, const char* suffix, double value);
    /* Copies at most `capacity` bytes including the NUL; `length` gets the full length. */
    LMErr (*GetString)(const char* prefix, const char* suffix, char* value, size_t capacity, size_t* length);
    LMErr (*PutString)(const char* prefix, const char* suffix, const char* value);
    LMErr (*RemovePreference)(const char* prefix, const char* suffix);
} LMPreferenceSuite;

#ifdef __cplusplus
}
#endif

#endif
