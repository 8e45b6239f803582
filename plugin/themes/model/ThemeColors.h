// Colours of the themes document: each swatch names its mode and gives values 0 to 1.
#pragma once

#include "lmsdk/LMColor.h"
#include "themes/json/JsonValue.h"

#include <functional>
#include <optional>

namespace lm::themes {

// Lab (L 0..100, a and b -128..127) to RGB 0..1; false when it cannot convert.
using LabToRgb = std::function<bool(const double lab[3], double rgb[3])>;

// Hue in degrees, saturation and value 0..1, to RGB 0..1.
void HsvToRgb(double hue, double saturation, double value, double rgb[3]);

// The swatch colour of one swatch object; none when it does not have a known mode
// with enough numeric values in range. Throws jorvi::Exception for a swatch that is
// not an object.
std::optional<LMColor> ThemeSwatchColor(const jorvi::serialize::JsonValue& swatch, const LabToRgb& labToRgb);

}  // namespace lm::themes
