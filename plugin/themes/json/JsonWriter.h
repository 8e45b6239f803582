#pragma once

#include "themes/json/JsonValue.h"

#include <iosfwd>
#include <string>

namespace jorvi::serialize {

// Writes a value as indented JSON text. Numbers keep six significant digits
// (printf's "%g"); a number that is not finite is written as null, since JSON
// has no spelling for it. Strings escape only the quote, the backslash and
// control characters; other bytes go out as they stand.
void writeJson(std::ostream& out, const JsonValue& value);
std::string toJsonText(const JsonValue& value);

}  // namespace jorvi::serialize
