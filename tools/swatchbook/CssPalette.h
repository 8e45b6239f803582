#pragma once
// A book as CSS custom properties, one per colour.

#include <string>

#include "formats/CorvaneSwatchbook.h"

namespace swatchbook {

std::string WriteCssPalette(lm::CorvaneSwatchbook& book);

}  // namespace swatchbook
