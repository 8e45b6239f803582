// Exchange files and colour books read into a memory book directly and
// through a book of another class must give the same result and contents.
#include <cstdlib>

#include "ForwardingBook.h"
#include "formats/ColorBook.h"
#include "formats/MemoryStream.h"
#include "formats/SwatchExchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> bytes(data, size);
    const int32_t options = size ? data[size - 1] & 0x1F : 0;
    for (int kind = 0; kind < 2; ++kind) {
        lm::MemoryBook direct;
        fixture::ForwardingBook generic;
        lm::MemoryStream a(bytes), b(bytes);
        const int32_t r1 =
            kind ? lm::ReadColorBook(direct, a, options) : lm::ReadSwatchExchange(direct, a, options & 1);
        const int32_t r2 =
            kind ? lm::ReadColorBook(generic, b, options) : lm::ReadSwatchExchange(generic, b, options & 1);
        if (r1 != r2 || fixture::Describe(direct) != fixture::Describe(generic.inner)) std::abort();
    }
    return 0;
}
