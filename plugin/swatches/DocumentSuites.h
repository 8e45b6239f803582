// Process-wide pointers to the host's document suites, part of the required set.
#pragma once

#include "swatches/DocumentSuiteSlots.h"

#include "lmsdk/LMArtSuite.h"
#include "lmsdk/LMColorConversionSuite.h"
#include "lmsdk/LMCustomColorSuite.h"
#include "lmsdk/LMDictionarySuite.h"
#include "lmsdk/LMDocumentSuite.h"
#include "lmsdk/LMGradientSuite.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "lmsdk/LMPathStyleSuite.h"
#include "lmsdk/LMPatternSuite.h"
#include "lmsdk/LMSwatchGroupSuite.h"
#include "lmsdk/LMSwatchListSuite.h"
#include "lmsdk/LMUndoSuite.h"
#include "lmsdk/LMUniqueNameSuite.h"
#include "lmsdk/LMUserSuite.h"

namespace lm {

// Each pointer stays null until start-up acquires its suite; CustomColorCalls::Available tests
// sCustomColor, and the colour-record code tests sColorConversion directly before use.
extern const LMDocumentSuite* sDocument;
extern const LMSwatchListSuite* sSwatchList;
extern const LMSwatchGroupSuite* sSwatchGroup;
extern const LMCustomColorSuite* sCustomColor;
extern const LMGradientSuite* sGradient;
extern const LMPatternSuite* sPattern;
extern const LMArtSuite* sArt;
extern const LMArtStyleSuite* sArtStyle;
extern const LMDictionarySuite* sDictionary;
extern const LMUndoSuite* sUndo;
extern const LMUserSuite* sUser;
extern const LMPaintStyleSuite* sPaintStyle;
extern const LMPathStyleSuite* sPathStyle;
extern const LMUniqueNameSuite* sUniqueName;
// The colour-record conversions call this pointer without a typed wrapper, so they return
// kLMCantHappenErr themselves when it is null rather than throwing.
extern const LMColorConversionSuite* sColorConversion;

}  // namespace lm
