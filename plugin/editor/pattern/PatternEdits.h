// Changes of pattern editing mode that the Pattern Options panel and the Pattern Tile tool
// ask for, each one undo step.
#pragma once

#include "editor/UndoTexts.h"
#include "editor/pattern/PatternEditSettings.h"
#include "lmsdk/LMTypes.h"

#include <functional>
#include <string>

namespace swatches {

// Gives the edit group new settings (the tile dragged, an option changed).
LMErr ChangeEditSettings(LMArtHandle editGroup, const lm::PatternEditSettings& settings, const UndoTexts& texts);

// Runs `apply`, which changes a pattern's options through the pattern editor suite.
LMErr ChangePatternOptions(const std::function<LMErr()>& apply);

// Renames a pattern outside editing mode; a name the host refuses is explained to the user.
LMErr RenamePattern(LMPatternHandle pattern, const std::string& name);

}  // namespace swatches
