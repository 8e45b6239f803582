#pragma once
// Reading a whole stream into memory, as every swatch reader does first.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "formats/CorvaneSwatchbookStream.h"

namespace lm {

// The bytes of a whole stream. The buffer is never zero-filled: a file is
// read straight into it once.
class StreamBytes {
public:
    const uint8_t* data() const { return bytes_.get(); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const uint8_t* begin() const { return data(); }
    const uint8_t* end() const { return data() + size_; }

private:
    friend bool ReadWholeStream(CorvaneSwatchbookStream& stream, StreamBytes& out);
    std::unique_ptr<uint8_t[]> bytes_;
    size_t size_ = 0;
};

// Reads `stream` to its end: in one read into a buffer of the reported size
// when the stream knows it, otherwise in reads of at least 64 KiB; false when
// it is not open.
bool ReadWholeStream(CorvaneSwatchbookStream& stream, StreamBytes& out);

}  // namespace lm
