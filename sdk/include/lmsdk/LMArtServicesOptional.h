/* Optional art services: the perspective-transform service and the charts service. */
#ifndef LMSDK_LMARTSERVICESOPTIONAL_H
#define LMSDK_LMARTSERVICESOPTIONAL_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMPerspectiveTransformSuite "LM Perspective Transform Suite"
#define kLMPerspectiveTransformSuiteVersion 3

typedef struct LMPerspectiveTransformSuite {
    LMBool (*IsPerspectiveArt)(LMArtHandle art);
    /* Whether the object's paint may be edited outside the perspective tools. */
    LMBool (*CanEditPaint)(LMArtHandle art);
} LMPerspectiveTransformSuite;

#define kLMChartSuite "LM Chart Suite"
#define kLMChartSuiteVersion 1

/* The charts service (optional). */
typedef struct LMChartSuite {
    LMBool (*AcceptsPaint)(LMArtHandle art);
} LMChartSuite;

#ifdef __cplusplus
}
#endif

#endif
