#pragma once
// Swatchbook XML files (root element "CorvaneSwatchbook").

#include <cstdint>

#include "formats/CorvaneSwatchbook.h"
#include "formats/CorvaneSwatchbookStream.h"

namespace lm {

namespace XmlResult {
constexpr int32_t Ok = 0, StreamFailed = 1, ParseError = 2;
}

namespace XmlOption {
constexpr int32_t KeepLocalisationKeys = 1 << 0;
constexpr int32_t KeepSpacers = 1 << 4;
}  // namespace XmlOption

// Bytes handed to the parser at a time.
constexpr size_t kXmlChunkSize = 256000;

int32_t ReadSwatchbookXML(CorvaneSwatchbook& book, CorvaneSwatchbookStream& stream, int32_t options);

}  // namespace lm
