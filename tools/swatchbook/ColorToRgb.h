#pragma once
// Approximate display colour of a book colour, for palette formats that only
// know RGB.

#include <cstdint>

#include "formats/CorvaneSwatchbook.h"

namespace swatchbook {

// False when the colour has no values in a model we can show.
bool ColorToRgb8(const lm::CorvaneSwatchbook& book, int32_t color, uint8_t rgb[3]);

}  // namespace swatchbook
