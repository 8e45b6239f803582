#pragma once
// Chooses a reader for a file, fills a book with it and explains failures in
// words.

#include <optional>
#include <string>

#include "formats/CorvaneSwatchbook.h"

namespace swatchbook {

enum class Reader { Exchange, ColorBook, Xml, TextPalette };

// "exchange", "colorbook", "xml" or "gpl".
const char* ReaderName(Reader reader);
// Parses a reader name; false for anything else.
bool ParseReader(const std::string& text, Reader& reader);

// "cannot open PATH: REASON" when the file cannot be read, else empty.
std::string CannotOpen(const std::string& path);
// The reader a file's content calls for; none when no reader recognises it.
std::optional<Reader> DetectReader(const std::string& path);
// "PATH is not a swatch file this tool reads (...)".
std::string NotASwatchFile(const std::string& path);

// Runs `reader` over the file and returns the reader's result code; `line`
// receives the line a plain-text palette failed on.
int ReadFile(Reader reader, const std::string& path, lm::CorvaneSwatchbook& book, int options, int* line = nullptr);
// What a nonzero result code of `reader` means, as a phrase.
std::string ResultMessage(Reader reader, int result, int line);

// Everything the commands that read a book do first: checks the file can be
// opened, picks the reader (or uses `forced`) and reads. On failure returns
// false with the sentence in `error` and the reader's code in `result` (-1
// when no reader ran).
struct Loaded {
    Reader reader = Reader::Xml;
    int result = -1;
    std::string error;
};
bool LoadBook(const std::string& path, std::optional<Reader> forced, int options, lm::CorvaneSwatchbook& book,
              Loaded& loaded);

}  // namespace swatchbook
