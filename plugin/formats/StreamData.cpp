#include "formats/StreamData.h"

namespace lm {

bool ReadWholeStream(CorvaneSwatchbookStream& stream, std::vector<uint8_t>& out) {
    out.clear();
    if (!stream.IsOpen()) return false;
    constexpr size_t kStep = 64 * 1024;
    for (;;) {
        const size_t used = out.size();
        out.resize(used + kStep);
        const size_t n = stream.Read(out.data() + used, kStep);
        out.resize(used + (n > kStep ? kStep : n));
        if (n == 0) break;
    }
    return true;
}

}  // namespace lm
