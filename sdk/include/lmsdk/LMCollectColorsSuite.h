/* The colours the art of a document paints with. */
#ifndef LMSDK_LMCOLLECTCOLORSSUITE_H
#define LMSDK_LMCOLLECTCOLORSSUITE_H

#include "LMColor.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMCollectColorsSuite "LM Collect colors Suite"
#define kLMCollectColorsSuiteVersion 1

typedef struct LMCollectColorsSuite {
    /* Every colour the fill and stroke of the paths of every layer of the front document use,
       each once: solid colours, gradients and patterns; a tint counts as its custom colour
       (tint 0). The list is the host's; give it back with DisposeColors (a null list when
       count is 0). */
    LMErr (*CollectColors)(LMColor** colors, int32_t* count);
    LMErr (*DisposeColors)(LMColor* colors);
} LMCollectColorsSuite;

#ifdef __cplusplus
}
#endif

#endif
