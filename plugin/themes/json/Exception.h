#pragma once

#include <exception>

namespace jorvi {

// Common base of the library's exceptions, so that callers can catch one type
// around each unit of work. Each subclass supplies its fixed what() text.
class Exception : public std::exception {};

}  // namespace jorvi
