/*
 * Defines the process-wide suite pointers, all null until start-up fills them. It also defines a
 * table that pairs each suite's name and version with the slot of its pointer, in acquisition
 * order. DocumentSuites hands start-up that table as a span, so acquiring and releasing can walk
 * every suite without naming each pointer.
 */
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

// Row order is the order of acquisition; each suite needs its pointer above, its extern in the
// header and a row here.
const SuiteSlot kSlots[] = {
    {kLMDocumentSuite, kLMDocumentSuiteVersion, SlotOf(sDocument)},
    {kLMSwatchListSuite, kLMSwatchListSuiteVersion, SlotOf(sSwatchList)},
    {kLMSwatchGroupSuite, kLMSwatchGroupSuiteVersion, SlotOf(sSwatchGroup)},
    {kLMCustomColorSuite, kLMCustomColorSuiteVersion, SlotOf(sCustomColor)},
    {kLMGradientSuite, kLMGradientSuiteVersion, SlotOf(sGradient)},
    {kLMPatternSuite, kLMPatternSuiteVersion, SlotOf(sPattern)},
    {kLMArtSuite, kLMArtSuiteVersion, SlotOf(sArt)},
    {kLMArtStyleSuite, kLMArtStyleSuiteVersion, SlotOf(sArtStyle)},
    {kLMDictionarySuite, kLMDictionarySuiteVersion, SlotOf(sDictionary)},
    {kLMUndoSuite, kLMUndoSuiteVersion, SlotOf(sUndo)},
    {kLMUserSuite, kLMUserSuiteVersion, SlotOf(sUser)},
    {kLMPaintStyleSuite, kLMPaintStyleSuiteVersion, SlotOf(sPaintStyle)},
    {kLMPathStyleSuite, kLMPathStyleSuiteVersion, SlotOf(sPathStyle)},
    {kLMUniqueNameSuite, kLMUniqueNameSuiteVersion, SlotOf(sUniqueName)},
    {kLMColorConversionSuite, kLMColorConversionSuiteVersion, SlotOf(sColorConversion)},
};
}  // namespace

// The span views a static array, so it stays valid for the life of the process and needs no copy.
std::span<const SuiteSlot> DocumentSuites() { return kSlots; }

}  // namespace lm
