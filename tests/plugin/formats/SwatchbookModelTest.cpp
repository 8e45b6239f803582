/*
 * Tests the in-memory swatchbook model: SwatchbookString conversion and comparison, format codes
 * and their defaults, colour value storage and format choice, name affix stripping, MemoryBook
 * groups, and ReferenceBook. ReferenceBook keeps no groups, caps name length and turns a colour
 * into a ColorDescription for lookup. Setters return 1 when they accept a value and 0 when they
 * refuse it, and where the tests check, a refusal leaves the old value in place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FixtureBytes.h"
#include "formats/MemoryBook.h"
#include "formats/ReferenceBook.h"

using lm::SwatchbookString;

namespace {

SwatchbookString S(const char* s) { return SwatchbookString::FromUtf8(s); }

TEST(SwatchbookString, ComparesAcrossEncodings)
{
    // Equality compares the text, not the encoding, so the ASCII, UTF-8 and UTF-16 forms of the
    // same letters are equal.
    EXPECT_EQ(SwatchbookString::FromAscii("Blue"), SwatchbookString::FromUtf16(u"Blue"));
    EXPECT_EQ(S("Gr\xC3\xBCn"), SwatchbookString::FromUtf16(u"Gr\u00FCn"));
    EXPECT_FALSE(S("Blue") == S("Blau"));
    // FromAscii turns a byte above 0x7F into 0x7F, so 0xC8 becomes 0x7F rather than a Latin-1
    // letter.
    EXPECT_EQ(SwatchbookString::FromAscii("\xC8x").ToUtf16(), u"\x7Fx");
    EXPECT_EQ(S("\xF0\x9F\x8E\xA8").ToUtf16().size(), 2u);  // a surrogate pair
    // Utf16Size gives 6 for two letters, so it is not a count of code units.
    EXPECT_EQ(S("ab").Utf16Size(), 6u);
    // Each byte of the cut three-byte sequence becomes its own U+FFFD.
    EXPECT_EQ(S("\xE2\x82").ToUtf16(), u"\uFFFD\uFFFD");  // cut sequence
}

TEST(SwatchbookFormats, RefuseBadCodesAndIndexes)
{
    lm::MemoryBook book;
    const int32_t f = book.AddFormat();
    // A new format has colour type 0 until one is set, yet 0 itself is refused as a value to set.
    EXPECT_EQ(book.GetFormatColorType(f), 0);
    EXPECT_EQ(book.SetFormatColorType(f, 4), 1);
    // The refused codes 7 and 0 leave type 4 in place, and type 4 has three components.
    EXPECT_EQ(book.SetFormatColorType(f, 7), 0);
    EXPECT_EQ(book.SetFormatColorType(f, 0), 0);
    EXPECT_EQ(book.GetFormatColorType(f), 4);
    EXPECT_EQ(book.GetComponentCount(f), 3);
    EXPECT_EQ(book.SetFormatChannels(f, 5), 0);  // RGB has a fixed count
    // Value formats 4 and 0 are refused, and a value format never set reads as 0.
    EXPECT_EQ(book.SetFormatValueFormat(f, 4), 0);
    EXPECT_EQ(book.SetFormatValueFormat(f, 0), 0);
    EXPECT_EQ(book.GetFormatValueFormat(f), 0);
    // Formats 5, -1 and 9 do not exist, so setters return 0 and the component count is 0.
    EXPECT_EQ(book.SetFormatColorType(5, 4), 0);
    EXPECT_EQ(book.SetFormatID(-1, S("x")), 0);
    EXPECT_EQ(book.GetComponentCount(9), 0);

    const int32_t other = book.AddFormat();
    book.SetFormatColorType(other, 1);
    // Type 1 has no fixed count: it is 0 until SetFormatChannels sets it; 6 is accepted and 33
    // refused.
    EXPECT_EQ(book.GetComponentCount(other), 0);
    EXPECT_EQ(book.SetFormatChannels(other, 6), 1);
    EXPECT_EQ(book.GetComponentCount(other), 6);
    EXPECT_EQ(book.SetFormatChannels(other, 33), 0);
}

TEST(SwatchbookFormats, DefaultsAndFindFormat)
{
    lm::MemoryBook book;
    const int32_t a = book.AddFormat();
    const int32_t b = book.AddFormat();
    book.SetFormatColorType(a, 3);
    book.SetFormatColorType(b, 5);
    book.SetFormatID(b, S("press"));
    book.SetFormatColorSpace(b, S("Coated"));
    // With true, a format without an ID reports its index as text ("0"); with false, it reports an
    // empty string.
    EXPECT_EQ(book.GetFormatID(a, true).ToUtf8(), "0");
    EXPECT_EQ(book.GetFormatID(a, false).ToUtf8(), "");
    // Type 3 with no colour space reports "LAB" by default; an explicit colour space wins.
    EXPECT_EQ(book.GetFormatColorSpace(a, true).ToUtf8(), "LAB");
    EXPECT_EQ(book.GetFormatColorSpace(b, true).ToUtf8(), "Coated");
    // FindFormat matches the defaulted ID as well, so "0" finds a, while "1" finds nothing because
    // b's ID is "press".
    EXPECT_EQ(book.FindFormat(S("0")), a);
    EXPECT_EQ(book.FindFormat(S("press")), b);
    EXPECT_EQ(book.FindFormat(S("1")), -1);
}

TEST(SwatchbookColors, PickColorFormat)
{
    lm::MemoryBook book;
    auto format = [&](int32_t type, int32_t vf) {
        const int32_t f = book.AddFormat();
        book.SetFormatColorType(f, type);
        book.SetFormatValueFormat(f, vf);
        return f;
    };
    const int32_t rgb8 = format(4, 1), lab8 = format(3, 1), rgbD = format(4, 3), cmyk16 = format(5, 2);
    auto colour = [&](std::vector<int32_t> formats) {
        const int32_t c = book.AddColor(-1);
        // 32 zero bytes cover the native values of any of these formats.
        const uint8_t zero[32] = {};
        for (int32_t f : formats) book.SetColorValuesNative(c, f, zero);
        return c;
    };
    // With no wanted type (0), Lab is picked over RGB; between two RGB formats, value format 3
    // beats 8-bit storage.
    EXPECT_EQ(book.PickColorFormat(colour({rgb8, lab8}), 0), lab8);
    EXPECT_EQ(book.PickColorFormat(colour({rgb8, rgbD}), 0), rgbD);
    // Asking for type 5 when the colour has no CMYK values gives -1, as does a colour with no
    // formats at all.
    EXPECT_EQ(book.PickColorFormat(colour({rgb8, lab8}), 5), -1);
    EXPECT_EQ(book.PickColorFormat(colour({rgb8, cmyk16, rgbD}), 4), rgbD);
    EXPECT_EQ(book.PickColorFormat(colour({rgbD, cmyk16}), 0), rgbD);  // type outranks storage
    EXPECT_EQ(book.PickColorFormat(colour({}), 0), -1);
}

TEST(SwatchbookColors, ValuesConvertThroughTheFormatsStorage)
{
    lm::MemoryBook book;
    const int32_t f = book.AddFormat();
    book.SetFormatColorType(f, 5);
    book.SetFormatValueFormat(f, 1);
    const int32_t c = book.AddColor(-1);
    // 8-bit storage rounds and clamps: 0.5 × 255 = 127.5 becomes 128, 1.2 clamps to 255 and -0.3
    // to 0.
    const double cmyk[4] = {0.5, 1.2, -0.3, 0};
    ASSERT_EQ(book.SetColorValuesFloat(c, f, cmyk), 1);
    uint8_t native[4];
    ASSERT_EQ(book.GetColorValuesNative(c, f, native), 1);
    EXPECT_EQ(native[0], 128);
    EXPECT_EQ(native[1], 255);
    EXPECT_EQ(native[2], 0);
    EXPECT_EQ(fixture::Values(book, c, f), (std::vector<double>{0.5, 1, 0, 0}));
    const uint16_t words[4] = {65535, 0, 0, 0};
    // 16-bit input is scaled into the format's 8-bit storage, so 65535 becomes 255.
    ASSERT_EQ(book.SetColorValues16(c, f, words), 1);
    ASSERT_EQ(book.GetColorValuesNative(c, f, native), 1);
    EXPECT_EQ(native[0], 255);
    // Out-of-range indexes change nothing.
    EXPECT_EQ(book.SetColorValuesFloat(c + 1, f, cmyk), 0);
    EXPECT_EQ(book.SetColorValuesFloat(c, f + 1, cmyk), 0);
    EXPECT_EQ(book.SetColorName(-1, S("x")), 0);
    // A colour that does not exist reads as an empty name.
    EXPECT_EQ(book.GetColorName(7, true).ToUtf8(), "");
}

TEST(SwatchbookColors, StripNameAffixes)
{
    lm::MemoryBook book;
    book.SetPrefix(S("PX "));
    book.SetPostfix(S(" C"));
    struct Case {
        const char* full;
        const char* stripped;
    };
    // A name is stripped only when it starts with the prefix and ends with the postfix without the
    // two overlapping; otherwise the result is empty. "PX C" has 4 characters but needs 3 + 2, so
    // it fails.
    const Case cases[] = {{"PX 185 C", "185"}, {"PX  C", ""}, {"PX C", ""}, {"185 C", ""}, {"PX 185", ""}};
    for (const auto& c : cases) EXPECT_EQ(book.StripNameAffixes(S(c.full)).ToUtf8(), c.stripped) << c.full;
}

TEST(MemoryBook, GroupsAndEndGroup)
{
    lm::MemoryBook book;
    // AddGroup returns the new group's index; the root is group 0, and EndGroup returns to it.
    const int32_t g = book.AddGroup();
    ASSERT_EQ(book.SelectGroup(g), 1);
    book.SetGroupName(S("G"));
    book.AddColor(-1);
    EXPECT_EQ(book.EndGroup(), 1);
    EXPECT_EQ(book.CurrentGroup(), 0);
    book.AddColor(-1);
    int32_t roots = 0;
    // CountColors spans every group, while CountGroupColors counts only the selected root.
    EXPECT_EQ(book.CountGroups(&roots), 2);
    EXPECT_EQ(roots, 1);
    EXPECT_EQ(book.CountColors(), 2);
    EXPECT_EQ(book.CountGroupColors(), 1);
    EXPECT_EQ(book.SelectGroup(2), 0);
    EXPECT_EQ(book.IsRootGroup(0), 1);
    EXPECT_EQ(book.IsRootGroup(g), 0);
    // Inserting before the first colour keeps the later ones.
    book.SetColorName(0, S("second"));
    // AddColor with index 0 inserts at the front and returns 0, so "second" moves to index 1.
    EXPECT_EQ(book.AddColor(0), 0);
    EXPECT_EQ(book.GetColorName(1, false).ToUtf8(), "second");
}

TEST(ReferenceBook, NamesLookupAndDescriptions)
{
    lm::ReferenceBook book;
    // ReferenceBook has no groups: AddGroup gives -1, and CountGroups gives 0 and also resets
    // roots from 9 to 0.
    EXPECT_EQ(book.AddGroup(), -1);
    int32_t roots = 9;
    EXPECT_EQ(book.CountGroups(&roots), 0);
    const int32_t gray = book.AddFormat();
    book.SetFormatColorType(gray, 2);
    book.SetFormatValueFormat(gray, 3);
    const int32_t c = book.AddColor(-1);
    // Names up to 31 UTF-16 units are kept; a 32-unit name is refused and the 31-unit name stays.
    EXPECT_EQ(book.SetColorName(c, SwatchbookString::FromUtf16(std::u16string(31, u'x'))), 1);
    EXPECT_EQ(book.SetColorName(c, SwatchbookString::FromUtf16(std::u16string(32, u'y'))), 0);
    EXPECT_EQ(book.GetColorName(c, false).ToUtf16(), std::u16string(31, u'x'));
    // Swatch type 4 is refused; SetTint returns 1, but the tint reads back as 0.
    EXPECT_EQ(book.SetSwatchType(c, 4), 0);
    EXPECT_EQ(book.SetSwatchType(c, 1), 1);
    EXPECT_EQ(book.SetTint(c, 0.5), 1);
    EXPECT_EQ(book.GetTint(c, nullptr), 0.0);
    const double v = 0.25;
    ASSERT_EQ(book.SetColorValuesFloat(c, gray, &v), 1);

    const int32_t pos = book.FindColor(SwatchbookString::FromUtf16(std::u16string(31, u'x')));
    ASSERT_EQ(pos, c);
    lm::ColorDescription d;
    // Gray 0.25 with swatch type 1 is described as a spot CMYK colour with K = 1 − 0.25 = 0.75.
    ASSERT_TRUE(book.DescribeColor(pos, &d));
    EXPECT_TRUE(d.spot);
    EXPECT_EQ(d.kind, lm::ColorDescription::Cmyk);
    EXPECT_EQ(d.values, (std::array<double, 4>{0, 0, 0, 0.75}));
    // Lookup needs the exact stored name, so 32 x's or an empty name find nothing.
    EXPECT_EQ(book.FindColor(SwatchbookString::FromUtf16(std::u16string(32, u'x'))), -1);
    EXPECT_EQ(book.FindColor(S("")), -1);

    // Names stored after the first lookup are found too.
    const int32_t d2 = book.AddColor(-1);
    book.SetColorName(d2, S("late"));
    EXPECT_EQ(book.FindColor(S("late")), d2);
}

}  // namespace
