// The table of "LM Pattern Editor Suite" version 1 over the edit group operations.
#pragma once

#include "lmsdk/LMPatternEditorSuite.h"
#include "lmsdk/LMPluginGroupSuite.h"
#include "lmsdk/LMPreferenceSuite.h"

#include <functional>

namespace lm {

// What the suite's operations need: the edit group class and where new edits take their defaults.
struct PatternEditorContext {
    LMPluginGroupHandle groupClass = nullptr;
    const LMPreferenceSuite* preferences = nullptr;
    // Save a Copy as the user runs it (its name dialog, the swatch, the alert), for the
    // suite's callers; the running editor supplies it.
    std::function<LMErr(LMArtHandle editGroup, LMPatternHandle* made)> saveACopy;
};

PatternEditorContext& PatternEditorState();

const LMPatternEditorSuite& PatternEditorTable();

}  // namespace lm
