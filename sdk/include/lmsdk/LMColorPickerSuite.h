/* The host's colour picker (optional): a modal dialog that lets the user choose a colour. */
#ifndef LMSDK_LMCOLORPICKERSUITE_H
#define LMSDK_LMCOLORPICKERSUITE_H

#include "LMColor.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMColorPickerSuite "LM Color Picker Suite"
#define kLMColorPickerSuiteVersion 1

typedef struct LMColorPickerSuite {
    /* Shows the picker on `color` (gray, RGB or CMYK) under `title` (null: "Color Picker").
       OK writes the chosen colour back in the kind it came in, whichever model the user
       picked in, and sets *picked; Cancel leaves the colour as it was and clears *picked. */
    LMErr (*PickColor)(const char* title, LMColor* color, LMBool* picked);
} LMColorPickerSuite;

#ifdef __cplusplus
}
#endif

#endif
