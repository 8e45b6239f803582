// The pattern edit group: a plug-in group whose edit art is one tile of a
// pattern and whose result art is the preview, with the pattern's options in
// its dictionary. Made from a pattern, and committed back into one.
#pragma once

#include "editor/pattern/PatternEditSettings.h"
#include "editor/pattern/PatternOptions.h"
#include "lmsdk/LMPluginGroupSuite.h"

namespace lm {

// True when the art is a plug-in group of the class.
bool IsEditGroup(LMArtHandle art, LMPluginGroupHandle groupClass);

// An edit group on the current layer holding the pattern's tile the right way
// up, its backing tile rectangle first; options from the pattern's art, the
// preview built.
LMErr MakeEditGroup(LMPluginGroupHandle groupClass, LMPatternHandle pattern, const PatternDefaults& defaults,
                    LMArtHandle* editGroup);

// The settings of an edit group with its tile rectangle and measured art.
LMErr ReadEditSettings(LMArtHandle editGroup, const PatternDefaults& defaults, PatternEditSettings* settings);

// Writes the settings to the edit group, moves the backing tile to the tile
// rectangle and rebuilds the preview.
LMErr ApplyEditSettings(LMArtHandle editGroup, const PatternEditSettings& settings);

// Redefines the pattern (the linked one when null) from the edit group: the
// swatch art cut from the stitched copies, flipped into pattern space, and the
// options copied to the pattern's art.
LMErr CommitEditGroup(LMArtHandle editGroup, LMPatternHandle pattern, const PatternDefaults& defaults);

// A new pattern with the edit group's art, committed into it; the edit stays on its own pattern.
LMErr CommitToNewPattern(LMArtHandle editGroup, const PatternDefaults& defaults, LMPatternHandle* made);

// Whether the edit holds no art besides its backing tile.
LMErr EditArtIsEmpty(LMArtHandle editGroup, bool* empty);

// Removes what an edit left in the pattern's art: the marks of being edited.
LMErr UnlinkPattern(LMPatternHandle pattern);

}  // namespace lm
