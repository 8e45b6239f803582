#pragma once
// Plain-text palettes (.gpl): a header line, optional "Name:" and "Columns:"
// lines, "#" comments and lines of "R G B name".

#include <string>
#include <string_view>

#include "formats/CorvaneSwatchbook.h"
#include "formats/CorvaneSwatchbookStream.h"

namespace swatchbook {

// The first line every such palette starts with.
extern const std::string_view kTextPaletteHeader;

bool LooksLikeTextPalette(std::string_view head);
// 0 on success, 1 when the stream cannot be read, 2 for a malformed palette.
int ReadTextPalette(lm::CorvaneSwatchbook& book, lm::CorvaneSwatchbookStream& stream);
std::string WriteTextPalette(lm::CorvaneSwatchbook& book);

}  // namespace swatchbook
