// The swatch control of the fill and stroke buttons: the paint drawn with the swatch
// skin's two outlines, a question mark when the selection's paint differs.
#pragma once

#include "lmsdk/LMColor.h"
#include "toolkit/Drawbot.h"

#include <optional>
#include <string>

namespace lm::controlpanel {

// A screen colour for a paint; none for none, gradients and patterns.
std::optional<tk::Color> ScreenColor(const LMColor& color);

struct SwatchLook {
    LMColor color{};
    bool mixed = false;
    bool stroke = false;  // a stroke shows as a thick square ring
};

// What the swatch shows in words, for the tree and assistive reading: "None", "Mixed",
// "Gray 40%", "RGB 255 0 0", "CMYK 0 100 100 0", a custom colour's name, "Gradient", "Pattern".
std::string SwatchLabel(const SwatchLook& look);

void DrawSwatch(tk::Drawbot& d, const tk::Rect& r, const SwatchLook& look);

}  // namespace lm::controlpanel
