/* The art of the front document: layers, groups, paths and plug-in groups. Art
   types are those of LMArtSelectionSuite.h (group 1, path 2, plug-in group 10).
   Bounds are in artboard coordinates, y growing upwards: top above bottom. */
#ifndef LMSDK_LMARTSUITE_H
#define LMSDK_LMARTSUITE_H

#include "LMDictionarySuite.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMArtSuite "LM Art Suite"
#define kLMArtSuiteVersion 19

typedef struct LMOpaqueLayer* LMLayerHandle;

typedef struct LMRect {
    double left, top, right, bottom;
} LMRect;

enum { kLMArtGroupType = 1, kLMArtPathType = 2 };
enum { kLMRectangleShape = 1, kLMEllipseShape = 2 };
/* User attributes. */
enum { kLMArtIsSelected = 1, kLMArtIsLocked = 2, kLMArtIsHidden = 4 };

/* [a b c d tx ty]: x' = a x + c y + tx, y' = b x + d y + ty. */
typedef struct LMArtMatrix {
    double a, b, c, d, tx, ty;
} LMArtMatrix;

typedef struct LMArtSuite {
    /* New art on top of a group (a null parent: the current layer). */
    LMErr (*NewArt)(int32_t type, LMArtHandle parent, LMArtHandle* art);
    /* Disposes of the art and everything inside it. */
    LMErr (*DisposeArt)(LMArtHandle art);
    LMErr (*DuplicateArt)(LMArtHandle art, LMArtHandle parent, LMArtHandle* copy);
    LMErr (*GetArtType)(LMArtHandle art, int32_t* type);
    /* Null answers (and 0) at the ends. */
    LMErr (*GetArtParent)(LMArtHandle art, LMArtHandle* parent);
    LMErr (*GetArtFirstChild)(LMArtHandle art, LMArtHandle* child);
    LMErr (*GetArtSibling)(LMArtHandle art, LMArtHandle* sibling);
    LMErr (*GetArtBounds)(LMArtHandle art, LMRect* bounds);
    /* Shape of a path: a rectangle or an ellipse inside the bounds. */
    LMErr (*SetPathShape)(LMArtHandle art, int32_t shape, const LMRect* bounds);
    LMErr (*GetPathShape)(LMArtHandle art, int32_t* shape);
    LMErr (*GetArtUserAttr)(LMArtHandle art, int32_t mask, int32_t* attributes);
    LMErr (*SetArtUserAttr)(LMArtHandle art, int32_t mask, int32_t attributes);
    LMErr (*GetDictionary)(LMArtHandle art, LMDictionaryRef* dict);
    LMErr (*CountLayers)(int32_t* count);
    LMErr (*GetNthLayer)(int32_t n, LMLayerHandle* layer);
    LMErr (*GetLayerName)(LMLayerHandle layer, char* name, size_t size);
    /* The group that holds a layer's art. */
    LMErr (*GetFirstArtOfLayer)(LMLayerHandle layer, LMArtHandle* art);
    /* Selected art, top-level objects only; give the list back with DisposeArtList. */
    LMErr (*GetSelectedArt)(LMArtHandle** art, int32_t* count);
    LMErr (*DisposeArtList)(LMArtHandle* art);
    LMErr (*SelectAllArt)(LMBool select);
    /* 0 (transparent) to 1 (opaque). */
    LMErr (*GetArtOpacity)(LMArtHandle art, double* opacity);
    LMErr (*SetArtOpacity)(LMArtHandle art, double opacity);
    /* Moves and scales the art and everything inside it; "PARM" for a rotation or skew. */
    LMErr (*TransformArt)(LMArtHandle art, const LMArtMatrix* matrix);
} LMArtSuite;

/* Graphic styles and pattern brushes, as far as swatch commands ask about them. */
#define kLMArtStyleSuite "LM Art Style Suite"
#define kLMArtStyleSuiteVersion 2

typedef struct LMArtStyleSuite {
    LMErr (*CountGraphicStyles)(int32_t* count);
    /* The fill and stroke colours a style paints with. */
    LMErr (*GetGraphicStyleColors)(int32_t n, struct LMColor* fill, struct LMColor* stroke);
    LMErr (*CountPatternBrushes)(int32_t* count);
    LMErr (*GetPatternBrushPattern)(int32_t n, LMPatternHandle* pattern);
} LMArtStyleSuite;

#ifdef __cplusplus
}
#endif

#endif
