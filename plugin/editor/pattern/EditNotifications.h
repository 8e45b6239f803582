// What the pattern edit group does when the user edits its art: before the edit it
// notes where the art sat in the tile, after it the tile follows the art (Move Tile
// with Art, Size Tile to Art) and the preview is built again.
#pragma once

#include "lmsdk/LMPluginGroupSuite.h"

namespace lm {

inline constexpr LMErr kRefuseEdit = lmFourCC("RFSE");
inline constexpr LMErr kSendAfterEdit = lmFourCC("AFTR");

// "LM Notify Edits": the answer before an edit (0, "RFSE" or "AFTR"); after one, 0 or an error.
LMErr EditGroupNotifyEdits(LMArtHandle group, const LMPluginGroupEvent& event, bool moveTileWithArt);

// "LM Update": the preview from the settings in the edit group.
LMErr UpdateEditGroup(LMArtHandle group);

}  // namespace lm
