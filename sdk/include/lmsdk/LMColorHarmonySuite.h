/* The host's colour harmony (optional): the colour-group editor and the group and colour
   the harmony works from. */
#ifndef LMSDK_LMCOLORHARMONYSUITE_H
#define LMSDK_LMCOLORHARMONYSUITE_H

#include "LMColor.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMColorHarmonySuite "LM Color Harmony Suite"
#define kLMColorHarmonySuiteVersion 1

typedef struct LMColorHarmonySuite {
    /* Opens the colour-group editor on one group. With `artSelected` the editor offers to
       recolour the selected art that uses the group's colours. OK changes the document as
       one step of the running message; Cancel returns kLMUserCanceledErr and changes
       nothing. A group without swatches, or the main group, is a bad parameter. */
    LMErr (*EditGroup)(LMSwatchGroupHandle group, LMBool artSelected);
    /* The same for several groups at once (no recolouring of art). */
    LMErr (*EditGroups)(const LMSwatchGroupHandle* groups, int32_t count);
    /* The group, or the colour, the harmony works from next; null forgets it. */
    LMErr (*SetCurrentGroup)(LMSwatchGroupHandle group);
    LMErr (*SetCurrentColor)(const LMColor* color);
} LMColorHarmonySuite;

#ifdef __cplusplus
}
#endif

#endif
