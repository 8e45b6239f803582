/* Conversion between gray, RGB, CMYK and Lab. Spaces use the colour-record model numbers. */
#ifndef LMSDK_LMCOLORCONVERSIONSUITE_H
#define LMSDK_LMCOLORCONVERSIONSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMColorConversionSuite "LM Color Conversion Suite"
#define kLMColorConversionSuiteVersion 2

/* Gray and RGB and CMYK components 0 to 1; Lab L 0 to 100, a and b -128 to 127.
   Gray is ink, as in the host colour record: 1 is black. */
enum { kLMSpaceGray = 1, kLMSpaceRGB = 2, kLMSpaceCMYK = 3, kLMSpaceLab = 4 };

typedef struct LMColorConversionSuite {
    LMErr (*Convert)(int32_t fromSpace, const double* from, int32_t toSpace, double* to);
} LMColorConversionSuite;

#ifdef __cplusplus
}
#endif

#endif
