/*
 * Declares the commands the tool runs; each reports through Report and returns an Exit value as
 * the process status.
 */
#pragma once
// The tool's commands; each returns the process exit status.

#include <optional>
#include <string>

#include "PaletteSheet.h"
#include "Report.h"

namespace swatchbook {

int Detect(const Report& report, const std::string& path);
int Dump(const Report& report, const std::string& path, const std::string& as, int options);
int Convert(const Report& report, const std::string& in, const std::string& out, const std::string& to);
int Lookup(const Report& report, const std::string& path, const std::string& name, std::optional<long long> bookId);
// Takes a SheetLayout, which is why PaletteSheet.h is included here.
int Show(const Report& report, const std::string& path, const std::string& out, const SheetLayout& layout);
int Nearest(const Report& report, const std::string& path, const std::string& color, int count);
int Formats(const Report& report);

}  // namespace swatchbook
