#pragma once
// Chooses a reader for a file and fills a book with it.

#include <string>

#include "formats/MemoryBook.h"

namespace swatchbook {

enum class Reader { Exchange, ColorBook, Xml, TextPalette };

const char* ReaderName(Reader reader);
// Parses "exchange", "colorbook" or "xml"; false for anything else.
bool ParseReader(const std::string& text, Reader& reader);
// The reader a file's first bytes call for: exchange, colour book, text
// palette (only when `allowPalette`), otherwise XML.
Reader DetectReader(const std::string& path, bool allowPalette);
// Runs `reader` over the file; returns the reader's result code.
int ReadFile(Reader reader, const std::string& path, lm::CorvaneSwatchbook& book, int options);

}  // namespace swatchbook
