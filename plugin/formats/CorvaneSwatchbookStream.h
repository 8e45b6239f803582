#pragma once
// The byte stream the swatch readers and writer work on.

#include <cstddef>
#include <optional>

namespace lm {

class CorvaneSwatchbookStream {
public:
    virtual ~CorvaneSwatchbookStream() = default;
    virtual bool IsOpen() const = 0;
    virtual bool IsReading() const = 0;
    // Bytes read; 0 at the end or on an error.
    virtual size_t Read(void* buffer, size_t size) = 0;
    // Bytes written; 0 on an error.
    virtual size_t Write(const void* buffer, size_t size) = 0;
    // Bytes a reading stream still holds, when it can tell without reading.
    virtual std::optional<size_t> RemainingSize() const { return std::nullopt; }
};

}  // namespace lm
