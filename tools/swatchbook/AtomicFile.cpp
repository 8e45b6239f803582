/*
 * Writes the bytes to a uniquely named temporary file beside the target, flushes it to disk, gives
 * it permissions from the umask and renames it over the target. On any failure it removes the
 * temporary file and fills in the error message.
 */
#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace swatchbook {

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
    // mkstemp replaces the trailing XXXXXX in place, so it needs a writable, null-terminated copy
    // of the pattern.
    std::string pattern = path + ".tmpXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        error = "cannot create a temporary file beside " + path + ": " + std::strerror(errno);
        return false;
    }
    const std::string temp(name.data());
    size_t done = 0;
    bool ok = true;
    // write may store fewer bytes than asked, so the loop resumes from done, and it retries a
    // write that a signal interrupted.
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += size_t(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    const int savedErrno = errno;
    if (::close(fd) != 0) ok = false;
    // mkstemp makes the file private; give it the usual permissions.
    if (ok) {
        // The umask can only be read by setting it, so it is set to 0 and restored at once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(temp.c_str(), 0666 & ~mask);
    }
    // The rename is the only step that changes the target; it is reached only after all the
    // earlier steps succeeded.
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        error = "cannot write " + path + ": " + std::strerror(errno ? errno : savedErrno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace swatchbook
