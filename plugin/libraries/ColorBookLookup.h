#pragma once
// Looking a colour up in a library's colour book, or in the legacy XML book
// beside it (the library's path with "l" appended). Each book is read once
// per library entry, on its first lookup.

#include <string>

#include "lmsdk/LMSwatchLibrariesSuite.h"

namespace lm {

class CLMLibrary;

// True when the colour exists in the entry's colour book as a spot colour;
// fills `out` when given. bookId kLMAnyColorBook matches any book.
bool FindInColorBook(CLMLibrary& entry, const std::string& name, int32_t bookId, LMColorBookColor* out);
bool FindInLegacyColorBook(CLMLibrary& entry, const std::string& name, LMColorBookColor* out);

}  // namespace lm
