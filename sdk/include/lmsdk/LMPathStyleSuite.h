/* Fill, stroke and stroke weight of a path, and the style for new art. */
#ifndef LMSDK_LMPATHSTYLESUITE_H
#define LMSDK_LMPATHSTYLESUITE_H

#include "LMColor.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMPathStyleSuite "LM Path Style Suite"
#define kLMPathStyleSuiteVersion 4

typedef struct LMPathStyle {
    LMBool fillPaint;
    LMBool strokePaint;
    LMColor fill;
    LMColor stroke;
    double strokeWidth;
} LMPathStyle;

typedef struct LMPathStyleSuite {
    LMErr (*GetPathStyle)(LMArtHandle art, LMPathStyle* style);
    LMErr (*SetPathStyle)(LMArtHandle art, const LMPathStyle* style);
    LMErr (*GetCurrentPathStyle)(LMPathStyle* style);
    LMErr (*SetCurrentPathStyle)(const LMPathStyle* style);
} LMPathStyleSuite;

#ifdef __cplusplus
}
#endif

#endif
