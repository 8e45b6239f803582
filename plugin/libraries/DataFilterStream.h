#pragma once
// A swatch stream over the host's data filter on a file.

#include <string>

#include "formats/CorvaneSwatchbookStream.h"
#include "lmsdk/LMDataFilterSuite.h"

namespace lm {

class DataFilterStream : public CorvaneSwatchbookStream {
public:
    enum class Direction { Read, Write };
    DataFilterStream(const std::string& path, Direction direction, int32_t creator = 0, int32_t type = 0);
    // An uncommitted write leaves the target file as it was.
    ~DataFilterStream() override;
    DataFilterStream(const DataFilterStream&) = delete;
    DataFilterStream& operator=(const DataFilterStream&) = delete;

    bool IsOpen() const override { return linked_; }
    bool IsReading() const override { return direction_ == Direction::Read; }
    size_t Read(void* buffer, size_t size) override;
    size_t Write(const void* buffer, size_t size) override;
    // Puts what was written in place of the target file; false when that failed.
    bool Commit();

private:
    Direction direction_;
    LMDataFilterRef filter_ = nullptr;
    bool linked_ = false;
};

}  // namespace lm
