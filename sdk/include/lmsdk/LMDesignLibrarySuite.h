/* The user's cloud design libraries: list them, choose the current one, create one and
   add a colour to the current one. Some libraries are shared read-only. */
#ifndef LMSDK_LMDESIGNLIBRARYSUITE_H
#define LMSDK_LMDESIGNLIBRARYSUITE_H

#include "LMColor.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMDesignLibrarySuite "LM Design Library Suite"
#define kLMDesignLibrarySuiteVersion 1

typedef struct LMDesignLibrarySuite {
    LMErr (*GetLibraries)(int32_t* count);
    /* The name is copied NUL-terminated; "PARM" when the buffer is too small or n is out of range. */
    LMErr (*GetLibrary)(int32_t n, char* name, size_t size, LMBool* readOnly);
    /* -1 when there is none. */
    LMErr (*GetCurrentLibrary)(int32_t* n);
    LMErr (*SetCurrentLibrary)(int32_t n);
    /* A new, writable library that becomes the current one. */
    LMErr (*CreateLibrary)(const char* name, int32_t* n);
    /* "PARM" for a colour other than gray, RGB or CMYK; "CANT" when the current library is read-only. */
    LMErr (*AddToCurrentLibrary)(const char* name, const LMColor* color);
} LMDesignLibrarySuite;

#ifdef __cplusplus
}
#endif

#endif
