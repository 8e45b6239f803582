// Each reader beside a bare loop over the same bytes, in the same run.
#include <benchmark/benchmark.h>
#include <expat.h>

#include <bit>
#include <string>

#include "formats/ColorBook.h"
#include "formats/MemoryBook.h"
#include "formats/MemoryStream.h"
#include "formats/SwatchExchange.h"
#include "formats/SwatchbookXML.h"

namespace {

// Appends v big-endian, high byte first: 0x1234 gives the bytes 0x12 then 0x34, which Be16 reads
// back as 0x1234.
void U16(std::string& s, uint16_t v)
{
    s.push_back(char(v >> 8));
    s.push_back(char(v));
}
// Writes the high 16-bit half first, so the whole value lands big-endian.
void U32(std::string& s, uint32_t v)
{
    U16(s, uint16_t(v >> 16));
    U16(s, uint16_t(v));
}
// bit_cast keeps the IEEE bit pattern with no numeric conversion, so 0.25f goes out as 0x3E800000
// and the baseline's bit_cast back gives 0.25f exactly.
void F32(std::string& s, float v) { U32(s, std::bit_cast<uint32_t>(v)); }

// No bounds check: the caller must have four readable bytes at p. For example, bytes 00 00 27 10
// give 10000.
uint32_t Be32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint16_t Be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }

// Built once, on first call, and shared by the reader and its baseline so both time identical
// bytes. The layout is four marker bytes, a 32-bit value, a 32-bit block count of 10000, then per
// block a 16-bit 1, a 32-bit body length and the body.
const std::string& ExchangeFile()
{
    static const std::string file = [] {
        std::string f = "CSEF";
        U32(f, 0x10000);
        U32(f, 10000);
        for (int i = 0; i < 10000; ++i) {
            // "Colour " plus one letter cycling A to Z, always 8 UTF-16 units.
            const std::u16string name = u"Colour " + std::u16string(1, char16_t(u'A' + i % 26));
            std::string body;
            // The unit count includes the zero terminator written just below: 9 for every name
            // here.
            U16(body, uint16_t(name.size() + 1));
            for (char16_t c : name) U16(body, c);
            U16(body, 0);
            body += "CMYK";
            for (int k = 0; k < 4; ++k) F32(body, float(k) / 4);
            U16(body, uint16_t(i % 3));
            U16(f, 1);
            // Every body is 42 bytes: 2 for the count, 18 for nine units, 4 for "CMYK", 16 for
            // four floats and 2 for the trailing value.
            U32(f, uint32_t(body.size()));
            f += body;
        }
        return f;
    }();
    return file;
}

void ReadExchange(benchmark::State& state)
{
    for (auto _ : state) {
        lm::MemoryBook book;
        // Book and stream are made inside the loop, so their setup is timed and nothing carries
        // over between iterations.
        lm::MemoryStream in(ExchangeFile());
        benchmark::DoNotOptimize(lm::ReadSwatchExchange(book, in, 0));
    }
}
BENCHMARK(ReadExchange)->Unit(benchmark::kMillisecond);

// Decodes the same fields into plain locals and nothing else.
void DecodeExchangeBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        lm::MemoryStream in(ExchangeFile());  // the same copy the reader's stream makes
        // The whole file is read out in one call, so the decoding below walks a flat buffer.
        std::string copy(ExchangeFile().size(), '\0');
        in.Read(copy.data(), copy.size());
        const auto* p = reinterpret_cast<const uint8_t*>(copy.data());
        // Skips the marker, the 32-bit value and the block count, which is read from offset 8.
        size_t pos = 12;
        double sum = 0;
        std::u16string name;
        for (uint32_t b = 0; b < Be32(p + 8); ++b) {
            // The body length sits after the block's 16-bit field; the body itself starts at pos +
            // 6.
            const uint32_t length = Be32(p + pos + 2);
            size_t q = pos + 6;
            // Because the count includes the terminator, name ends up with 9 units, the last one
            // zero.
            const uint16_t units = Be16(p + q);
            name.clear();
            for (size_t u = 0; u < units; ++u) name.push_back(char16_t(Be16(p + q + 2 + 2 * u)));
            // Skips the count, the name units and the 4 bytes of "CMYK", so q lands on the first
            // float: offset 24 in each body here.
            q += 2 + 2 * size_t(units) + 4;
            for (int k = 0; k < 4; ++k) sum += std::bit_cast<float>(Be32(p + q + 4 * size_t(k)));
            // Folding every decoded value into sum keeps the decoding from being optimised away.
            sum += Be16(p + q + 16) + double(name.size());
            // 6 header bytes plus a 42-byte body: each block advances pos by 48.
            pos += 6 + length;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(DecodeExchangeBaseline)->Unit(benchmark::kMillisecond);

const std::string& ColorBookFile()
{
    static const std::string file = [] {
        // A 32-bit unit count followed by the units, with no terminator.
        auto str = [](std::string& f, const std::u16string& s) {
            U32(f, uint32_t(s.size()));
            for (char16_t c : s) U16(f, c);
        };
        std::string f = "8BCB";
        U16(f, 1);
        U16(f, 3000);
        str(f, u"Title");
        str(f, u"PX ");
        str(f, u" C");
        str(f, u"Description");
        U16(f, 5000);
        U16(f, 7);
        U16(f, 4);
        U16(f, 2);
        for (int i = 0; i < 5000; ++i) {
            // "Ink " plus a letter and a digit: 6 units per name.
            str(f, u"Ink " + std::u16string(1, char16_t(u'A' + i % 26)) + std::u16string(1, char16_t(u'0' + i % 10)));
            f += "K12345";
            // char(i + k) wraps modulo 256, so the four bytes cycle.
            for (int k = 0; k < 4; ++k) f.push_back(char(i + k));
        }
        return f;
    }();
    return file;
}

void ReadColorBook(benchmark::State& state)
{
    for (auto _ : state) {
        lm::MemoryBook book;
        lm::MemoryStream in(ColorBookFile());
        benchmark::DoNotOptimize(lm::ReadColorBook(book, in, 0));
    }
}
BENCHMARK(ReadColorBook)->Unit(benchmark::kMillisecond);

void DecodeColorBookBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        lm::MemoryStream in(ColorBookFile());
        std::string copy(ColorBookFile().size(), '\0');
        in.Read(copy.data(), copy.size());
        const auto* p = reinterpret_cast<const uint8_t*>(copy.data());
        // Skips the four marker bytes and the two 16-bit fields.
        size_t pos = 8;
        std::u16string text;
        auto str = [&] {
            const uint32_t n = Be32(p + pos);
            text.clear();
            for (uint32_t u = 0; u < n; ++u) text.push_back(char16_t(Be16(p + pos + 4 + 2 * u)));
            pos += 4 + 2 * size_t(n);
        };
        for (int i = 0; i < 4; ++i) str();
        const uint16_t count = Be16(p + pos);
        // Skips the record count and the three 16-bit fields that follow it.
        pos += 8;
        unsigned sum = 0;
        for (uint16_t r = 0; r < count; ++r) {
            str();
            // Passes over the six bytes "K12345" to the four value bytes; for record 0 they add
            // 255 + 254 + 253 + 252.
            for (int k = 0; k < 4; ++k) sum += 255u - p[pos + 6 + size_t(k)];
            sum += unsigned(text.size());
            // The six code bytes plus the four value bytes that follow each name.
            pos += 10;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(DecodeColorBookBaseline)->Unit(benchmark::kMillisecond);

const std::string& XmlFile()
{
    static const std::string file = [] {
        std::string f = R"(<?xml version="1.0"?><CorvaneSwatchbook Version="1" Title="Bench" BookID="1">)"
                        R"(<Formats><Format ID="lab" ColorSpace="LAB" Encoding="Float"/>)"
                        R"(<Format ID="cmyk" ColorSpace="CMYK" Encoding="Int8"/></Formats><Swatches>)";
        // Grows until at least 10,000,000 bytes, so the last entry may run past that.
        for (int i = 0; f.size() < 10 * 1000 * 1000; ++i) {
            f += "<Sp N=\"Colour " + std::to_string(i) + "\" ID=\"K" + std::to_string(i % 1000) +
                 "\"><C F=\"lab\">52.25 -12.5 33.75</C><C F=\"cmyk\">10 200 30 40</C></Sp>\n";
        }
        f += "</Swatches></CorvaneSwatchbook>";
        return f;
    }();
    return file;
}

void ReadXml(benchmark::State& state)
{
    for (auto _ : state) {
        lm::MemoryBook book;
        lm::MemoryStream in(XmlFile());
        benchmark::DoNotOptimize(lm::ReadSwatchbookXML(book, in, 0));
    }
    // Iterations times file size gives a throughput figure that compares directly with the expat
    // baseline.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(XmlFile().size()));
}
BENCHMARK(ReadXml)->Unit(benchmark::kMillisecond);

void XMLCALL NoStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL NoEnd(void*, const XML_Char*) {}
void XMLCALL NoText(void*, const XML_Char*, int) {}

// expat alone, with empty handlers, fed the same chunks.
void ExpatBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        lm::MemoryStream in(XmlFile());
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetElementHandler(parser, NoStart, NoEnd);
        XML_SetCharacterDataHandler(parser, NoText);
        std::string chunk(lm::kXmlChunkSize, '\0');
        for (;;) {
            const size_t n = in.Read(chunk.data(), chunk.size());
            // The first read shorter than the chunk is passed as the final piece, which ends the
            // parse.
            const bool last = n < chunk.size();
            XML_Parse(parser, chunk.data(), int(n), last);
            if (last) break;
        }
        // Creating and freeing the parser each iteration keeps that cost inside the timing, as in
        // the reader.
        XML_ParserFree(parser);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(XmlFile().size()));
}
BENCHMARK(ExpatBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
