// Pattern editing mode as the host runs it: a pattern's art placed as an edit
// group by the plug-in that publishes the pattern editor, and isolated.
#pragma once

#include "doc/Model.h"
#include "lmsdk/LMPatternSuite.h"

namespace lumarch::doc {

// The pattern being edited and the group its art is placed in; no group when none is.
struct PatternEdit {
    uint32_t serial = 0;
    Id pattern = 0;
    Id group = 0;
};

LMErr enterPatternEditMode(LMPatternHandle pattern);
LMErr getPatternEditMode(LMPatternHandle* pattern, LMArtHandle* editGroup, LMBool* active);
LMErr endPatternEditMode(LMPatternHandle pattern, LMBool keep);

}  // namespace lumarch::doc
