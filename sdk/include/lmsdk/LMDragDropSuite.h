/* Drag and drop: typed data sent from a drag source, received by a drop target, and
   dropped on the art of a document. */
#ifndef LMSDK_LMDRAGDROPSUITE_H
#define LMSDK_LMDRAGDROPSUITE_H

#include "LMColor.h"
#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMDragDropSuite "LM Drag and Drop Suite"
#define kLMDragDropSuiteVersion 1

/* The flavour names of the data types. */
#define kLMSwatchDragFlavour "Corvane Lumarch Swatch 21.0"
#define kLMColorDragFlavour "Corvane Lumarch Color 21.0"
#define kLMGradientDragFlavour "Corvane Lumarch Gradient 21.0"
#define kLMPatternDragFlavour "Corvane Lumarch Pattern 21.0"
#define kLMNoneSwatchDragFlavour "Corvane Lumarch None Swatch 21.0"
#define kLMSwatchSetDragFlavour "Corvane Lumarch Swatch Set 21.0"
#define kLMColorGroupDragFlavour "Corvane Lumarch Color Folder 21.0"
#define kLMColorGroupSetDragFlavour "Corvane Lumarch Color Folder Set 21.0"
#define kLMBrushDragFlavour "Corvane Lumarch Brush 21.0"
#define kLMArtDragFlavour "Corvane Lumarch 21.0"

/* Drop effects. */
enum { kLMDropEffectNone = 0, kLMDropEffectCopy = 1, kLMDropEffectMove = 4 };

/* The data of the swatch types: an array of these records. A colour-group record has a
   null swatch, its group and the group's name; the records of its swatches follow it. */
typedef struct LMDragSwatchRecord {
    LMDocumentHandle document;
    LMSwatchHandle swatch;
    LMSwatchGroupHandle group; /* null: the main group */
    LMColor color;
    char name[64];
} LMDragSwatchRecord;

typedef struct LMOpaqueSendData* LMSendDataRef;
typedef struct LMOpaqueReceivedData* LMReceivedDataRef;

/* Makes the data of one offered type when a target first asks for it (SetData). */
typedef LMErr (*LMDragDataProducer)(void* refcon, LMSendDataRef data, uint32_t type);

typedef struct LMDragDropSuite {
    /* The flavour name of a type; an empty name for a code that is not a type. */
    LMErr (*GetFlavourName)(uint32_t type, char* name, size_t size);
    /* "PARM" for a name that is not a type's flavour. */
    LMErr (*GetFlavourType)(const char* name, uint32_t* type);

    /* Send data over the toolkit's drag data that a node's drag source is filling; it lives
       as long as the drag. */
    LMErr (*NewSendData)(void* toolkitDragData, LMSendDataRef* data);
    /* The host's clipboard send data, emptied: a drag without a drag loop (automation). It
       keeps its data until the next call; give it data with SetData, not a producer. */
    LMErr (*ClipboardSendData)(LMSendDataRef* data);
    /* Offers a type whose data the producer makes on request. */
    LMErr (*AddPromisedType)(LMSendDataRef data, uint32_t type);
    LMErr (*SetProducer)(LMSendDataRef data, LMDragDataProducer producer, void* refcon);
    /* Offers a type with its data now, or answers the producer's request. */
    LMErr (*SetData)(LMSendDataRef data, uint32_t type, const void* bytes, size_t size);

    /* The data a drop event carries (the toolkit's drag data), or the clipboard's. */
    LMErr (*GetReceivedData)(const void* toolkitDragData, LMReceivedDataRef* data);
    LMErr (*ClipboardReceivedData)(LMReceivedDataRef* data);
    LMErr (*HasType)(LMReceivedDataRef data, uint32_t type, LMBool* has);
    /* Copies up to size bytes; length is the whole data's. "PARM" when the type is not offered. */
    LMErr (*GetData)(LMReceivedDataRef data, uint32_t type, void* bytes, size_t size, size_t* length);

    /* Drops data of the type on the art under the point (document coordinates) of the
       document (null: the front one): a swatch, colour, gradient, pattern or None paints
       the art's fill, or its stroke when the host's active side is the stroke. The effect
       is copy when art took it, none when no art is there. */
    LMErr (*DropIntoDocument)(LMReceivedDataRef data, uint32_t type, LMDocumentHandle document, double x, double y,
                              int32_t* effect);
} LMDragDropSuite;

#ifdef __cplusplus
}

/* Data types: four-character codes, each published under a flavour name (below). */
inline constexpr uint32_t kLMSwatchDragType = uint32_t(lmFourCC("Swtl"));
inline constexpr uint32_t kLMColorDragType = uint32_t(lmFourCC("Clrl"));
inline constexpr uint32_t kLMGradientDragType = uint32_t(lmFourCC("Grdl"));
inline constexpr uint32_t kLMPatternDragType = uint32_t(lmFourCC("Patl"));
inline constexpr uint32_t kLMNoneSwatchDragType = uint32_t(lmFourCC("Nonl"));
inline constexpr uint32_t kLMSwatchSetDragType = uint32_t(lmFourCC("SwGl"));
inline constexpr uint32_t kLMColorGroupDragType = uint32_t(lmFourCC("CGpl"));
inline constexpr uint32_t kLMColorGroupSetDragType = uint32_t(lmFourCC("CGsl"));
inline constexpr uint32_t kLMBrushDragType = uint32_t(lmFourCC("Brhl"));
inline constexpr uint32_t kLMArtDragType = uint32_t(lmFourCC("DArt"));

/* Each type with its flavour name. */
struct LMDragTypeName {
    uint32_t type;
    const char* flavour;
};
inline constexpr LMDragTypeName kLMDragTypeNames[] = {
    {kLMSwatchDragType, kLMSwatchDragFlavour},         {kLMColorDragType, kLMColorDragFlavour},
    {kLMGradientDragType, kLMGradientDragFlavour},     {kLMPatternDragType, kLMPatternDragFlavour},
    {kLMNoneSwatchDragType, kLMNoneSwatchDragFlavour}, {kLMSwatchSetDragType, kLMSwatchSetDragFlavour},
    {kLMColorGroupDragType, kLMColorGroupDragFlavour}, {kLMColorGroupSetDragType, kLMColorGroupSetDragFlavour},
    {kLMBrushDragType, kLMBrushDragFlavour},           {kLMArtDragType, kLMArtDragFlavour},
};
#endif

#endif
