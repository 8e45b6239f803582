// Localisable text "$$$/path=default": this host shows the default text. The rule is the
// toolkit's, so that texts the plug-in passes to the host read as its panels show them.
#pragma once

#include "toolkit/Value.h"

#include <string>
#include <string_view>

namespace lm {

inline std::string Localize(std::string_view key) { return tk::displayText(key); }

}  // namespace lm
