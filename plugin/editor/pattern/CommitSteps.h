// What a commit of a pattern edit does around redefining the pattern: asking before
// active content is expanded, and reporting the options the pattern was made with.
#pragma once

#include "editor/pattern/PatternEditSettings.h"
#include "lmsdk/LMArtSuite.h"
#include "lmsdk/LMPreferenceSuite.h"

namespace lm {

// Art that must be expanded to become a swatch: plug-in groups, looking into groups.
bool HoldsActiveContent(LMArtHandle art);

// The user agrees to expanding the active content of the edit art, or has said not to be
// asked again; "STOP" when the user keeps editing instead.
LMErr ConfirmExpansion(LMArtHandle editArt, const LMPreferenceSuite* prefs);

// One usage event per option of the committed pattern, when the host logs usage.
void LogCommitUsage(const PatternEditSettings& settings);

}  // namespace lm
