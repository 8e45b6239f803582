#pragma once
// Conversion of colour components between 8-bit, 16-bit and double storage.

#include <cstdint>

namespace lm {

// Converts the components of colour type `colorType` from value format `from`
// to value format `to`. Returns 0 for a colour type without a fixed component
// count; a value format outside 1..3 on either side succeeds without writing.
int32_t ConvertValues(int32_t colorType, int32_t from, const void* source, int32_t to, void* destination);

}  // namespace lm
