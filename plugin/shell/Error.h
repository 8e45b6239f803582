// A failing host code raised by the typed host wrappers; command code catches
// it and reports or returns the code. Nothing throws out of the entry point.
#pragma once

#include "lmsdk/LMTypes.h"

#include <exception>

namespace lm {

class Error : public std::exception {
public:
    explicit Error(LMErr code) : code_(code) {}
    LMErr code() const noexcept { return code_; }
    const char* what() const noexcept override { return "host error"; }

private:
    LMErr code_;
};

// Raises a failing code; passes success through.
inline void Check(LMErr code)
{
    if (code != 0) throw Error(code);
}

}  // namespace lm
