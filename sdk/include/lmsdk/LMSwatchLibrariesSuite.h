/* The swatch libraries suite the swatches plug-in publishes: the document's swatches by kind, the
   library catalogue, the Swatches panel's rows and selection, and colour-book lookups.
   Library index 0 is the current document (for panel calls, the Swatches panel); index i >= 1 is
   library i - 1 of the catalogue, in catalogue order. */
#ifndef LMSDK_LMSWATCHLIBRARIESSUITE_H
#define LMSDK_LMSWATCHLIBRARIESSUITE_H

#include "LMColor.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMSwatchLibrariesSuite "LM Swatch Libraries Suite"
#define kLMSwatchLibrariesSuiteVersion 7
#define kLMSwatchLibrariesSuitePreviousVersion 6

/* A colour found in a colour book: kind 0 CMYK (four values), 1 RGB (three), 2 Lab (three). */
typedef struct LMColorBookColor {
    int32_t kind;
    LMBool spot;
    double values[4];
} LMColorBookColor;

/* Any book: a lookup given this book ID does not compare IDs. */
#define kLMAnyColorBook ((int32_t)-1)

typedef struct LMSwatchLibrariesSuite {
    LMErr (*CountLibraries)(int32_t* count); /* 0 */
    LMErr (*GetLibrarySwatchList)(int32_t index, LMSwatchListHandle* list); /* 1 */
    LMErr (*GetLibraryName)(int32_t index, char* name, size_t size); /* 2 */
    LMErr (*CountDocumentSwatches)(int32_t* count); /* 3 */
    LMErr (*GetDocumentSwatch)(int32_t index, LMSwatchHandle* swatch); /* 4 */
    LMErr (*CountPatternSwatches)(int32_t* count); /* 5 */
    LMErr (*GetPatternSwatch)(int32_t n, LMPatternHandle* pattern); /* 6 */
    LMErr (*CountGradientSwatches)(int32_t* count); /* 7 */
    LMErr (*GetGradientSwatch)(int32_t n, LMGradientHandle* gradient); /* 8 */
    LMErr (*CountCustomColorSwatches)(int32_t* count); /* 9 */
    LMErr (*GetCustomColorSwatch)(int32_t n, LMCustomColorHandle* color); /* 10 */
    LMBool (*FindColorBookColor)(const char* name, LMColorBookColor* color); /* 11 */
    LMBool (*FindLegacyColorBookColor)(const char* name, LMColorBookColor* color); /* 12 */
    LMErr (*GetLibraryTextForName)(const char* name, char* text, size_t size); /* 13 */
    LMErr (*OpenLibrary)(int32_t index, int32_t reserved, LMSwatchListHandle* list); /* 14 */
    LMBool (*IsLibraryOpen)(int32_t index, LMBool requireVisible); /* 15 */
    LMBool (*RowMatchesFindText)(int32_t row, LMBool flag); /* 16 */
    LMBool (*SelectPanelSwatch)(int32_t row, LMBool exclusive); /* 17 */
    LMErr (*ArtSwatchPosition)(LMArtHandle art, int32_t a, int32_t b, int32_t* outA, int32_t* outB); /* 18 */
    LMErr (*GetLibrarySwatchListByMenuID)(LMSwatchListHandle* list, int32_t menuId); /* 19 */
    int32_t (*CountPanelSwatches)(void); /* 20 */
    LMErr (*GetSelectedColors)(LMColor* colors, int32_t capacity); /* 21 */
    int32_t (*CountSelectedSwatches)(void); /* 22 */
    LMErr (*GetSelectedSwatches)(LMSwatchHandle* swatches, int32_t capacity); /* 23 */
    LMErr (*MovePanelSelection)(int32_t a, int32_t b, int32_t c, int32_t d, int32_t* out); /* 24 */
    LMErr (*GetPanelSwatches)(LMSwatchHandle* swatches, int32_t capacity); /* 25 */
    LMBool (*FindColorBookColorInBook)(const char* name, int32_t bookId, LMColorBookColor* color); /* 26 */
    int32_t (*CountPanelSwatchesOfTopLevel)(void); /* 27, version 7 */
    LMErr (*GetPanelSwatchesOfTopLevel)(LMSwatchHandle* swatches, int32_t capacity); /* 28, version 7 */
} LMSwatchLibrariesSuite;

/* Version 6 is the first 27 entries of version 7. */
#define kLMSwatchLibrariesSuite6Size (27 * sizeof(void*))

#ifdef __cplusplus
}
#endif

#endif
