/*
 * Writes a file so that readers see either its old content or the complete new one. open makes a
 * hidden temporary beside the target, write appends to it, and commit syncs, closes and renames it
 * over the target. abandon, which the destructor also calls, removes an unfinished temporary.
 * After any failure, failed_ makes later write and commit calls fail. writeFileAtomically chains
 * the three steps and returns the error text.
 */
#include "fileio/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lm::fileio {

AtomicFile::~AtomicFile() { abandon(); }

// Returns false so callers can return its result directly.
bool AtomicFile::fail(const std::string& what, int code)
{
    failed_ = true;
    error_ = what + ": " + std::strerror(code);
    return false;
}

bool AtomicFile::open(const std::string& path)
{
    // Reopening drops any earlier temporary first.
    abandon();
    path_ = path;
    failed_ = false;
    error_.clear();
    // Hidden and unique in the target's own folder: folder listings skip it and
    // the rename never crosses file systems.
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // For "/data/prefs.json", the template is "/data/.prefs.json.tmpXXXXXX"; a path without a
    // slash puts the temporary in the current directory.
    std::string pattern = folder + "." + base + ".tmpXXXXXX";
    // mkstemp rewrites the X's in place, so it needs a writable, terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) return fail("cannot write " + path, errno);
    temp_ = name.data();
    return true;
}

bool AtomicFile::write(const void* data, std::size_t size)
{
    if (fd_ < 0 || failed_) {
        if (error_.empty()) error_ = "cannot write " + path_ + ": the file is not open";
        failed_ = true;
        return false;
    }
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, p, size);
        // Interrupted calls are retried, and partial writes continue from where they stopped.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("cannot write " + path_, errno);
        // A write of zero bytes counts as EIO, so the loop cannot spin.
        if (n == 0) return fail("cannot write " + path_, EIO);
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

bool AtomicFile::commit()
{
    if (fd_ < 0 || failed_) {
        if (error_.empty()) error_ = "cannot write " + path_ + ": the file is not open";
        abandon();
        return false;
    }
    bool ok = true;
    // Syncs before the rename, so the new name never points at data that is not yet on disk.
    if (::fsync(fd_) != 0) ok = fail("cannot write " + path_, errno);
    const int fd = fd_;
    // Cleared before close, so abandon never closes the descriptor a second time.
    fd_ = -1;
    if (::close(fd) != 0 && ok) ok = fail("cannot write " + path_, errno);
    if (ok) {
        // mkstemp makes the file private; give it the permissions a new file would have.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(temp_.c_str(), 0666 & ~mask);
        if (std::rename(temp_.c_str(), path_.c_str()) != 0) ok = fail("cannot write " + path_, errno);
    }
    // On failure the temporary is removed and the target keeps its old content.
    if (!ok) {
        ::unlink(temp_.c_str());
    }
    temp_.clear();
    return ok;
}

void AtomicFile::abandon()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& error)
{
    AtomicFile file;
    // Stops at the first failed step; the destructor then removes the temporary.
    if (file.open(path) && file.write(bytes) && file.commit()) return true;
    error = file.error();
    return false;
}

}  // namespace lm::fileio
