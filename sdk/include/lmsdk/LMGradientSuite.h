/* Gradient definitions of the front document. */
#ifndef LMSDK_LMGRADIENTSUITE_H
#define LMSDK_LMGRADIENTSUITE_H

#include "LMColor.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMGradientSuite "LM Gradient Suite"
#define kLMGradientSuiteVersion 9

enum { kLMLinearGradient = 0, kLMRadialGradient = 1 };

typedef struct LMGradientStop {
    double rampPoint; /* 0 to 100 */
    double midPoint; /* 13 to 87 */
    double opacity; /* 0 to 1 */
    LMColor color; /* gray, CMYK, RGB or custom colour */
} LMGradientStop;

typedef struct LMGradientSuite {
    /* A new gradient named "Unnamed gradient N", black to white. */
    LMErr (*NewGradient)(LMGradientHandle* gradient);
    LMErr (*DeleteGradient)(LMGradientHandle gradient);
    LMErr (*GetGradientName)(LMGradientHandle gradient, char* name, size_t size);
    /* "NAM?" when another gradient has the name. */
    LMErr (*SetGradientName)(LMGradientHandle gradient, const char* name);
    LMErr (*GetGradientType)(LMGradientHandle gradient, int32_t* type);
    LMErr (*SetGradientType)(LMGradientHandle gradient, int32_t type);
    LMErr (*CountGradients)(int32_t* count);
    LMErr (*GetNthGradient)(int32_t n, LMGradientHandle* gradient);
    LMErr (*GetGradientByName)(const char* name, LMGradientHandle* gradient);
    LMErr (*CountGradientStops)(LMGradientHandle gradient, int32_t* count);
    LMErr (*GetNthGradientStop)(LMGradientHandle gradient, int32_t n, LMGradientStop* stop);
    LMErr (*SetNthGradientStop)(LMGradientHandle gradient, int32_t n, const LMGradientStop* stop);
    /* Inserted in ramp-point order; n receives its index. */
    LMErr (*InsertGradientStop)(LMGradientHandle gradient, const LMGradientStop* stop, int32_t* n);
    /* A gradient keeps at least two stops. */
    LMErr (*DeleteGradientStop)(LMGradientHandle gradient, int32_t n);
} LMGradientSuite;

#ifdef __cplusplus
}
#endif

#endif
