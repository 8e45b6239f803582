/* Questions about the selected art of the front document. */
#ifndef LMSDK_LMARTSELECTIONSUITE_H
#define LMSDK_LMARTSELECTIONSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMArtSelectionSuite "LM Art Selection Suite"
#define kLMArtSelectionSuiteVersion 9

/* Art types the plug-in asks about. */
enum { kLMGroupArt = 1, kLMPathArt = 2, kLMPluginGroupArt = 10, kLMChartArt = 16 };
enum { kLMArtSelected = 1 };

typedef struct LMMatchingArtSpec {
    int32_t type;
    int32_t whichAttributes;
    int32_t attributes;
} LMMatchingArtSpec;

typedef struct LMArtSelectionSuite {
    LMErr (*IsArtSelected)(LMBool* selected);
    /* The list is the host's; give it back with DisposeMatchingArt. */
    LMErr (*GetMatchingArt)(const LMMatchingArtSpec* specs, int32_t specCount, LMArtHandle** matches,
                            int32_t* matchCount);
    LMErr (*DisposeMatchingArt)(LMArtHandle* matches);
    LMErr (*GetArtType)(LMArtHandle art, int32_t* type);
} LMArtSelectionSuite;

#ifdef __cplusplus
}
#endif

#endif
