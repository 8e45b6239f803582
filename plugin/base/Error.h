// A failing host code raised by the typed host wrappers; command code catches
// it and reports or returns the code. Nothing throws out of the entry point.
#pragma once

#include "lmsdk/LMTypes.h"

#include <cstdio>
#include <exception>

namespace lm {

class Error : public std::exception {
public:
    explicit Error(LMErr code) : code_(code)
    {
        // Four printable characters read as the code's name; anything else as a number.
        const auto u = static_cast<uint32_t>(code);
        const char c[4] = {char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
        bool printable = true;
        for (char ch : c) printable = printable && ch >= 0x20 && ch < 0x7f;
        if (printable) std::snprintf(text_, sizeof text_, "host error '%c%c%c%c'", c[0], c[1], c[2], c[3]);
        else std::snprintf(text_, sizeof text_, "host error %d", int(code));
    }
    LMErr code() const noexcept { return code_; }
    const char* what() const noexcept override { return text_; }

private:
    LMErr code_;
    char text_[32];
};

// Raises a failing code; passes success through.
inline void Check(LMErr code)
{
    if (code != 0) throw Error(code);
}

}  // namespace lm
