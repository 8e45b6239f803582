#pragma once
// JSON views of books and lookups, as the tool prints them.

#include <string>

#include "formats/MemoryBook.h"
#include "formats/ReferenceBook.h"

namespace swatchbook {

// Everything `dump` shows of a book read by `reader` with result `result`.
std::string BookToJson(lm::MemoryBook& book, const char* reader, int result);
std::string LookupToJson(bool found, const lm::ColorDescription& description);

}  // namespace swatchbook
