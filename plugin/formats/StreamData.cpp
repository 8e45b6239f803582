#include "formats/StreamData.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace lm {

bool ReadWholeStream(CorvaneSwatchbookStream& stream, StreamBytes& out)
{
    out.bytes_.reset();
    out.size_ = 0;
    if (!stream.IsOpen()) return false;
    constexpr size_t kStep = 64 * 1024;
    // A known size gets one spare byte, so the read after the data can
    // report the end without the buffer growing.
    const std::optional<size_t> left = stream.RemainingSize();
    bool sized = left && *left < SIZE_MAX / 4;
    size_t capacity = sized ? *left + 1 : kStep;
    auto buffer = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    size_t used = 0;
    for (;;) {
        // Unsized, each read fills all the room the buffer has, and the room
        // doubles, so a large stream takes few reads and few reallocations.
        if (capacity - used < (sized ? 1 : kStep)) {
            const size_t grown = capacity * 2 > used + kStep ? capacity * 2 : used + kStep;
            auto bigger = std::make_unique_for_overwrite<uint8_t[]>(grown);
            if (used) std::memcpy(bigger.get(), buffer.get(), used);
            buffer = std::move(bigger);
            capacity = grown;
            sized = false;
        }
        const size_t room = capacity - used;
        const size_t n = stream.Read(buffer.get() + used, room);
        if (n == 0) break;
        used += n > room ? room : n;
    }
    out.bytes_ = std::move(buffer);
    out.size_ = used;
    return true;
}

}  // namespace lm
