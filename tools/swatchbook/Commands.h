#pragma once
// The tool's commands; each returns the process exit status.

#include <optional>
#include <string>

namespace swatchbook {

int Detect(const std::string& path);
int Dump(const std::string& path, const std::string& as, int options);
int Convert(const std::string& in, const std::string& out, const std::string& to);
int Lookup(const std::string& path, const std::string& name, std::optional<long long> bookId);

}  // namespace swatchbook
