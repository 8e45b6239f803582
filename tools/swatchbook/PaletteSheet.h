#pragma once
// A picture of a book as a sheet of tiles, the way a swatch fan shows it:
// the title, then each group under its name, each colour as a tile with its
// name below and a corner mark for global and spot colours.

#include <string>

#include "formats/CorvaneSwatchbook.h"

namespace swatchbook {

struct SheetLayout {
    int columns = 0;  // 0: the book's colours per page, else 8
    int size = 64;  // tile edge in pixels
    std::string title;  // shown when the book has none
};

std::string PaletteSheetSvg(lm::CorvaneSwatchbook& book, const SheetLayout& layout);

}  // namespace swatchbook
