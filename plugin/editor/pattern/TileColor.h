// The colour a tile's edge is drawn in: nine presets, and setting it for one
// pattern edit (or pattern) and, optionally, as the default of the next ones.
#pragma once

#include "lmsdk/LMArtSuite.h"

#include <array>
#include <cstdint>
#include <optional>

namespace lm {

using TileColor = std::array<uint16_t, 3>;

inline constexpr int kTileColorPresets = 9;
inline constexpr int kCustomTileColor = 9;
// The preset of a fresh edit.
inline constexpr int kDefaultTileColorPreset = 3;

TileColor TileColorPreset(int index);
// The preset equal to the colour, component by component.
std::optional<int> TileColorPresetOf(const TileColor& color);

// Writes the colour to the art's dictionary (an edit group, or a pattern's art) as one
// undoable step and, with `useAsDefault`, to the preferences new edits start from.
LMErr SetTileEdgeColor(const TileColor& color, LMArtHandle art, bool useAsDefault);

}  // namespace lm
