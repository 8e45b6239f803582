// Exchange files: detection, reading, and writing back what was read.
#include "formats/GrayInk.h"
#include "formats/MemoryBook.h"
#include "formats/MemoryStream.h"
#include "formats/SwatchExchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> bytes(data, size);
    lm::MemoryStream probe(bytes);
    // Detection fills in the unsupported count, which is then dropped.
    uint32_t unsupported = 0;
    lm::IsSwatchExchangeFile(probe, &unsupported);
    lm::MemoryBook book;
    lm::MemoryStream in(bytes);
    // The first byte's low bit is the option. Only a read that returned 0 goes on to the
    // gray-to-ink pass and a write into a new memory stream.
    if (lm::ReadSwatchExchange(book, in, size ? data[0] & 1 : 0) == 0) {
        lm::GrayLightnessToInk(book);
        lm::MemoryStream out;
        lm::WriteSwatchExchange(book, out);
    }
    return 0;
}
