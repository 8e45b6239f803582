// The toolkit is a shared library used by modules built with hidden visibility:
// its classes keep one identity across them.
#pragma once

#define TK_API __attribute__((visibility("default")))
