// The partial colour record of the colour utilities, and the published suite.
#pragma once

#include "lmsdk/LMColor.h"
#include "lmsdk/LMPalettorUtilsSuite.h"

namespace swatches {

// Undefined components count as 0; Lab goes to RGB first. defined may be null.
LMErr ConvertColorRecord(const LMColorRecord* record, LMColor* color, int32_t* defined);
// Converts RGB, CMYK and Lab records to the front document's colour model.
LMErr AdjustToDocumentModel(LMColorRecord* record);

// Entry 0 the adjustment, entry 1 the conversion; "CANT" without a table.
LMErr FillUtilsSuite(LMPalettorUtilsSuite* table);
void ClearUtilsSuite(LMPalettorUtilsSuite* table);

}  // namespace swatches
