/*
 * Tests that ReadColorBook turns a hand-built colour book into book contents: header strings and
 * numbers, one byte-valued format chosen by the colour-space field, prefixed colour names, keys
 * and swatch types, and the result codes for bad or cut-short input. Header and Records lay out
 * the bytes in the order the reader consumes them, Read runs the reader over an in-memory stream,
 * and Native8 pulls format 0's raw bytes back out. Each test uses a fresh book, because a failed
 * read keeps whatever it stored before failing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FixtureBytes.h"
#include "formats/ColorBook.h"
#include "formats/MemoryBook.h"
#include "formats/MemoryStream.h"
#include "formats/ReferenceBook.h"

using namespace fixture;
using testing::ElementsAre;

namespace {

// One colour record: the name becomes a BookString, Records cuts or pads the key to exactly six
// bytes, and bytes supplies the components, three for the RGB and Lab books here and four for
// CMYK.
struct Record {
    std::u16string name;
    std::string key;  // up to six characters, zero padded
    std::vector<uint8_t> bytes;
};

// Fields in file order: magic, version 1, book ID 3000, then the title, prefix, postfix and
// description strings, then the colour count, colours per page 7, key colour 4 and the
// colour-space code. The reader stores these before any record is read, which
// FailuresKeepWhatWasStored relies on.
Bytes Header(uint16_t colorSpace, uint16_t count, const std::u16string& title = u"Book")
{
    Bytes b;
    b.Ascii("8BCB").U16(1).U16(3000);
    b.Append(BookString(title)).Append(BookString(u"PX ")).Append(BookString(u" C")).Append(BookString(u"Desc"));
    b.U16(count).U16(7).U16(4).U16(colorSpace);
    return b;
}

Bytes Records(const std::vector<Record>& records)
{
    Bytes b;
    for (const auto& r : records) {
        b.Append(BookString(r.name));
        std::string key = r.key;
        // resize pads short keys with zero bytes and cuts longer ones, so each record has exactly
        // six key bytes; "A1" becomes A, 1, 0, 0, 0, 0.
        key.resize(6, '\0');
        b.Ascii(key);
        for (uint8_t v : r.bytes) b.U8(v);
    }
    return b;
}

// The result is the reader's code, 0 on success.
int32_t Read(lm::CorvaneSwatchbook& book, const Bytes& file, int32_t options = 0)
{
    lm::MemoryStream stream(file.data);
    return lm::ReadColorBook(book, stream, options);
}

std::vector<uint8_t> Native8(const lm::MemoryBook& book, int32_t color)
{
    // Sized from format 0's component count, three for an RGB book, so the native read fills
    // exactly this buffer.
    std::vector<uint8_t> out(size_t(book.GetComponentCount(0)));
    book.GetColorValuesNative(color, 0, out.data());
    return out;
}

TEST(ColorBook, ReadsHeaderAndRgbColours)
{
    lm::MemoryBook book;
    const Bytes file = Header(0, 2).Append(Records({{u"One", "A1", {1, 2, 3}}, {u"Two", "ABCDEF", {4, 5, 6}}}));
    ASSERT_EQ(Read(book, file, lm::ColorBookOption::StoreKeys), 0);
    EXPECT_EQ(book.GetTitle().ToUtf8(), "Book");
    EXPECT_EQ(book.GetPrefix().ToUtf8(), "PX ");
    EXPECT_EQ(book.GetPostfix().ToUtf8(), " C");
    EXPECT_EQ(book.GetDescription().ToUtf8(), "Desc");
    EXPECT_EQ(book.GetBookID(), 3000);
    EXPECT_EQ(book.GetColorsPerPage(), 7);
    EXPECT_EQ(book.GetKeyColor(), 4);
    ASSERT_EQ(book.CountFormats(), 1);
    EXPECT_EQ(book.GetFormatColorType(0), 4);
    EXPECT_EQ(book.GetFormatValueFormat(0), 1);
    // Names come back with prefix and postfix, "PX " + "One" + " C", in the unnamed root group,
    // hence the leading slash.
    EXPECT_THAT(Names(book), ElementsAre("/PX One C", "/PX Two C"));
    EXPECT_EQ(book.GetColorKey(0).ToUtf8(), "A1");
    EXPECT_EQ(book.GetColorKey(1).ToUtf8(), "ABCDEF");
    EXPECT_THAT(Native8(book, 1), ElementsAre(4, 5, 6));
    EXPECT_EQ(book.GetSwatchType(0), 2);  // RGB books are global by default
}

TEST(ColorBook, KeysAreStoredOnlyWithTheirOption)
{
    lm::MemoryBook book;
    ASSERT_EQ(Read(book, Header(0, 1).Append(Records({{u"One", "A1", {1, 2, 3}}}))), 0);
    // Without StoreKeys the key bytes are still read past, but the colour's key stays empty.
    EXPECT_EQ(book.GetColorKey(0).ToUtf8(), "");
}

TEST(ColorBook, CmykBytesAreInverted)
{
    lm::MemoryBook book;
    ASSERT_EQ(Read(book, Header(2, 1).Append(Records({{u"K", "", {0xFF, 0xFF, 0xFF, 0x00}}}))), 0);
    // Each CMYK byte v is stored as 255 - v, so 0xFF becomes 0x00 and 0x00 becomes 0xFF.
    EXPECT_THAT(Native8(book, 0), ElementsAre(0x00, 0x00, 0x00, 0xFF));
    EXPECT_EQ(book.GetFormatColorType(0), 5);
}

TEST(ColorBook, SwatchTypesFromOptionsAndTrailer)
{
    struct Case {
        uint16_t space;
        int32_t options;
        const char* trailer;
        int32_t expected;
    };
    // Colour space 7 defaults to type 1 and space 0 to type 2. An eight-byte trailer after the
    // records whose first four bytes are "spfl" sets type 2 for "proc" and 1 for "spot". Option 8
    // gives 2 and option 4 gives 1, and with both set (12) option 4 wins; other trailers change
    // nothing.
    const Case cases[] = {
        {7, 0, nullptr, 1},    {7, 0, "spflproc", 2}, {7, 0, "spflspot", 1}, {0, 0, nullptr, 2},
        {0, 0, "spflspot", 1}, {7, 8, nullptr, 2},    {0, 4, nullptr, 1},    {7, 12, nullptr, 1},
        {0, 0, "xxxxspot", 2}, {7, 0, "spflspo", 1},  // seven bytes: no trailer
    };
    for (const auto& c : cases) {
        lm::MemoryBook book;
        // Space 2 records carry four component bytes, all others three.
        const std::vector<uint8_t> bytes(c.space == 2 ? 4 : 3, 100);
        Bytes file = Header(c.space, 2).Append(Records({{u"A", "", bytes}, {u"B", "", bytes}}));
        if (c.trailer) file.Ascii(c.trailer);
        ASSERT_EQ(Read(book, file, c.options), 0);
        EXPECT_EQ(book.GetSwatchType(0), c.expected)
            << c.space << " " << c.options << " " << (c.trailer ? c.trailer : "");
        EXPECT_EQ(book.GetSwatchType(1), c.expected);
    }
}

TEST(ColorBook, BlankSlotsAreSkippedOrKept)
{
    const Bytes file =
        Header(7, 3).Append(Records({{u"A", "", {255, 128, 0}}, {u"", "ZZ", {1, 2, 3}}, {u"B", "", {0, 0, 0}}}));
    lm::MemoryBook skipped;
    ASSERT_EQ(Read(skipped, file), 0);
    EXPECT_THAT(Names(skipped), ElementsAre("/PX A C", "/PX B C"));

    lm::MemoryBook kept;
    ASSERT_EQ(Read(kept, file, lm::ColorBookOption::KeepBlankSlots), 0);
    ASSERT_EQ(kept.CountColors(), 3);
    // A kept blank slot has swatch type 4 and no colour formats.
    EXPECT_EQ(kept.GetSwatchType(1), 4);
    std::vector<int32_t> formats;
    EXPECT_EQ(kept.GetColorFormats(1, &formats), 0);
}

TEST(ColorBook, LocalisationKeysInHeaderStrings)
{
    lm::MemoryBook plain, keyed;
    // Count 0 means no records follow, so only the header strings are tested;
    // "$$$/Books/Title=Sample" is stored as the text after '=' unless KeepLocalisationKeys is set.
    const Bytes file = Header(0, 0, u"$$$/Books/Title=Sample");
    ASSERT_EQ(Read(plain, file), 0);
    EXPECT_EQ(plain.GetTitle().ToUtf8(), "Sample");
    ASSERT_EQ(Read(keyed, file, lm::ColorBookOption::KeepLocalisationKeys), 0);
    EXPECT_EQ(keyed.GetTitle().ToUtf8(), "$$$/Books/Title=Sample");
}

TEST(ColorBook, FailuresKeepWhatWasStored)
{
    lm::MemoryBook book;
    // Colour space 1 fails with code 8, but only after the header fields were stored.
    EXPECT_EQ(Read(book, Header(1, 0)), 8);
    EXPECT_EQ(book.GetTitle().ToUtf8(), "Book");
    EXPECT_EQ(book.GetBookID(), 3000);

    const Bytes three =
        Header(0, 3).Append(Records({{u"A", "", {1, 1, 1}}, {u"B", "", {2, 2, 2}}, {u"C", "", {3, 3, 3}}}));
    Bytes cut;
    // Dropping two bytes leaves only one of the third record's three component bytes, so the first
    // two colours are added and the read fails with 5.
    cut.data = three.data.substr(0, three.size() - 2);
    lm::MemoryBook partial;
    EXPECT_EQ(Read(partial, cut), 5);
    EXPECT_THAT(Names(partial), ElementsAre("/PX A C", "/PX B C"));
}

TEST(ColorBook, HeaderChecks)
{
    struct Case {
        const char* what;
        Bytes file;
        int32_t result;
    };
    // Input that runs out gives 5, a magic other than "8BCB" gives 3, and version 2 gives 4.
    const Case cases[] = {
        {"three bytes", Bytes().Ascii("8BC"), 5},
        {"wrong magic", Bytes().Ascii("8BCX").U16(1), 3},
        {"version 2", Bytes().Ascii("8BCB").U16(2), 4},
        {"ends in the header", Bytes().Ascii("8BCB").U16(1).U16(1), 5},
        // A string that claims four thousand million code units fails at once.
        {"huge string count", Bytes().Ascii("8BCB").U16(1).U16(1).U32(0xFFFFFFFF).U16(0x41), 5},
    };
    for (const auto& c : cases) {
        lm::MemoryBook book;
        EXPECT_EQ(Read(book, c.file), c.result) << c.what;
    }
}

TEST(ColorBook, Detection)
{
    // Four bytes matching "8BCB" are enough with nothing after them; three bytes are too few, and
    // the exchange-file magic is rejected.
    lm::MemoryStream yes(std::string("8BCB")), no(std::string("8BC")), other(std::string("CSEF\0\1", 6));
    EXPECT_TRUE(lm::IsColorBookFile(yes));
    EXPECT_FALSE(lm::IsColorBookFile(no));
    EXPECT_FALSE(lm::IsColorBookFile(other));
}

TEST(ColorBook, ReferenceBookLookupAfterReading)
{
    lm::ReferenceBook book;
    const Bytes file = Header(7, 2).Append(Records({{u"Orange", "", {255, 128, 0}}, {u"Blue", "", {128, 0, 255}}}));
    ASSERT_EQ(Read(book, file), 0);
    // FindColor matches the full name with prefix and postfix; the bare name and an unknown name
    // both give -1.
    const int32_t pos = book.FindColor(lm::SwatchbookString::FromAscii("PX Orange C"));
    ASSERT_EQ(pos, 0);
    lm::ColorDescription d;
    ASSERT_TRUE(book.DescribeColor(pos, &d));
    EXPECT_TRUE(d.spot);
    EXPECT_EQ(d.kind, lm::ColorDescription::Lab);
    EXPECT_EQ(d.count, 3);
    // Lab bytes 255, 128, 0 describe as L 100, a 0, b -128.
    EXPECT_DOUBLE_EQ(d.values[0], 100.0);
    EXPECT_DOUBLE_EQ(d.values[1], 0.0);
    EXPECT_DOUBLE_EQ(d.values[2], -128.0);
    EXPECT_EQ(book.FindColor(lm::SwatchbookString::FromAscii("Orange")), -1);
    EXPECT_EQ(book.FindColor(lm::SwatchbookString::FromAscii("PX Green C")), -1);
}

}  // namespace
