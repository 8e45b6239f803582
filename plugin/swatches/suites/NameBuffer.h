// Room for any name the host hands out: it refuses a buffer that is too small rather
// than cut a name short.
#pragma once

#include <cstddef>

namespace lm {

inline constexpr size_t kNameBufferSize = 1024;

}  // namespace lm
