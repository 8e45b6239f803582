#pragma once
// Colours as CIE Lab (D50) and the CIEDE2000 difference between two of them,
// both through Little CMS. RGB is sRGB; CMYK is device CMYK, the plain
// complement of RGB with black on top, as the host converts it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/CorvaneSwatchbook.h"

namespace swatchbook {

using Lab = std::array<double, 3>;

double DeltaE2000(const Lab& a, const Lab& b);
Lab RgbToLab(const std::array<double, 3>& rgb);
// Lab of a book colour; Lab and XYZ values are taken as they are, other
// models go through sRGB. None when the colour has no values we can use.
std::optional<Lab> ColorToLab(const lm::CorvaneSwatchbook& book, int32_t color);
// Parses "#RRGGBB", "lab(L a b)" or "cmyk(c m y k)" (percentages); none when
// the text is none of these.
std::optional<Lab> ParseColor(const std::string& text);

}  // namespace swatchbook
