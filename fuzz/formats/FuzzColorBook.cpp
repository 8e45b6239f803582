// Colour books, read into both kinds of book with every option bit.
#include "formats/ColorBook.h"
#include "formats/MemoryBook.h"
#include "formats/MemoryStream.h"
#include "formats/ReferenceBook.h"

// Each reader gets its own stream over the same bytes. The detection call's answer is not used;
// the call only runs the detection code.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> bytes(data, size);
    lm::MemoryStream probe(bytes);
    lm::IsColorBookFile(probe);
    // The low five bits of the last byte pick the options: a last byte of 0x45 gives 0x05, and
    // empty input gives 0.
    const int32_t options = size ? data[size - 1] & 0x1F : 0;
    lm::MemoryBook book;
    lm::MemoryStream in(bytes);
    lm::ReadColorBook(book, in, options);
    lm::ReferenceBook reference;
    lm::MemoryStream again(bytes);
    // Lookup and description run only when the reference read returned 0 and found at least one
    // colour.
    if (lm::ReadColorBook(reference, again, options) == 0 && reference.CountColors() > 0) {
        lm::ColorDescription d;
        reference.DescribeColor(reference.FindColor(reference.GetColorName(0, true)), &d);
    }
    return 0;
}
