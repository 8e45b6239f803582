// Swatchbook XML files, read into a memory book and a reference book.
#include "formats/MemoryBook.h"
#include "formats/MemoryStream.h"
#include "formats/ReferenceBook.h"
#include "formats/SwatchbookXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> bytes(data, size);
    lm::MemoryBook book;
    lm::MemoryStream in(bytes);
    lm::ReadSwatchbookXML(book, in, lm::XmlOption::KeepSpacers);
    lm::ReferenceBook reference;
    lm::MemoryStream again(bytes);
    lm::ReadSwatchbookXML(reference, again, 0);
    if (reference.CountColors() > 0) reference.FindColor(reference.GetColorName(0, true));
    return 0;
}
