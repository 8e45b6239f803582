/* Colour utilities the swatches plug-in publishes for the host and other plug-ins. */
#ifndef LMSDK_LMPALETTORUTILSSUITE_H
#define LMSDK_LMPALETTORUTILSSUITE_H

#include "LMColor.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMPalettorUtilsSuite "LM PalettorUtils Suite"
#define kLMPalettorUtilsSuiteVersion 1

typedef struct LMPalettorUtilsSuite {
    /* Converts the record in place to the front document's colour model. */
    LMErr (*AdjustToDocumentModel)(LMColorRecord* record);
    /* The host colour of a record; defined (four flags) may be null. */
    LMErr (*ConvertColorRecord)(const LMColorRecord* record, LMColor* color, int32_t* defined);
} LMPalettorUtilsSuite;

#ifdef __cplusplus
}
#endif

#endif
