#include "formats/StreamData.h"

namespace lm {

bool ReadWholeStream(CorvaneSwatchbookStream& stream, std::vector<uint8_t>& out) {
    out.clear();
    if (!stream.IsOpen()) return false;
    constexpr size_t kStep = 64 * 1024;
    // Each read fills all the room the buffer has, and the room doubles, so
    // a large stream takes few reads and few reallocations.
    size_t used = 0;
    for (;;) {
        if (out.size() - used < kStep) out.resize(out.size() < kStep ? kStep : out.size() * 2);
        const size_t room = out.size() - used;
        const size_t n = stream.Read(out.data() + used, room);
        if (n == 0) break;
        used += n > room ? room : n;
    }
    out.resize(used);
    return true;
}

}  // namespace lm
