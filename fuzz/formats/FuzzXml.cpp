// Swatchbook XML files, read into a memory book directly and through a book
// of another class (which must give the same result and contents), and into
// a reference book.
#include <cstdlib>

#include "ForwardingBook.h"
#include "formats/MemoryBook.h"
#include "formats/MemoryStream.h"
#include "formats/ReferenceBook.h"
#include "formats/SwatchbookXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> bytes(data, size);
    lm::MemoryBook book;
    lm::MemoryStream in(bytes);
    const int32_t direct = lm::ReadSwatchbookXML(book, in, lm::XmlOption::KeepSpacers);
    fixture::ForwardingBook generic;
    lm::MemoryStream through(bytes);
    if (lm::ReadSwatchbookXML(generic, through, lm::XmlOption::KeepSpacers) != direct ||
        fixture::Describe(book) != fixture::Describe(generic.inner))
        std::abort();
    lm::ReferenceBook reference;
    lm::MemoryStream again(bytes);
    lm::ReadSwatchbookXML(reference, again, 0);
    if (reference.CountColors() > 0) reference.FindColor(reference.GetColorName(0, true));
    return 0;
}
