// In-place rename of a list row: the check while typing and the rename on commit.
#pragma once

#include "lmsdk/LMTypes.h"
#include "panel/SwatchList.h"

#include <string>

namespace panel {

// The editor's length limit for a row: a swatch name or a colour-group name.
size_t RenameLimit(const Row& row);
// Which rows get an editor: swatches whose names may change, and colour groups.
bool MayRename(const Row& row);

// The refusal message a name would get, or empty when it would be taken.
std::string RenameRefusal(const Row& row, const std::string& typed);

struct RenameOutcome {
    std::string refusal;  // a localisable message; empty when accepted or unchanged
    bool changed = false;
    LMErr error = 0;
};
// Renames the row's swatch or group as one undo step; an unchanged name sets nothing.
RenameOutcome RenameRow(const Row& row, const std::string& typed);

}  // namespace panel
