// Renaming a swatch or a colour group of the front document.
#pragma once

#include "editor/Commands.h"

#include <string>

namespace swatches {

struct RenameResult {
    LMErr refused = 0;  // the host's refusal of the name: nothing changed, nothing shown
    LMErr error = 0;  // a failure, already reported to the user
};

// Gives the entry `name` as one undo step; a spot or global colour shown at full strength
// passes the name to its definition (a tint names only itself). The host's answer to the
// name decides first, so a refusal changes nothing.
RenameResult RenameEntry(const Entry& entry, const LMColor& color, const std::string& name);

// Color Group Options: gives the group `name` as one undo step. A name the host refuses
// (another group's, too long) shows why and changes nothing; returns the code.
LMErr SetColorGroupName(LMSwatchGroupHandle group, const std::string& name);

}  // namespace swatches
