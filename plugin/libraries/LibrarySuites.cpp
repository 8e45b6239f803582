/*
 * Holds the three host suite pointers the library code calls, each null until acquired, and a
 * table pairing each suite's name and version with a slot made from that pointer.
 */
#include "libraries/LibrarySuites.h"

namespace lm {

const LMDataFilterSuite* sDataFilter = nullptr;
const LMFileDialogSuite* sFileDialog = nullptr;
const LMLibraryDocumentSuite* sLibraryDocument = nullptr;

namespace {
const SuiteSlot kSlots[] = {
    {kLMDataFilterSuite, kLMDataFilterSuiteVersion, SlotOf(sDataFilter)},
    {kLMFileDialogSuite, kLMFileDialogSuiteVersion, SlotOf(sFileDialog)},
    {kLMLibraryDocumentSuite, kLMLibraryDocumentSuiteVersion, SlotOf(sLibraryDocument)},
};
}  // namespace

std::span<const SuiteSlot> LibrarySuites() { return kSlots; }

}  // namespace lm
