// The colour picker and colour harmony suites: the host's colour dialogs as plug-ins see
// them, and the group and colour the harmony works from.
#pragma once

#include "kernel/Host.h"
#include "lmsdk/LMColor.h"
#include "ui/WindowService.h"

#include <optional>

namespace lumarch::colors {

struct HarmonyState {
    LMSwatchGroupHandle group = nullptr;
    std::optional<LMColor> color;
};
const HarmonyState& harmonyState();

// Registers "LM Color Picker Suite" and "LM Color Harmony Suite"; their dialogs run modally
// through `windows`, which must outlive the host's use of the suites.
void registerColorDialogServices(host::Host& host, ui::WindowService& windows);

}  // namespace lumarch::colors
