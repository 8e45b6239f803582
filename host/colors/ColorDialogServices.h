// The colour picker and colour harmony suites: the host's colour dialogs as plug-ins see
// them, and the group and colour the harmony works from.
#pragma once

#include "colors/HarmonyPanel.h"
#include "kernel/Host.h"
#include "ui/WindowService.h"

namespace lumarch::colors {

// What the colour harmony works from now.
const HarmonySource& harmonySource();

// Registers "LM Color Picker Suite" and "LM Color Harmony Suite" and the Color Harmony
// panel; their dialogs run modally through `windows`, which must outlive the host's use of
// the suites.
void registerColorDialogServices(host::Host& host, ui::WindowService& windows);

}  // namespace lumarch::colors
