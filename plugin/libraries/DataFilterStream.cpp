/*
 * Wraps the host's data-filter suite as a one-way byte stream on a file path. A stream that could
 * not be opened or linked reads and writes zero bytes and refuses to commit, so callers see an
 * empty file rather than an error.
 */
#include "libraries/DataFilterStream.h"

#include "libraries/LibrarySuites.h"

namespace lm {

DataFilterStream::DataFilterStream(const std::string& path, Direction direction, int32_t creator, int32_t type)
    : direction_(direction)
{
    if (!sDataFilter) return;
    if (sDataFilter->NewFileFilter(path.c_str(), direction == Direction::Read ? "read" : "write", uint32_t(creator),
                                   uint32_t(type), &filter_) != 0) {
        filter_ = nullptr;
        return;
    }
    linked_ = sDataFilter->LinkDataFilter(nullptr, filter_) == 0;
}

DataFilterStream::~DataFilterStream()
{
    // Unlinks whenever a filter exists, even when linking failed.
    if (filter_ && sDataFilter) sDataFilter->UnlinkDataFilter(filter_);
}

size_t DataFilterStream::Read(void* buffer, size_t size)
{
    if (!linked_ || direction_ != Direction::Read) return 0;
    size_t count = size;
    // A failed read and the end of data both return 0.
    return sDataFilter->ReadDataFilter(filter_, buffer, &count) == 0 ? count : 0;
}

size_t DataFilterStream::Write(const void* buffer, size_t size)
{
    if (!linked_ || direction_ != Direction::Write) return 0;
    size_t count = size;
    return sDataFilter->WriteDataFilter(filter_, buffer, &count) == 0 ? count : 0;
}

bool DataFilterStream::Commit()
{
    if (!linked_ || direction_ != Direction::Write) return false;
    return sDataFilter->CommitDataFilter(filter_) == 0;
}

}  // namespace lm
