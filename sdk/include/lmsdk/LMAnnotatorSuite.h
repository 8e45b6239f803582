/* Annotators: a plug-in draws over the artwork. An active annotator hears
   "LM Draw" ("LM Annotation" caller) whenever the host draws the view, with a
   drawbot in view coordinates, and "LM Invalidate" when the host asks it to
   mark what it draws for redrawing. */
#ifndef LMSDK_LMANNOTATORSUITE_H
#define LMSDK_LMANNOTATORSUITE_H

#include "LMArtSuite.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMAnnotatorSuite "LM Annotator Suite"
#define kLMAnnotatorSuiteVersion 1
#define kLMDrawbotSuite "LM Drawbot Suite"
#define kLMDrawbotSuiteVersion 1

/* The data of an annotation message. */
typedef struct LMAnnotationEvent {
    LMDrawbotRef drawer; /* "LM Draw": where to draw; null for "LM Invalidate" */
    LMRect invalid; /* "LM Draw": the view area being drawn */
} LMAnnotationEvent;

typedef struct LMAnnotatorSuite {
    LMErr (*AddAnnotator)(LMPluginRef plugin, const char* name, LMAnnotatorHandle* annotator);
    LMErr (*SetAnnotatorActive)(LMAnnotatorHandle annotator, LMBool active);
    LMErr (*IsAnnotatorActive)(LMAnnotatorHandle annotator, LMBool* active);
    /* Marks a view area (left, top, right, bottom with top < bottom) for redrawing. */
    LMErr (*InvalidateRect)(LMAnnotatorHandle annotator, const LMRect* viewArea);
    /* Between the artboard (y upwards) and the view (y downwards, in pixels). */
    LMErr (*ArtworkPointToViewPoint)(const LMPoint* artwork, LMPoint* view);
    LMErr (*ViewPointToArtworkPoint)(const LMPoint* view, LMPoint* artwork);
} LMAnnotatorSuite;

/* Drawing in view coordinates. Colours are 0 to 1. */
typedef struct LMDrawbotSuite {
    LMErr (*SetColor)(LMDrawbotRef drawer, double red, double green, double blue, double alpha);
    LMErr (*SetLineWidth)(LMDrawbotRef drawer, double width);
    /* Dash lengths, count 0 for a solid line. */
    LMErr (*SetDash)(LMDrawbotRef drawer, const double* dashes, int32_t count);
    LMErr (*StrokeRect)(LMDrawbotRef drawer, const LMRect* rect);
    LMErr (*FillRect)(LMDrawbotRef drawer, const LMRect* rect);
    LMErr (*StrokePolygon)(LMDrawbotRef drawer, const LMPoint* points, int32_t count, LMBool closed);
    LMErr (*FillEllipse)(LMDrawbotRef drawer, const LMRect* rect);
} LMDrawbotSuite;

#ifdef __cplusplus
}
#endif

#endif
