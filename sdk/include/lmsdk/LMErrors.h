/* Result codes shared by host and plug-in. Four-character codes are built by lmFourCC. */
#ifndef LMSDK_LMERRORS_H
#define LMSDK_LMERRORS_H

#include "LMTypes.h"

#ifdef __cplusplus
inline constexpr LMErr kLMNoErr = 0;
inline constexpr LMErr kLMOutOfMemoryErr = lmFourCC("!MEM");
inline constexpr LMErr kLMBadParameterErr = lmFourCC("PARM");
inline constexpr LMErr kLMCantHappenErr = lmFourCC("CANT");
inline constexpr LMErr kLMUserCanceledErr = lmFourCC("STOP");
inline constexpr LMErr kLMNoDocumentErr = lmFourCC("DOC?");
inline constexpr LMErr kLMPurgeFalse = lmFourCC("pFls");
inline constexpr LMErr kLMSuiteNotFoundErr = lmFourCC("S!FD");
inline constexpr LMErr kLMNotImplementedErr = lmFourCC("!IMP");
inline constexpr LMErr kLMNameInUseErr = lmFourCC("NAM?");
inline constexpr LMErr kLMNameReservedErr = lmFourCC("NA~.");
inline constexpr LMErr kLMNameTooLongErr = lmFourCC("NAL!");
inline constexpr LMErr kLMNameTakenErr = lmFourCC("NAM2");
inline constexpr LMErr kLMNameNotAllowedErr = lmFourCC("NA*!");
inline constexpr LMErr kLMNotFoundErr = lmFourCC("!FND");
inline constexpr LMErr kLMFileErr = lmFourCC("FILE");
// A swatch list's change log no longer reaches back to the revision asked about.
inline constexpr LMErr kLMChangesLostErr = lmFourCC("LOG?");

static_assert(kLMNameInUseErr == 0x4E414D3F && kLMNameReservedErr == 0x4E417E2E && kLMNameTooLongErr == 0x4E414C21);
static_assert(kLMPurgeFalse == 0x70466C73 && kLMBadParameterErr == 0x5041524D);
#endif

#endif
