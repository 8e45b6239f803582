/* Basic types of the host interface: result codes, handles, four-character codes. */
#ifndef LMSDK_LMTYPES_H
#define LMSDK_LMTYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 32-bit result code: 0 for success, otherwise a host or plug-in code. */
typedef int32_t LMErr;
typedef int32_t LMBool;

/* Host handles: opaque 64-bit values owned by the host; a plug-in never frees them. */
typedef struct LMOpaqueDocument* LMDocumentHandle;
typedef struct LMOpaqueArt* LMArtHandle;
typedef struct LMOpaqueSwatch* LMSwatchHandle;
typedef struct LMOpaqueSwatchGroup* LMSwatchGroupHandle;
typedef struct LMOpaqueSwatchList* LMSwatchListHandle;
typedef struct LMOpaquePattern* LMPatternHandle;
typedef struct LMOpaqueGradient* LMGradientHandle;
typedef struct LMOpaqueCustomColor* LMCustomColorHandle;
typedef struct LMOpaqueMenuItem* LMMenuItemHandle;
typedef struct LMOpaqueMenuGroup* LMMenuGroupHandle;
typedef struct LMOpaqueNotifier* LMNotifierHandle;
typedef struct LMOpaqueTimer* LMTimerHandle;
typedef struct LMOpaquePlugin* LMPluginRef;
typedef struct LMOpaqueFileFormat* LMFileFormatHandle;
typedef struct LMOpaqueControlGroup* LMControlGroupHandle;
typedef struct LMOpaqueAccess* LMAccessRef;
typedef struct LMOpaqueHostString* LMHostString;
typedef struct LMOpaqueTool* LMToolHandle;
typedef struct LMOpaqueAnnotator* LMAnnotatorHandle;
typedef struct LMOpaqueDrawbot* LMDrawbotRef;

/* A point on the artboard (y upwards) or in the view (y downwards). */
typedef struct LMPoint {
    double x, y;
} LMPoint;

#ifdef __cplusplus
} /* extern "C" */

/* Big-endian packing of four characters into 32 bits: "!MEM" is 0x214D454D. */
constexpr int32_t lmFourCC(const char (&code)[5]) noexcept
{
    return static_cast<int32_t>((static_cast<uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
                                (static_cast<uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
                                (static_cast<uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
                                static_cast<uint32_t>(static_cast<unsigned char>(code[3])));
}
static_assert(lmFourCC("!MEM") == 0x214D454D);
#endif

#endif
