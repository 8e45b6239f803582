#pragma once
// A stream over bytes in memory: reads a copy of given bytes, or collects
// what is written.

#include <cstdint>
#include <span>
#include <string>

#include "formats/CorvaneSwatchbookStream.h"

namespace lm {

class MemoryStream : public CorvaneSwatchbookStream {
public:
    // A stream for writing.
    MemoryStream() = default;
    // A stream that reads `data`.
    explicit MemoryStream(std::string data) : data_(std::move(data)), reading_(true) {}
    explicit MemoryStream(std::span<const uint8_t> data)
        : data_(reinterpret_cast<const char*>(data.data()), data.size()), reading_(true)
    {}

    bool IsOpen() const override { return true; }
    bool IsReading() const override { return reading_; }
    size_t Read(void* buffer, size_t size) override;
    size_t Write(const void* buffer, size_t size) override;
    std::optional<size_t> RemainingSize() const override;

    const std::string& Data() const { return data_; }

private:
    std::string data_;
    size_t pos_ = 0;
    bool reading_ = false;
};

}  // namespace lm
