// Pattern editing mode as the host runs it: a pattern's art placed as an edit
// group by the plug-in that publishes the pattern editor, and isolated.
#pragma once

#include "doc/Model.h"
#include "lmsdk/LMPatternSuite.h"

namespace lumarch::doc {

LMErr enterPatternEditMode(LMPatternHandle pattern);
LMErr getPatternEditMode(LMPatternHandle* pattern, LMArtHandle* editGroup, LMBool* active);
LMErr endPatternEditMode(LMPatternHandle pattern, LMBool keep);
void resetPatternEditMode();

}  // namespace lumarch::doc
