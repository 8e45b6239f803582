// Library files made byte by byte: exchange files and colour books.
#pragma once

#include "FixtureBytes.h"

namespace libtest {

using fixture::Bytes;

// A colour book of Lab colours (byte values L, a, b) with prefix "PX " and postfix " C".
inline Bytes LabBook(uint16_t bookId, const std::vector<std::pair<std::u16string, std::vector<uint8_t>>>& colors)
{
    Bytes b;
    b.Ascii("8BCB").U16(1).U16(bookId);
    b.Append(fixture::BookString(u"Book")).Append(fixture::BookString(u"PX ")).Append(fixture::BookString(u" C"));
    b.Append(fixture::BookString(u"Desc"));
    b.U16(uint16_t(colors.size())).U16(7).U16(4).U16(7);
    for (const auto& [name, bytes] : colors) {
        b.Append(fixture::BookString(name)).Ascii(std::string(6, '\0'));
        for (uint8_t v : bytes) b.U8(v);
    }
    return b;
}

// An exchange file of the colours most tests need: gray, Lab spot, CMYK global, a tint in a group.
inline Bytes SampleExchange()
{
    using namespace fixture;
    return ExFile({ExColor(u"Paper", "Gray", {0.8f}, 2), ExColor(u"Ink", "LAB ", {0.5f, 20, -30}, 1),
                   ExColor(u"Sea", "CMYK", {0.5f, 0, 0, 0.25f}, 0), ExGroupStart(u"Warm"),
                   ExColor(u"Red", "RGB ", {1, 0, 0}, 2), ExTinted(0.25f, u"Rose", "RGB ", {1, 0.5f, 0.5f}, 0),
                   ExGroupEnd()});
}

}  // namespace libtest
