/*
 * Tests the swatchbook XML reader end to end through Read, which hands a string to
 * ReadSwatchbookXML through a MemoryStream. kBook covers the header, formats, prefix pairs and
 * each swatch element in one document. Other tests cover the option flags, localisation keys,
 * formats declared after use, the value text parser, parse errors, documents longer than one read
 * chunk, and loading into a ReferenceBook. A result of 0 means success and 2 a parse error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "FixtureBytes.h"
#include "formats/MemoryBook.h"
#include "formats/MemoryStream.h"
#include "formats/ReferenceBook.h"
#include "formats/SwatchbookXML.h"
#include "formats/XmlValueText.h"

using namespace fixture;
using testing::ElementsAre;

namespace {

int32_t Read(lm::CorvaneSwatchbook& book, const std::string& xml, int32_t options = 0)
{
    lm::MemoryStream stream(xml);
    return lm::ReadSwatchbookXML(book, stream, options);
}

// The formats cover an explicit ID, a format found by its index "1", six-channel Hexachrome, and
// an encoding the reader refuses; values such as "1-2" and "3.25.1" test the tolerant number
// parser.
const char* kBook = R"(<?xml version="1.0" encoding="UTF-8"?>
<CorvaneSwatchbook Version="2" Title="$$$/Books/T=Fan Deck" BookID="3012" Prefix="X " Postfix=" Y" Copyright="(c) Nobody">
  <Formats>
    <Format ID="lab" ColorSpace="LAB" Encoding="Float" Condition="D50"/>
    <Format ColorSpace="CMYK" Encoding="Int8"/>
    <Format ID="hexa" ColorSpace="Hexachrome" Channels="6" Encoding="Int16"/>
    <Format ID="bad" ColorSpace="RGB" Encoding="Half"/>
  </Formats>
  <PrefixPostfixPairs>
    <PrefixPostfixPair Prefix="P1 " Postfix=" S1"/>
    <PrefixPostfixPair Prefix="P2 " Postfix=" S2"/>
  </PrefixPostfixPairs>
  <Swatches>
    <Sp N="Orange" ID="K1"><C F="lab">12.5 1-2 3.25.1</C><C F="1">255 128 0 64</C><A N="alias"/></Sp>
    <Pr N="Global"><C>10 20 30 40</C></Pr>
    <Pl N="Plain"><C F="nowhere">1 2 3</C><C F="hexa">1 2 3</C></Pl>
    <Spacer/>
    <Unknown N="ignored"><Sp N="deep"/></Unknown>
  </Swatches>
</CorvaneSwatchbook>
)";

TEST(SwatchbookXML, ReadsHeaderFormatsAndSwatches)
{
    lm::MemoryBook book;
    ASSERT_EQ(Read(book, kBook), 0);
    EXPECT_EQ(book.GetVersion(), 2);
    EXPECT_EQ(book.GetBookID(), 3012);
    EXPECT_EQ(book.GetTitle().ToUtf8(), "Fan Deck");
    EXPECT_EQ(book.GetDescription().ToUtf8(), "(c) Nobody");
    // Only the first pair counts, and it replaces the root's affixes.
    EXPECT_EQ(book.GetPrefix().ToUtf8(), "P1 ");
    EXPECT_EQ(book.GetPostfix().ToUtf8(), " S1");

    // All four formats are added, including the one whose encoding was refused.
    ASSERT_EQ(book.CountFormats(), 4);
    EXPECT_EQ(book.GetFormatColorType(0), 3);
    EXPECT_EQ(book.GetFormatValueFormat(0), 3);
    EXPECT_EQ(book.GetFormatCondition(0).ToUtf8(), "D50");
    // The format without an ID answers to its index, which is what F="1" refers to.
    EXPECT_EQ(book.GetFormatID(1, true).ToUtf8(), "1");
    EXPECT_EQ(book.GetFormatColorType(1), 5);
    EXPECT_EQ(book.GetFormatColorType(2), 1);
    EXPECT_EQ(book.GetComponentCount(2), 6);
    EXPECT_EQ(book.GetFormatColorSpace(2, true).ToUtf8(), "Hexachrome");
    EXPECT_EQ(book.GetFormatValueFormat(3), 0);  // unknown encoding refused

    // Each name gets the first pair's prefix and postfix; the spacer, and the unknown element
    // together with its child, add no colour.
    EXPECT_THAT(Names(book), ElementsAre("/P1 Orange S1", "/P1 Global S1", "/P1 Plain S1"));
    // Sp, Pr and Pl give swatch types 1, 2 and 3.
    EXPECT_EQ(book.GetSwatchType(0), 1);
    EXPECT_EQ(book.GetSwatchType(1), 2);
    EXPECT_EQ(book.GetSwatchType(2), 3);
    EXPECT_EQ(book.GetColorKey(0).ToUtf8(), "K1");
    // A '-' anywhere in a number makes it negative, and dots after the first are skipped: "1-2"
    // reads as -12 and "3.25.1" as 3.251.
    EXPECT_EQ(Values(book, 0, 0), (std::vector<double>{12.5, -12, 3.251}));
    uint8_t cmyk[4];
    ASSERT_EQ(book.GetColorValuesNative(0, 1, cmyk), 1);
    EXPECT_THAT(cmyk, ElementsAre(255, 128, 0, 64));
    // A "C" without "F" goes to the first format.
    EXPECT_EQ(Values(book, 1, 0), (std::vector<double>{10, 20, 30}));
    // An "F" naming no format stores nothing; six 16-bit channels are kept.
    std::vector<int32_t> formats;
    EXPECT_EQ(book.GetColorFormats(2, &formats), 1);
    EXPECT_THAT(formats, ElementsAre(2));
    uint16_t hexa[6];
    ASSERT_EQ(book.GetColorValuesNative(2, 2, hexa), 1);
    EXPECT_THAT(hexa, ElementsAre(1, 2, 3, 0, 0, 0));
}

TEST(SwatchbookXML, OptionsKeepKeysAndSpacers)
{
    lm::MemoryBook book;
    ASSERT_EQ(Read(book, kBook, lm::XmlOption::KeepLocalisationKeys | lm::XmlOption::KeepSpacers), 0);
    EXPECT_EQ(book.GetTitle().ToUtf8(), "$$$/Books/T=Fan Deck");
    ASSERT_EQ(book.CountColors(), 4);
    // KeepSpacers turns Spacer into a fourth colour with swatch type 4.
    EXPECT_EQ(book.GetSwatchType(3), 4);
}

TEST(SwatchbookXML, KeyWithoutEqualsBecomesEmpty)
{
    lm::MemoryBook book;
    ASSERT_EQ(Read(book, R"(<CorvaneSwatchbook Title="$$$/No/Text"/>)"), 0);
    // A $$$ key with no '=' leaves no text, so the title is empty.
    EXPECT_EQ(book.GetTitle().ToUtf8(), "");
}

TEST(SwatchbookXML, FormatsAddedLaterAreFoundByLaterValues)
{
    lm::MemoryBook book;
    ASSERT_EQ(Read(book, R"(<CorvaneSwatchbook><Swatches><Pl N="early"><C F="late">1 2 3</C></Pl></Swatches>)"
                         R"(<Formats><Format ID="late" ColorSpace="RGB" Encoding="Int8"/></Formats>)"
                         R"(<Swatches><Pl N="after"><C F="late">4 5 6</C></Pl></Swatches></CorvaneSwatchbook>)"),
              0);
    // The first F="late" comes before the format exists and stores nothing, because formats are
    // looked up as each C is read.
    EXPECT_EQ(Values(book, 0, 0), std::vector<double>{});
    uint8_t rgb[3];
    ASSERT_EQ(book.GetColorValuesNative(1, 0, rgb), 1);
    EXPECT_THAT(rgb, ElementsAre(4, 5, 6));
}

TEST(SwatchbookXML, ValueText)
{
    struct Case {
        const char* text;
        std::vector<double> values;
    };
    // Values are split on spaces only, so a newline or a non-number ends the list and the missing
    // values read as 0. A leading or trailing '.' still parses, and a doubled '-' does not cancel.
    const Case cases[] = {
        {"1 2 3", {1, 2, 3}}, {"  -5   .5 7.", {-5, 0.5, 7}}, {"1\n2 3", {1, 0, 0}},
        {"", {0, 0, 0}},      {"4 x 6", {4, 0, 0}},           {"--1 0 0", {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        lm::MemoryBook book;
        const std::string xml = std::string(R"(<CorvaneSwatchbook><Formats><Format ColorSpace="RGB" Encoding="Float"/>)"
                                            R"(</Formats><Swatches><Pl N="a"><C>)") +
                                c.text + "</C></Pl></Swatches></CorvaneSwatchbook>";
        ASSERT_EQ(Read(book, xml), 0);
        EXPECT_EQ(Values(book, 0, 0), c.values) << c.text;
    }
}

// Fractions divide by a table of exact powers of ten; any length of
// fraction must give what dividing by pow gives.
TEST(SwatchbookXML, FractionsOfAnyLengthMatchDividingByPow)
{
    // The fixed seed keeps the 2000 cases the same on every run, each with 0 to 11 whole digits
    // and 1 to 40 fraction digits.
    std::mt19937 random(27);
    for (int trial = 0; trial < 2000; ++trial) {
        const int whole = int(random() % 12), fraction = 1 + int(random() % 40);
        std::string text;
        double digits = 0;
        for (int i = 0; i < whole + fraction; ++i) {
            const char d = char('0' + random() % 10);
            if (i == whole) text += '.';
            text += d;
            // digits holds every digit as one number, so the expected value is that number over
            // ten to the fraction length; for example "12.345" gives 12345 / 1000.
            digits = digits * 10 + (d - '0');
        }
        double value = 0;
        lm::ParseXmlValues(text, 3, 1, &value);
        EXPECT_EQ(value, digits / std::pow(10.0, fraction)) << text;
    }
}

TEST(SwatchbookXML, ParseErrorsKeepWhatWasRead)
{
    lm::MemoryBook book;
    // The document stops inside the second Sp, so the result is 2, but the title and the closed
    // first colour stay in the book.
    EXPECT_EQ(Read(book, R"(<CorvaneSwatchbook Title="T"><Swatches><Sp N="a"/><Sp N="b")"), 2);
    EXPECT_EQ(book.GetTitle().ToUtf8(), "T");
    EXPECT_EQ(book.CountColors(), 1);
    lm::MemoryBook empty;
    // Empty input and mismatched tags are parse errors too.
    EXPECT_EQ(Read(empty, ""), 2);
    EXPECT_EQ(Read(empty, "<a></b>"), 2);
}

TEST(SwatchbookXML, DocumentsLongerThanOneChunk)
{
    std::string xml = R"(<CorvaneSwatchbook><Swatches>)";
    int count = 0;
    // The Pl elements fill more than two chunks, so some elements straddle chunk boundaries.
    while (xml.size() < 2 * lm::kXmlChunkSize + 100) {
        xml += "<Pl N=\"c" + std::to_string(count++) + "\"/>";
    }
    xml += "</Swatches></CorvaneSwatchbook>";
    lm::MemoryBook book;
    ASSERT_EQ(Read(book, xml), 0);
    EXPECT_EQ(book.CountColors(), count);
    // A document that is exactly one chunk long ends on an empty read.
    std::string exact = "<CorvaneSwatchbook Title=\"x\"/>";
    // Spaces pad the text to exactly kXmlChunkSize bytes.
    exact += std::string(lm::kXmlChunkSize - exact.size(), ' ');
    lm::MemoryBook one;
    EXPECT_EQ(Read(one, exact), 0);
    EXPECT_EQ(one.GetTitle().ToUtf8(), "x");
}

TEST(SwatchbookXML, ReferenceBookLookup)
{
    lm::ReferenceBook book;
    ASSERT_EQ(Read(book, kBook), 0);
    // The lookup uses the name as stored, with the first pair's affixes.
    const int32_t pos = book.FindColor(lm::SwatchbookString::FromAscii("P1 Orange S1"));
    ASSERT_EQ(pos, 0);
    lm::ColorDescription d;
    ASSERT_TRUE(book.DescribeColor(pos, &d));
    EXPECT_TRUE(d.spot);
    // The reference book keeps one colour type; the last values stored win.
    EXPECT_EQ(d.kind, lm::ColorDescription::Cmyk);
}

}  // namespace
