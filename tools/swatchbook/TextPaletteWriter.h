#pragma once
// Writes a book as a plain-text palette.

#include <string>

#include "formats/CorvaneSwatchbook.h"

namespace swatchbook {

// The palette's name is the book's title or, for a book whose colours all
// sit in one named group (as an exchange file made from a palette keeps
// them), that group's name. Colours in other models than RGB are shown
// approximately in sRGB.
std::string WriteTextPalette(lm::CorvaneSwatchbook& book);

}  // namespace swatchbook
