// The pattern commands' changes: Make Pattern and Save a Copy, entering and ending the edit
// of a pattern, and what a finished edit leaves behind.
#pragma once

#include "lmsdk/LMPluginGroupSuite.h"
#include "lmsdk/LMTypes.h"

#include <string>

namespace swatches {

// The longest pattern name the host stores.
inline constexpr size_t kMaxPatternNameLength = 31;

// What the user is told when defining a pattern fails with `code` (nothing for a cancel).
void ShowPatternError(LMErr code);

// "New Pattern", numbered by the host when a pattern has that name already.
LMErr UniquePatternName(const std::string& base, std::string* out);
std::string DefaultPatternName();

// Make Pattern (a pattern of the selected art) or Save a Copy (of the edit group), named
// `name`, with its swatch at the end of the list: one undo step and the list broadcast.
// A failure is rolled back and explained.
LMErr MakePattern(bool saveCopy, LMArtHandle editGroup, const std::string& name, LMPatternHandle* made);

// Enters editing a pattern just made; its edit is marked as one that an empty end takes
// away. Notifications of the entry reach nobody.
LMErr EnterNewPatternEdit(LMPatternHandle pattern, LMNotifierHandle before, LMNotifierHandle after);

// Enters editing an existing pattern.
LMErr EnterPatternEdit(LMPatternHandle pattern);

// How an edit ended.
struct EditEnd {
    LMErr error = 0;  // the edit and the mode stay; already explained
    bool discarded = false;  // the pattern, made by Make Pattern and left empty, is gone
};

// Ends the edit of `pattern`: keeps it unless `cancelled`, takes an empty new pattern away,
// and gives a kept pattern `editName` (the name typed meanwhile; empty: none).
EditEnd EndPatternEdit(LMPatternHandle pattern, LMArtHandle editGroup, bool cancelled, const std::string& editName);

// Leaves pattern editing mode as the user asked; the isolation notifications end the edit.
void LeavePatternEdit();

// The art being edited inside the edit group; null when the host cannot tell.
LMArtHandle EditArtOf(LMArtHandle editGroup);

// Whether the front document still has the pattern.
bool PatternExists(LMPatternHandle pattern);

// A plug-in group message for the edit group: its update, or the notice of an edit of its
// art. A failure takes back what the message changed.
LMErr EditGroupMessage(LMArtHandle group, bool update, const LMPluginGroupEvent* event, bool moveTileWithArt);

}  // namespace swatches
