// The swatch control of the fill and stroke buttons: the paint drawn with the swatch
// skin's two outlines, a question mark when the selection's paint differs.
#pragma once

#include "lmsdk/LMColor.h"
#include "toolkit/Drawbot.h"

#include <optional>

namespace lm::controlpanel {

// A screen colour for a paint; none for none, gradients and patterns.
std::optional<tk::Color> ScreenColor(const LMColor& color);

struct SwatchLook {
    LMColor color{};
    bool mixed = false;
    bool stroke = false;  // a stroke shows as a thick square ring
};

void DrawSwatch(tk::Drawbot& d, const tk::Rect& r, const SwatchLook& look);

}  // namespace lm::controlpanel
