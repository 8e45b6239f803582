/* Fill, stroke and stroke weight of a path, and the style for new art. */
#ifndef LMSDK_LMPATHSTYLESUITE_H
#define LMSDK_LMPATHSTYLESUITE_H

#include "LMColor.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMPathStyleSuite "LM Path Style Suite"
#define kLMPathStyleSuiteVersion 5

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
    /* The stroke weight of the selected paths (those the matching-art query finds with the
       selected flag): *anyPath false when none is selected; else *differ tells whether their
       weights differ, and when they do not, *width is the weight they share. */
    LMErr (*GetSelectedStrokeWidth)(LMBool* anyPath, LMBool* differ, double* width);
} LMPathStyleSuite;

#ifdef __cplusplus
}
#endif

#endif
