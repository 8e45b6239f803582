// The readers fill any book through its virtual operations; the memory book
// takes a quicker path of its own. Both must store the same things, results
// and failures included.
#include <gtest/gtest.h>

#include "FixtureBytes.h"
#include "ForwardingBook.h"
#include "formats/ColorBook.h"
#include "formats/MemoryStream.h"
#include "formats/SwatchExchange.h"
#include "formats/SwatchbookXML.h"

using namespace fixture;

namespace {

// Reads the same bytes twice, each time from a fresh stream, into a MemoryBook and into a
// ForwardingBook. The result codes and the Describe text of both must match, so a read that fails
// must also stop at the same point on both paths.
template <class ReadFn>
void ExpectSamePaths(const Bytes& file, int32_t options, ReadFn read)
{
    lm::MemoryBook direct;
    lm::MemoryStream a(file.data);
    const int32_t directResult = read(direct, a, options);
    ForwardingBook generic;
    lm::MemoryStream b(file.data);
    const int32_t genericResult = read(generic, b, options);
    EXPECT_EQ(directResult, genericResult);
    EXPECT_EQ(Describe(direct), Describe(generic.inner));
}

// The title is a localisation key, so options that keep or strip keys change the stored text.
Bytes BookHeader(uint16_t space, uint16_t count)
{
    Bytes b;
    b.Ascii("8BCB").U16(1).U16(42);
    b.Append(BookString(u"$$$/T=Title")).Append(BookString(u"PX ")).Append(BookString(u" C")).Append(BookString(u"D"));
    b.U16(count).U16(7).U16(4).U16(space);
    return b;
}

// Same layout as a colour-book record: name string, six-byte zero-padded key, then component
// bytes.
Bytes BookRecord(const std::u16string& name, const std::string& key, std::vector<uint8_t> bytes)
{
    Bytes b = BookString(name);
    std::string k = key;
    k.resize(6, '\0');
    b.Ascii(k);
    for (uint8_t v : bytes) b.U8(v);
    return b;
}

TEST(GenericReaderPath, ExchangeFilesReadTheSameIntoEveryBook)
{
    // The second file mixes models, including XYZ, which is not stored, with a tinted colour whose
    // name is a key, an unnamed group and a trailing block of type 3. The last file claims two
    // blocks and holds one.
    const Bytes cases[] = {
        ExFile({}),
        ExFile({ExColor(u"Gray", "Gray", {0.25f}, 2), ExColor(u"Lab", "LAB ", {1.2f, -200, 50}, 3),
                ExTinted(0.5f, u"$$$/K=Blue", "RGB ", {1.5f, -0.1f, 0.5f}, 0), ExGroupStart(u""),
                ExColor(u"C", "CMYK", {0.1f, 0.2f, 0.3f, 0.4f}, 1), ExColor(u"X", "XYZ ", {1, 1, 1}, 2), ExGroupEnd(),
                ExColor(u"After", "RGB ", {0, 0, 0}, 2), ExBlock(0x0003, Bytes().U16(1))}),
        // Cut short inside a colour's values, and inside its colour type.
        ExFile({ExColor(u"Whole", "RGB ", {1, 0, 0}, 2), ExBlock(0x0001, ExName(u"Half").Ascii("RGB ").F32(1))}),
        ExFile({ExBlock(0x0001, ExName(u"NoType").Ascii("Gray").F32(0.5f))}),
        ExFile({ExColor(u"One", "RGB ", {1, 0, 0}, 2)}, 2),
    };
    // Options 0 and 1 cover stripping and keeping localisation keys in names.
    for (const auto& file : cases)
        for (int32_t options : {0, 1})
            ExpectSamePaths(file, options, [](lm::CorvaneSwatchbook& book, lm::MemoryStream& s, int32_t o) {
                return lm::ReadSwatchExchange(book, s, o);
            });
}

TEST(GenericReaderPath, ColourBooksReadTheSameIntoEveryBook)
{
    // The cases cover a blank second slot, CMYK inversion, and two files whose counts exceed the
    // records present, which must fail alike on both paths.
    const Bytes cases[] = {
        BookHeader(0, 2).Append(BookRecord(u"One", "A1", {1, 2, 3})).Append(BookRecord(u"", "", {0, 0, 0})),
        BookHeader(2, 1).Append(BookRecord(u"Ink", "K", {10, 20, 30, 40})),
        BookHeader(7, 2).Append(BookRecord(u"Lab", "L", {255, 128, 0})),
        BookHeader(0, 3).Append(BookRecord(u"A", "", {1, 1, 1})),
    };
    for (const auto& file : cases)
        for (int32_t options : {0, 1, 2, 4, 8, 16, 31})
            ExpectSamePaths(file, options, [](lm::CorvaneSwatchbook& book, lm::MemoryStream& s, int32_t o) {
                return lm::ReadColorBook(book, s, o);
            });
}

// Longer than two parser chunks, so the memory book is sized from the first.
Bytes LongXmlBook()
{
    Bytes b;
    b.Ascii(R"(<CorvaneSwatchbook Title="$$$/T=Long" Version="3"><Formats><Format ID="lab" ColorSpace="LAB" )"
            R"(Encoding="Float"/><Format ColorSpace="CMYK" Encoding="Int8"/><Format ID="w" ColorSpace="Other" )"
            R"(Channels="5" Encoding="Int16"/></Formats><Swatches>)");
    // Format references cycle by index through an ID, no attribute, a numeric index, another ID
    // and an ID that no format has.
    const char* formats[] = {R"( F="lab")", "", R"( F="1")", R"( F="w")", R"( F="none")"};
    // Keeps adding swatches until the text passes two chunks plus 1000 bytes, so the number of
    // swatches depends on kXmlChunkSize.
    for (int i = 0; b.size() < 2 * lm::kXmlChunkSize + 1000; ++i) {
        const std::string n = std::to_string(i);
        // A spacer comes before every seventh swatch.
        b.Ascii(i % 7 == 0 ? "<Spacer/>" : "");
        // Names carry a localisation key and a non-ASCII UTF-8 character. Each swatch has a
        // four-value and a two-value colour whose format references are two places apart in the
        // cycle.
        b.Ascii("<Sp N=\"$$$/k=Farbe \xc3\xa9" + n + "\" ID=\"K" + n + "\"><C" + formats[i % 5] + ">" + n + ".25 -" +
                n + " 3.5 7</C><C" + formats[(i + 2) % 5] + ">1 2</C></Sp>\n");
    }
    b.Ascii("</Swatches></CorvaneSwatchbook>");
    return b;
}

TEST(GenericReaderPath, XmlBooksReadTheSameIntoEveryBook)
{
    const Bytes cases[] = {
        LongXmlBook(),
        Bytes().Ascii(R"(<CorvaneSwatchbook><Formats><Format ColorSpace="RGB" Encoding="Int8"/></Formats>)"
                      R"(<Swatches><Pl N="a"><C>1 2 3</C><C F="0">4 5 6</C></Pl><Spacer/><Pr N="b">)"),
    };
    for (const auto& file : cases)
        for (int32_t options : {0, 1, 16, 17})
            ExpectSamePaths(file, options, [](lm::CorvaneSwatchbook& book, lm::MemoryStream& s, int32_t o) {
                return lm::ReadSwatchbookXML(book, s, o);
            });
}

}  // namespace
