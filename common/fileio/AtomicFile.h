#pragma once
// Writing a file so that it is either complete or untouched: the bytes go to a
// temporary file in the target's folder, which is synced and renamed into place
// only when everything was written.

#include <cstddef>
#include <string>

namespace lm::fileio {

class AtomicFile {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // An uncommitted file is removed, so a failed or abandoned write leaves nothing behind.
    ~AtomicFile();

    // Creates the temporary file beside `path`; false with error() set on failure.
    bool open(const std::string& path);
    // Appends bytes; false with error() set on failure (later writes then fail too).
    bool write(const void* data, std::size_t size);
    bool write(const std::string& bytes) { return write(bytes.data(), bytes.size()); }
    // Syncs, closes and renames over the target; false with error() set, target untouched.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void abandon();

    bool isOpen() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }
    const std::string& temporaryPath() const { return temp_; }

private:
    bool fail(const std::string& what, int code);

    int fd_ = -1;
    bool failed_ = false;
    std::string path_;
    std::string temp_;
    std::string error_;
};

// Writes `bytes` to `path` through an AtomicFile; on failure `path` is
// unchanged and `error` holds a sentence naming the file and the reason.
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace lm::fileio
