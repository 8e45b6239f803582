/*
 * Wraps a stdio file opened in binary read or write mode. Read and Write return 0 after a failed
 * open or in the wrong mode, and the destructor closes through Close.
 */
#include "formats/FileStream.h"

#include <sys/stat.h>

namespace lm {

FileStream::FileStream(const std::string& path, Mode mode)
    : file_(std::fopen(path.c_str(), mode == Mode::Read ? "rb" : "wb")), mode_(mode)
{}

FileStream::~FileStream() { Close(); }

size_t FileStream::Read(void* buffer, size_t size)
{
    if (!file_ || mode_ != Mode::Read) return 0;
    return std::fread(buffer, 1, size, file_);
}

size_t FileStream::Write(const void* buffer, size_t size)
{
    if (!file_ || mode_ != Mode::Write) return 0;
    return std::fwrite(buffer, 1, size, file_);
}

std::optional<size_t> FileStream::RemainingSize() const
{
    if (!file_ || mode_ != Mode::Read) return std::nullopt;
    struct stat info {};
    // Pipes and other non-regular files report no size.
    if (fstat(fileno(file_), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const long at = std::ftell(file_);
    if (at < 0 || at > info.st_size) return std::nullopt;
    // For a 1000-byte file read up to offset 240, this gives 760.
    return size_t(info.st_size - at);
}

bool FileStream::Close()
{
    if (!file_) return true;
    const bool ok = std::fclose(file_) == 0;
    // Nulling the handle makes a second Close, including the destructor's, return true without
    // closing again.
    file_ = nullptr;
    return ok;
}

}  // namespace lm
