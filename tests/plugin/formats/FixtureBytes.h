/*
 * Bytes appends big-endian integers, float bit patterns and raw text, with each call returning the
 * same object so fields chain in file order. The free functions lay out exchange-file strings,
 * blocks and headers and colour-book strings on top of it. Names and Values read a MemoryBook back
 * into plain lists that matchers can compare.
 */
#pragma once
// Builds swatch files byte by byte for tests.

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/MemoryBook.h"

namespace fixture {

struct Bytes {
    std::string data;
    Bytes& U8(uint8_t v)
    {
        data.push_back(char(v));
        return *this;
    }
    // High byte first, so U16(0x0102) appends 0x01 then 0x02.
    Bytes& U16(uint16_t v) { return U8(uint8_t(v >> 8)).U8(uint8_t(v)); }
    Bytes& U32(uint32_t v) { return U16(uint16_t(v >> 16)).U16(uint16_t(v)); }
    // Writes the float's bit pattern as a big-endian 32-bit word.
    Bytes& F32(float v) { return U32(std::bit_cast<uint32_t>(v)); }
    Bytes& Ascii(const std::string& s)
    {
        data += s;
        return *this;
    }
    Bytes& Units(const std::u16string& s)
    {
        // Each UTF-16 unit becomes one big-endian word, with no count and no terminator.
        for (char16_t c : s) U16(c);
        return *this;
    }
    Bytes& Append(const Bytes& b)
    {
        data += b.data;
        return *this;
    }
    size_t size() const { return data.size(); }
};

// Exchange-file string: count with terminator, units, zero unit.
inline Bytes ExName(const std::u16string& s)
{
    Bytes b;
    // u"AB" gives count 3, then the words 0x0041, 0x0042 and 0x0000.
    b.U16(uint16_t(s.size() + 1)).Units(s).U16(0);
    return b;
}

inline Bytes ExBlock(uint16_t type, const Bytes& body)
{
    Bytes b;
    // Block header: 16-bit type, then the body length in bytes as a 32-bit word.
    b.U16(type).U32(uint32_t(body.size())).Append(body);
    return b;
}

inline Bytes ExColor(const std::u16string& name, const std::string& model, const std::vector<float>& values,
                     uint16_t colorType)
{
    Bytes body = ExName(name);
    // The model is written as given; every caller here passes four characters such as "RGB ".
    body.Ascii(model);
    for (float v : values) body.F32(v);
    body.U16(colorType);
    return ExBlock(0x0001, body);
}

inline Bytes ExTinted(float tint, const std::u16string& name, const std::string& model,
                      const std::vector<float>& values, uint16_t colorType)
{
    Bytes body;
    body.F32(tint).Append(ExName(name)).Ascii(model);
    for (float v : values) body.F32(v);
    body.U16(colorType);
    return ExBlock(0x0002, body);
}

inline Bytes ExGroupStart(const std::u16string& name) { return ExBlock(0xC001, ExName(name)); }
inline Bytes ExGroupEnd() { return ExBlock(0xC002, Bytes()); }

inline Bytes ExFile(const std::vector<Bytes>& blocks, uint32_t count = UINT32_MAX)
{
    Bytes b;
    // Magic, version 1.0, then the block count. Any count other than UINT32_MAX overrides the real
    // number, so a file can claim blocks it lacks; with no blocks the file is 12 bytes.
    b.Ascii("CSEF").U16(1).U16(0).U32(count == UINT32_MAX ? uint32_t(blocks.size()) : count);
    for (const auto& block : blocks) b.Append(block);
    return b;
}

// Colour-book string: 32-bit count, units, no terminator.
inline Bytes BookString(const std::u16string& s)
{
    Bytes b;
    b.U32(uint32_t(s.size())).Units(s);
    return b;
}

// A book's colour names in book order, group by group, as "group/name".
inline std::vector<std::string> Names(lm::MemoryBook& book)
{
    std::vector<std::string> out;
    int32_t roots = 0;
    // CountGroups is called on each pass; roots is filled but not used here.
    for (int32_t g = 0; g < book.CountGroups(&roots); ++g) {
        book.SelectGroup(g);
        for (int32_t i = 0; i < book.CountGroupColors(); ++i)
            out.push_back(book.GetGroupName().ToUtf8() + "/" + book.GetColorName(i, true).ToUtf8());
    }
    // Leaves group 0 selected, so later per-group calls on the book see the first group.
    book.SelectGroup(0);
    return out;
}

inline std::vector<double> Values(const lm::CorvaneSwatchbook& book, int32_t color, int32_t format)
{
    std::vector<double> v(size_t(book.GetComponentCount(format)));
    // An empty vector on failure makes element matchers fail instead of comparing unset values.
    if (!book.GetColorValuesFloat(color, format, v.data())) return {};
    return v;
}

}  // namespace fixture
