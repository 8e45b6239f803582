#include "swatches/DocumentSuites.h"

namespace lm {

const LMDocumentSuite* sDocument = nullptr;
const LMSwatchListSuite* sSwatchList = nullptr;
const LMSwatchGroupSuite* sSwatchGroup = nullptr;
const LMCustomColorSuite* sCustomColor = nullptr;
const LMGradientSuite* sGradient = nullptr;
const LMPatternSuite* sPattern = nullptr;
const LMArtSuite* sArt = nullptr;
const LMArtStyleSuite* sArtStyle = nullptr;
const LMDictionarySuite* sDictionary = nullptr;
const LMUndoSuite* sUndo = nullptr;
const LMUserSuite* sUser = nullptr;
const LMPaintStyleSuite* sPaintStyle = nullptr;
const LMPathStyleSuite* sPathStyle = nullptr;
const LMUniqueNameSuite* sUniqueName = nullptr;
const LMColorConversionSuite* sColorConversion = nullptr;

namespace {
template <class T> const void** slot(const T*& p) { return reinterpret_cast<const void**>(&p); }

const SuiteSlot kSlots[] = {
    {kLMDocumentSuite, kLMDocumentSuiteVersion, slot(sDocument)},
    {kLMSwatchListSuite, kLMSwatchListSuiteVersion, slot(sSwatchList)},
    {kLMSwatchGroupSuite, kLMSwatchGroupSuiteVersion, slot(sSwatchGroup)},
    {kLMCustomColorSuite, kLMCustomColorSuiteVersion, slot(sCustomColor)},
    {kLMGradientSuite, kLMGradientSuiteVersion, slot(sGradient)},
    {kLMPatternSuite, kLMPatternSuiteVersion, slot(sPattern)},
    {kLMArtSuite, kLMArtSuiteVersion, slot(sArt)},
    {kLMArtStyleSuite, kLMArtStyleSuiteVersion, slot(sArtStyle)},
    {kLMDictionarySuite, kLMDictionarySuiteVersion, slot(sDictionary)},
    {kLMUndoSuite, kLMUndoSuiteVersion, slot(sUndo)},
    {kLMUserSuite, kLMUserSuiteVersion, slot(sUser)},
    {kLMPaintStyleSuite, kLMPaintStyleSuiteVersion, slot(sPaintStyle)},
    {kLMPathStyleSuite, kLMPathStyleSuiteVersion, slot(sPathStyle)},
    {kLMUniqueNameSuite, kLMUniqueNameSuiteVersion, slot(sUniqueName)},
    {kLMColorConversionSuite, kLMColorConversionSuiteVersion, slot(sColorConversion)},
};
} // namespace

std::span<const SuiteSlot> DocumentSuites() { return kSlots; }

} // namespace lm
