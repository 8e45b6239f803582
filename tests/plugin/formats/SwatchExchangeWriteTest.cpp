/*
 * Tests the exchange-file writer by filling a MemoryBook with small helpers, writing it through
 * WriteSwatchExchange into a MemoryStream, and comparing the bytes with files built from the
 * ExFile, ExColor, ExTinted and group-block fixtures. Later tests read files back with
 * ReadSwatchExchange and compare Describe text, so a book is checked across a read, write and read
 * cycle. The expected bytes show how the book maps to the file: swatch type 2 is written as
 * exchange type 0, 1 as 1 and 3 as 2, and a gray value v is written as 1 − v.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "FixtureBytes.h"
#include "formats/ColorCodes.h"
#include "formats/GrayInk.h"
#include "formats/MemoryBook.h"
#include "formats/MemoryStream.h"
#include "formats/SwatchExchange.h"

using namespace fixture;
using namespace std::string_literals;

namespace {

// Value format 3 is what the XML reader gives to Encoding="Float", so the test values are stored
// as doubles.
int32_t AddDoubleFormat(lm::MemoryBook& book, int32_t colorType)
{
    const int32_t f = book.AddFormat();
    book.SetFormatValueFormat(f, 3);
    book.SetFormatColorType(f, colorType);
    return f;
}

int32_t AddColor(lm::MemoryBook& book, const char* name, int32_t format, std::vector<double> values, int32_t swatchType,
                 double tint = 0)
{
    // -1 appends the colour; an index inserts before that colour instead, as the model test shows.
    const int32_t c = book.AddColor(-1);
    book.SetColorName(c, lm::SwatchbookString::FromUtf8(name));
    book.SetSwatchType(c, swatchType);
    book.SetTint(c, tint);
    book.SetColorValuesFloat(c, format, values.data());
    return c;
}

std::string Write(lm::CorvaneSwatchbook& book)
{
    lm::MemoryStream out;
    // The writer returns 1 when it writes and 0 when it refuses, so a refusal fails here and again
    // in the caller's byte comparison.
    EXPECT_EQ(lm::WriteSwatchExchange(book, out), 1);
    return out.Data();
}

// Everything a book read from an exchange file holds, as text.
std::string Describe(lm::MemoryBook& book)
{
    std::ostringstream out;
    for (int32_t f = 0; f < book.CountFormats(); ++f)
        out << "format " << book.GetFormatColorType(f) << "/" << book.GetFormatValueFormat(f) << "\n";
    int32_t roots = 0;
    for (int32_t g = 0; g < book.CountGroups(&roots); ++g) {
        // Selecting g makes the group name, colour count and colour index i below refer to that
        // group.
        book.SelectGroup(g);
        out << "group '" << book.GetGroupName().ToUtf8() << "' root " << book.IsRootGroup(g) << "\n";
        for (int32_t i = 0; i < book.CountGroupColors(); ++i) {
            // has only receives GetTint's second result; it is never printed.
            int32_t has = 0;
            out << "  " << book.GetColorName(i, true).ToUtf8() << " type " << book.GetSwatchType(i) << " tint "
                << book.GetTint(i, &has);
            std::vector<int32_t> formats;
            book.GetColorFormats(i, &formats);
            for (int32_t f : formats) {
                out << " f" << f << ":";
                for (double v : Values(book, i, f)) out << " " << v;
            }
            out << "\n";
        }
    }
    return out.str();
}

TEST(SwatchExchangeWrite, WritesGrayAsLightnessAndLabLightnessOverHundred)
{
    lm::MemoryBook book;
    // Gray 0.25 goes out as 1 − 0.25 = 0.75, and Lab L 50 goes out as 50 / 100 = 0.5, while a and
    // b stay as they are.
    AddColor(book, "G", AddDoubleFormat(book, lm::ColorType::Gray), {0.25}, 2);
    AddColor(book, "L", AddDoubleFormat(book, lm::ColorType::Lab), {50, -20, 30}, 1);
    const Bytes expected = ExFile({ExColor(u"G", "Gray", {0.75f}, 0), ExColor(u"L", "LAB ", {0.5f, -20, 30}, 1)});
    EXPECT_EQ(Write(book), expected.data);
}

TEST(SwatchExchangeWrite, RootOnlyBookHasNoGroupBlocks)
{
    lm::MemoryBook book;
    const int32_t rgb = AddDoubleFormat(book, lm::ColorType::Rgb);
    // With every colour in the root no group start or end blocks are written, and swatch type 3
    // becomes exchange type 2.
    AddColor(book, "A", rgb, {1, 0, 0}, 3);
    const std::string bytes = Write(book);
    EXPECT_EQ(bytes, ExFile({ExColor(u"A", "RGB ", {1, 0, 0}, 2)}).data);
}

TEST(SwatchExchangeWrite, GroupsTintsAndSkippedColours)
{
    lm::MemoryBook book;
    const int32_t cmyk = AddDoubleFormat(book, lm::ColorType::Cmyk);
    // Because this colour is left out, the root writes nothing at all.
    AddColor(book, "Tinted normal", cmyk, {0, 0, 0, 1}, 3, 0.5);  // skipped by design
    // An unnamed group is still written, as a 0xC001 group-start block whose name has length 0.
    book.SelectGroup(book.AddGroup());  // an unnamed group
    AddColor(book, "Half", cmyk, {0, 0, 0, 1}, 1, 0.5);
    book.SelectGroup(book.AddGroup());
    book.SetGroupName(lm::SwatchbookString::FromAscii("Named"));
    // Although set while "Named" is selected, the prefix and postfix also wrap "Half" in the first
    // group, giving "P Half Q".
    book.SetPrefix(lm::SwatchbookString::FromAscii("P "));
    book.SetPostfix(lm::SwatchbookString::FromAscii(" Q"));
    AddColor(book, "X", cmyk, {1, 0, 0, 0}, 2);

    // The tinted colour (tint 0.5, type 1) becomes an ExTinted block, and the untinted "X" of type
    // 2 becomes an ExColor of type 0.
    const Bytes expected = ExFile({
        ExBlock(0xC001, Bytes().U32(0)),
        ExTinted(0.5f, u"P Half Q", "CMYK", {0, 0, 0, 1}, 1),
        ExGroupEnd(),
        ExGroupStart(u"Named"),
        ExColor(u"P X Q", "CMYK", {1, 0, 0, 0}, 0),
        ExGroupEnd(),
    });
    EXPECT_EQ(Write(book), expected.data);
}

TEST(SwatchExchangeWrite, ColourWithoutValuesGetsAZeroModelTheReaderSkips)
{
    lm::MemoryBook book;
    // A colour with no name and no values still gets a colour block: an empty name, colour model 0
    // and type 0.
    book.SetSwatchType(book.AddColor(-1), 2);
    const Bytes expected = ExFile({ExBlock(1, Bytes().Append(ExName(u"")).U32(0).U16(0))});
    const std::string bytes = Write(book);
    EXPECT_EQ(bytes, expected.data);
    lm::MemoryBook back;
    lm::MemoryStream in(bytes);
    // The reader accepts the file and returns 0, but it skips a block whose model is 0, so no
    // colour comes back.
    EXPECT_EQ(lm::ReadSwatchExchange(back, in, 0), 0);
    EXPECT_EQ(back.CountColors(), 0);
}

TEST(SwatchExchangeWrite, RefusesReadingStreamsShortWritesAndOverlongBooks)
{
    lm::MemoryBook book;
    const int32_t gray = AddDoubleFormat(book, lm::ColorType::Gray);
    AddColor(book, "A", gray, {0}, 2);
    // A MemoryStream built from a string holds data to read, and the writer refuses it with 0
    // rather than appending.
    lm::MemoryStream reading(std::string("x"));
    EXPECT_EQ(lm::WriteSwatchExchange(book, reading), 0);

    struct Short : lm::MemoryStream {
        // Every write longer than four bytes loses its last byte, so the first such block makes
        // the writer fail.
        size_t Write(const void* b, size_t n) override { return lm::MemoryStream::Write(b, n > 4 ? n - 1 : n); }
    } shortWrites;
    EXPECT_EQ(lm::WriteSwatchExchange(book, shortWrites), 0);

    // 10001 colours in all exceed what the writer accepts, so it refuses even a normal stream.
    for (int i = 0; i < 10000; ++i) AddColor(book, "B", gray, {0}, 2);
    lm::MemoryStream out;
    EXPECT_EQ(lm::WriteSwatchExchange(book, out), 0);
}

// A file in the order the writer uses: root colours first, then each group.
Bytes EveryKindOfColour(const std::u16string& redName)
{
    // Covers the Gray, RGB, CMYK and Lab models, exchange types 0 to 2, tinted colours, and named
    // and unnamed groups, so one round trip checks them all.
    return ExFile({
        ExColor(u"Paper", "Gray", {0.8f}, 2),
        ExColor(redName, "RGB ", {1, 0.25f, 0}, 0),
        ExColor(u"Spot ink", "CMYK", {0.1f, 0.2f, 0.3f, 0.4f}, 1),
        ExColor(u"Sea", "LAB ", {0.55f, -40, 12.5f}, 2),
        ExTinted(0.3f, u"Tinted spot", "LAB ", {0.5f, 10, 10}, 1),
        ExTinted(0.6f, u"Tinted global", "Gray", {0.1f}, 0),
        ExGroupStart(u"Group one"),
        ExColor(u"Gray global", "Gray", {0.0f}, 0),
        ExColor(u"Cmyk normal", "CMYK", {0, 1, 0, 0}, 2),
        ExGroupEnd(),
        ExBlock(0xC001, Bytes().U32(0)),  // an empty name as the writer writes it
        ExGroupEnd(),
        ExGroupStart(u"Three"),
        ExTinted(0.25f, u"Rgb tint", "RGB ", {0.2f, 0.4f, 0.6f}, 1),
        ExGroupEnd(),
    });
}

TEST(SwatchExchangeWrite, ExchangeToExchangeKeepsEveryColour)
{
    // The red name carries a $$$ localisation key, and the reader keeps only the text after '='.
    const Bytes original = EveryKindOfColour(u"$$$/Swatch/Red=Red");
    lm::MemoryBook first;
    lm::MemoryStream in(original.data);
    ASSERT_EQ(lm::ReadSwatchExchange(first, in, 0), 0);
    const std::string before = Describe(first);

    // Without this step gray would come back inverted, as the last test shows; with it the two
    // Describe texts match.
    lm::GrayLightnessToInk(first);
    const std::string written = Write(first);
    lm::MemoryBook second;
    lm::MemoryStream again(written);
    ASSERT_EQ(lm::ReadSwatchExchange(second, again, 0), 0);
    EXPECT_EQ(Describe(second), before);
    // In the writer's own order the bytes come back as they were, less the
    // localisation key the reader dropped.
    EXPECT_EQ(written, EveryKindOfColour(u"Red").data);
}

TEST(SwatchExchangeWrite, WithoutGrayCompensationGrayFlips)
{
    lm::MemoryBook book;
    lm::MemoryStream in(ExFile({ExColor(u"G", "Gray", {0.25f}, 0)}).data);
    ASSERT_EQ(lm::ReadSwatchExchange(book, in, 0), 0);
    lm::MemoryBook back;
    lm::MemoryStream again(Write(book));
    ASSERT_EQ(lm::ReadSwatchExchange(back, again, 0), 0);
    // A file value of 0.25, read and rewritten without GrayLightnessToInk, reads back as 1 − 0.25
    // = 0.75.
    EXPECT_EQ(Values(back, 0, 0), std::vector<double>{0.75});
}

}  // namespace
