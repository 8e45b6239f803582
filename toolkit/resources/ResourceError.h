// The error every resource reader throws: which file, which line, and why.
#pragma once

#include "toolkit/Export.h"
#include <stdexcept>
#include <string>

namespace tk {

class TK_API ResourceError : public std::runtime_error {
public:
    ResourceError(std::string file, int line, std::string reason)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason),
          file_(std::move(file)),
          line_(line),
          reason_(std::move(reason))
    {}
    const std::string& file() const { return file_; }
    int line() const { return line_; }  // 0 when the whole file is at fault
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    int line_;
    std::string reason_;
};

// Whole file as text; throws ResourceError when it cannot be read.
TK_API std::string readResourceFile(const std::string& path);

}  // namespace tk
