#pragma once
// The component text of an XML swatch: numbers separated by spaces.

#include <cstdint>
#include <string_view>

namespace lm {

// Parses up to `count` numbers of value format `valueFormat` from `text` into
// `out` (native storage of that value format); missing numbers are 0.
void ParseXmlValues(std::string_view text, int32_t valueFormat, int32_t count, void* out);

}  // namespace lm
