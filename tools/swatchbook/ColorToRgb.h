#pragma once
// Approximate display colour of a book colour, for palette formats that only
// know RGB.

#include <cstdint>

#include "formats/CorvaneSwatchbook.h"

namespace swatchbook {

// Gamma-encoded sRGB from 0 to 1. False when the colour has no values in a
// model we can show.
bool ColorToRgb(const lm::CorvaneSwatchbook& book, int32_t color, double rgb[3]);
bool ColorToRgb8(const lm::CorvaneSwatchbook& book, int32_t color, uint8_t rgb[3]);

}  // namespace swatchbook
