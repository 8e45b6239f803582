#pragma once
// Host suites the library code uses beyond the shell's and the document's.

#include <span>

#include "base/SuiteSlot.h"
#include "lmsdk/LMDataFilterSuite.h"
#include "lmsdk/LMFileDialogSuite.h"
#include "lmsdk/LMLibraryDocumentSuite.h"

namespace lm {

extern const LMDataFilterSuite* sDataFilter;
extern const LMFileDialogSuite* sFileDialog;
extern const LMLibraryDocumentSuite* sLibraryDocument;

// The slots of these suites, in the order they are acquired.
std::span<const SuiteSlot> LibrarySuites();

}  // namespace lm
