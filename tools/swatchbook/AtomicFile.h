#pragma once
// Writing a file so that it is either complete or untouched.

#include <string>

namespace swatchbook {

// Writes `bytes` to a temporary file beside `path` and renames it into place;
// on failure `path` is unchanged and an error message is returned in `error`.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace swatchbook
