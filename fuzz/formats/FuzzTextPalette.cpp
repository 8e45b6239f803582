// Plain-text palettes, read into a memory book with and without grouping.
#include "formats/MemoryBook.h"
#include "formats/MemoryStream.h"
#include "formats/TextPalette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> bytes(data, size);
    lm::MemoryStream probe(bytes);
    lm::IsTextPaletteFile(probe);
    const int32_t options = size ? data[size - 1] & lm::TextPaletteOption::GroupUnderName : 0;
    lm::MemoryBook book;
    lm::MemoryStream in(bytes);
    int32_t line = 0;
    lm::ReadTextPalette(book, in, options, &line);
    return 0;
}
