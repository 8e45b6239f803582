#pragma once
// A stream over a file on disk, opened for reading or for writing.

#include <cstdio>
#include <string>

#include "formats/CorvaneSwatchbookStream.h"

namespace lm {

class FileStream : public CorvaneSwatchbookStream {
public:
    enum class Mode { Read, Write };
    FileStream(const std::string& path, Mode mode);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    bool IsOpen() const override { return file_ != nullptr; }
    bool IsReading() const override { return mode_ == Mode::Read; }
    size_t Read(void* buffer, size_t size) override;
    size_t Write(const void* buffer, size_t size) override;
    // Known for regular files only.
    std::optional<size_t> RemainingSize() const override;
    // Flushes written data to the file; false when that failed.
    bool Close();

private:
    std::FILE* file_ = nullptr;
    Mode mode_;
};

}  // namespace lm
