#pragma once
// Reading a whole stream into memory, as every swatch reader does first.

#include <cstdint>
#include <vector>

#include "formats/CorvaneSwatchbookStream.h"

namespace lm {

// Reads `stream` to its end in reads of at least 64 KiB; false when it is
// not open.
bool ReadWholeStream(CorvaneSwatchbookStream& stream, std::vector<uint8_t>& out);

}  // namespace lm
