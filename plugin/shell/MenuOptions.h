// The option words and values the plug-in's menu items are added with. Their meaning is the
// host's (placement, kind, shortcut keys); the plug-in passes them on unchanged.
#pragma once

#include <cstdint>

namespace lm::menuoptions {

inline constexpr uint32_t kSwatchesItem = 0xC5000001;
inline constexpr uint32_t kNewSwatchShortcut = 0xF1000000;
inline constexpr uint32_t kSwatchLibrariesItem = 0xC4000001;
inline constexpr uint32_t kSwatchLibrariesSubmenu = 1;
inline constexpr uint32_t kColorThemesItem = 1;
inline constexpr uint32_t kPatternOptionsItem = 0xD7000001;
inline constexpr uint32_t kPatternMenuItem = 0x7B000002;
inline constexpr uint32_t kPatternSubmenu = 0;
inline constexpr uint32_t kMakePatternItem = 1;
inline constexpr uint32_t kSeparator = 4;
inline constexpr uint32_t kEditPatternItem = 1;
inline constexpr uint32_t kTileEdgeColorItem = 2;
// What the host's automatic updating of Edit Pattern is given.
inline constexpr int32_t kEditPatternUpdateAction = 8;
inline constexpr int32_t kEditPatternUpdateCriteria = 0x300;

}  // namespace lm::menuoptions
