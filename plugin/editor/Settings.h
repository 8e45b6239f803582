// Settings the plug-in keeps in the host: how book spot colours convert, and what a dialog
// remembers in the front document.
#pragma once

#include "lmsdk/LMTypes.h"

namespace swatches {

// 1: book spot colours use their Lab values; 0: the makers' CMYK values. The host's answer.
LMErr SetSpotColorMode(int32_t mode);

// Remembers in the front document the colour mode a dialog was left in.
void StoreChosenColorMode(const char* key, int32_t mode);

}  // namespace swatches
