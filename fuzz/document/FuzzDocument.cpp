// Host documents: reading a .lm file's text, and writing back what was read. A document the
// reader accepts keeps the model's rules, and what the writer makes reads back unchanged.
#include "doc/LmFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lumarch::doc;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto doc = readDocumentText(text, "input", error);
    if (!doc) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!doc->s.checkInvariants()) std::abort();
    const std::string saved = documentText(*doc);
    auto again = readDocumentText(saved, "saved", error);
    if (!again || documentText(*again) != saved) std::abort();
    return 0;
}
