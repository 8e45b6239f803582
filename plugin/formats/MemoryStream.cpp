/*
 * Reads copy bytes out from a cursor over the held data and writes append to it; each call returns
 * 0 in the other mode.
 */
#include "formats/MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace lm {

size_t MemoryStream::Read(void* buffer, size_t size)
{
    if (!reading_) return 0;
    // Clamped to what is left, so a read at the end copies nothing and returns 0.
    const size_t n = std::min(size, data_.size() - pos_);
    if (n) std::memcpy(buffer, data_.data() + pos_, n);
    pos_ += n;
    return n;
}

std::optional<size_t> MemoryStream::RemainingSize() const
{
    if (!reading_) return std::nullopt;
    return data_.size() - pos_;
}

size_t MemoryStream::Write(const void* buffer, size_t size)
{
    if (reading_) return 0;
    data_.append(static_cast<const char*>(buffer), size);
    return size;
}

}  // namespace lm
