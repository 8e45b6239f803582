// The script message that opens a swatch dialog, so scripts can drive the dialogs before
// the panels that open them exist, and draw a dialog as it first shows.
#pragma once

#include "lmsdk/LMTypes.h"

#include <string>

namespace lm {

inline constexpr char kSwatchDialogMessage[] = "Swatch Dialog";

// `params` is the message's JSON record; `result` receives a JSON record for the caller.
LMErr RunSwatchDialogMessage(const char* params, std::string& result);

}  // namespace lm
