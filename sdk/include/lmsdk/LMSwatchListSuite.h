/* The swatch list of a document: every swatch in list order, the main group's
   first, then those of each colour group. A null list means the front document's. */
#ifndef LMSDK_LMSWATCHLISTSUITE_H
#define LMSDK_LMSWATCHLISTSUITE_H

#include "LMColor.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMSwatchListSuite "LM Swatch List Suite"
#define kLMSwatchListSuiteVersion 7

typedef struct LMSwatchListSuite {
    LMErr (*CountSwatches)(LMSwatchListHandle list, int32_t* count);
    LMErr (*GetNthSwatch)(LMSwatchListHandle list, int32_t n, LMSwatchHandle* swatch);
    /* A swatch that is not there gives a null handle and 0. */
    LMErr (*GetSwatchByName)(LMSwatchListHandle list, const char* name, LMSwatchHandle* swatch);
    LMErr (*GetSwatchByColor)(LMSwatchListHandle list, const LMColor* color, LMSwatchHandle* swatch);
    /* A new swatch in the main group at index n (appended when n is negative or past the end),
       colour none and no name. */
    LMErr (*InsertNthSwatch)(LMSwatchListHandle list, int32_t n, LMSwatchHandle* swatch);
    LMErr (*RemoveSwatch)(LMSwatchListHandle list, LMSwatchHandle swatch);
    LMErr (*GetSwatchName)(LMSwatchHandle swatch, char* name, size_t size);
    LMErr (*SetSwatchName)(LMSwatchHandle swatch, const char* name);
    LMErr (*GetSwatchColor)(LMSwatchHandle swatch, LMColor* color);
    LMErr (*SetSwatchColor)(LMSwatchHandle swatch, const LMColor* color);
} LMSwatchListSuite;

#ifdef __cplusplus
}
#endif

#endif
