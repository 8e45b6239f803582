/*
 * Tests ReadSwatchExchange and IsSwatchExchangeFile on exchange files built by the fixture
 * helpers. Read runs detection and then reading on two separate streams over the same bytes, and
 * returns both results plus the unsupported count that detection reports. Tests cover header
 * result codes, the block-count limit, mapping of models, types and values, groups, localisation
 * keys in names, and how much of a colour is kept when the file ends early.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FixtureBytes.h"
#include "formats/MemoryBook.h"
#include "formats/MemoryStream.h"
#include "formats/SwatchExchange.h"

using namespace fixture;
using testing::ElementsAre;

namespace {

// What one file gives: the reader's result, the detector's verdict, and the detector's unsupported
// count.
struct ReadOutcome {
    int32_t result;
    bool detected;
    uint32_t unsupported;
};

ReadOutcome Read(lm::MemoryBook& book, const Bytes& file, int32_t options = 0)
{
    lm::MemoryStream detectStream(file.data);
    // Starts at 99 so a test can see that the detector wrote the count.
    uint32_t unsupported = 99;
    const bool detected = lm::IsSwatchExchangeFile(detectStream, &unsupported);
    // A second stream, so reading starts at byte 0 whatever detection consumed.
    lm::MemoryStream stream(file.data);
    return {lm::ReadSwatchExchange(book, stream, options), detected, unsupported};
}

TEST(SwatchExchangeRead, EmptyFileOfTwelveBytesReadsNothing)
{
    lm::MemoryBook book;
    const Bytes file = ExFile({});
    // 4 bytes of magic, 2 + 2 of version, 4 of count.
    ASSERT_EQ(file.size(), 12u);
    const auto r = Read(book, file);
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(r.detected);
    EXPECT_EQ(book.CountColors(), 0);
    EXPECT_EQ(book.CountFormats(), 0);
}

TEST(SwatchExchangeRead, HeaderChecksGiveTheirCodes)
{
    struct Case {
        const char* what;
        Bytes file;
        int32_t result;
    };
    // Short input gives 5, wrong magic 3, major version 2 gives 4, and more than 10000 blocks 6;
    // the minor version is not checked.
    const Case cases[] = {
        {"too short for the magic", Bytes().Ascii("CSE"), 5},
        {"wrong magic", Bytes().Ascii("CSEX").U32(0x10000).U32(0), 3},
        {"too short for the version", Bytes().Ascii("CSEF").U16(1), 5},
        {"major version 2", Bytes().Ascii("CSEF").U16(2).U16(0).U32(0), 4},
        {"minor version ignored", Bytes().Ascii("CSEF").U16(1).U16(7).U32(0), 0},
        {"too short for the count", Bytes().Ascii("CSEF").U16(1).U16(0).U16(0), 5},
        {"10001 blocks", Bytes().Ascii("CSEF").U16(1).U16(0).U32(10001), 6},
        {"10000 blocks claimed, none present", Bytes().Ascii("CSEF").U16(1).U16(0).U32(10000), 5},
    };
    for (const auto& c : cases) {
        lm::MemoryBook book;
        const auto r = Read(book, c.file);
        EXPECT_EQ(r.result, c.result) << c.what;
        // Detection agrees with reading: only files that read with 0 are detected.
        EXPECT_EQ(r.detected, c.result == 0) << c.what;
    }
}

TEST(SwatchExchangeRead, AcceptsTenThousandBlocks)
{
    // Type 0x8001 blocks with empty bodies; ten thousand is accepted, and these blocks add nothing
    // to the unsupported count.
    std::vector<Bytes> blocks(10000, ExBlock(0x8001, Bytes()));
    lm::MemoryBook book;
    const auto r = Read(book, ExFile(blocks));
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(r.detected);
    EXPECT_EQ(r.unsupported, 0u);
}

TEST(SwatchExchangeRead, MapsModelsTypesAndClampsComponents)
{
    lm::MemoryBook book;
    const auto r = Read(book, ExFile({
                                  ExColor(u"G", "Gray", {0.75f}, 0),
                                  ExColor(u"R", "RGB ", {1.5f, -0.1f, 0.5f}, 1),
                                  ExColor(u"C", "CMYK", {0.1f, 0.2f, 0.3f, 0.4f}, 2),
                                  ExColor(u"L", "LAB ", {0.5f, -200.0f, 300.0f}, 3),
                                  ExColor(u"L2", "LAB ", {1.2f, 0.0f, 0.0f}, 2),
                              }));
    ASSERT_EQ(r.result, 0);
    ASSERT_EQ(book.CountColors(), 5);
    // One double format per model, in order of first use.
    ASSERT_EQ(book.CountFormats(), 4);
    // Format types follow first use: Gray 2, RGB 4, CMYK 5, Lab 3, all with value format 3.
    EXPECT_EQ(book.GetFormatColorType(0), 2);
    EXPECT_EQ(book.GetFormatColorType(1), 4);
    EXPECT_EQ(book.GetFormatColorType(2), 5);
    EXPECT_EQ(book.GetFormatColorType(3), 3);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(book.GetFormatValueFormat(f), 3);
    // Gray is stored as the file has it, lightness.
    EXPECT_THAT(Values(book, 0, 0), ElementsAre(0.75));
    // RGB clamps to 0..1, so 1.5 becomes 1 and -0.1 becomes 0.
    EXPECT_THAT(Values(book, 1, 1), ElementsAre(1.0, 0.0, 0.5));
    // Lab L is scaled by 100 and a, b clamp to -128..127, so 0.5, -200, 300 become 50, -128, 127.
    EXPECT_THAT(Values(book, 3, 3), ElementsAre(50.0, -128.0, 127.0));
    // L 1.2 scales to 120 and clamps to 100.
    EXPECT_THAT(Values(book, 4, 3), ElementsAre(100.0, 0.0, 0.0));
    // Colour type 0 global, 1 spot, 2 normal, 3 spot (bit 0 wins).
    EXPECT_EQ(book.GetSwatchType(0), 2);
    EXPECT_EQ(book.GetSwatchType(1), 1);
    EXPECT_EQ(book.GetSwatchType(2), 3);
    EXPECT_EQ(book.GetSwatchType(3), 1);
}

TEST(SwatchExchangeRead, NanComponentsClampToTheLowerBound)
{
    lm::MemoryBook book;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ASSERT_EQ(Read(book, ExFile({ExColor(u"N", "LAB ", {nan, nan, 0.0f}, 0)})).result, 0);
    // NaN goes to each component's lower bound: L 0, a -128.
    EXPECT_THAT(Values(book, 0, 0), ElementsAre(0.0, -128.0, 0.0));
}

TEST(SwatchExchangeRead, SkipsUnknownModelsAndBlockTypes)
{
    lm::MemoryBook book;
    // XYZ, the unknown model and block types 3 and 0x8001 are skipped; their bodies are passed
    // over by length, so Kept still reads.
    const auto r = Read(book, ExFile({
                                  ExColor(u"X", "XYZ ", {0.1f, 0.2f, 0.3f}, 0),
                                  ExColor(u"Q", "QQQQ", {}, 0),
                                  ExBlock(0x0003, Bytes().U32(7)),
                                  ExBlock(0x8001, Bytes().U32(7)),
                                  ExColor(u"Kept", "RGB ", {0, 0, 0}, 0),
                              }));
    EXPECT_EQ(r.result, 0);
    // Exactly one of the skipped items counts as unsupported; 0x8001 blocks alone count nothing,
    // as AcceptsTenThousandBlocks shows.
    EXPECT_EQ(r.unsupported, 1u);
    EXPECT_THAT(Names(book), ElementsAre("/Kept"));
    // Skipped colours add no format; only RGB's remains.
    EXPECT_EQ(book.CountFormats(), 1);
}

TEST(SwatchExchangeRead, TintedColoursKeepTheirTint)
{
    lm::MemoryBook book;
    ASSERT_EQ(Read(book, ExFile({ExTinted(0.4f, u"T", "CMYK", {0, 0, 0, 1}, 1)})).result, 0);
    int32_t hasColor = 0;
    // Compared with 0.4f widened to double, since the file stores the tint as a 32-bit float.
    EXPECT_DOUBLE_EQ(book.GetTint(0, &hasColor), double(0.4f));
    EXPECT_EQ(book.GetSwatchType(0), 1);
}

TEST(SwatchExchangeRead, ColoursAfterAGroupEndJoinTheRootGroup)
{
    lm::MemoryBook book;
    ASSERT_EQ(Read(book, ExFile({
                             ExColor(u"First", "RGB ", {0, 0, 0}, 0),
                             ExGroupStart(u"Warm"),
                             ExColor(u"Red", "RGB ", {1, 0, 0}, 0),
                             ExGroupEnd(),
                             ExColor(u"Loose", "RGB ", {0, 0, 1}, 0),
                             ExGroupStart(u""),
                             ExGroupEnd(),
                         }))
                  .result,
              0);
    // Names lists group 0 first, and the root group holds the colours from both before and after
    // Warm.
    EXPECT_THAT(Names(book), ElementsAre("/First", "/Loose", "Warm/Red"));
    int32_t roots = 0;
    // The unnamed, empty group still counts, which makes three.
    EXPECT_EQ(book.CountGroups(&roots), 3);
    book.SelectGroup(2);
    EXPECT_EQ(book.GetGroupName().ToUtf8(), "");
}

TEST(SwatchExchangeRead, GroupNameWithCountZeroIsEmpty)
{
    lm::MemoryBook book;
    // A name count of 0 has no units and no terminator, and the next block starts right after it.
    ASSERT_EQ(Read(book, ExFile({ExBlock(0xC001, Bytes().U16(0)), ExColor(u"In", "Gray", {1}, 0)})).result, 0);
    EXPECT_THAT(Names(book), ElementsAre("/In"));  // no group end: still in the new group
    book.SelectGroup(1);
    EXPECT_EQ(book.CountGroupColors(), 1);
}

TEST(SwatchExchangeRead, MissingBlocksFailAfterThePresentOnesAreAdded)
{
    lm::MemoryBook book;
    // Count 3 with two blocks: both colours are added, then the missing third fails with 5 and
    // detection rejects the file.
    const auto r = Read(book, ExFile({ExColor(u"A", "RGB ", {0, 0, 0}, 0), ExColor(u"B", "RGB ", {0, 0, 0}, 0)}, 3));
    EXPECT_EQ(r.result, 5);
    EXPECT_FALSE(r.detected);
    EXPECT_THAT(Names(book), ElementsAre("/A", "/B"));
}

TEST(SwatchExchangeRead, TruncatedBodiesFailWithFive)
{
    const Bytes whole = ExFile({ExColor(u"A", "RGB ", {0.1f, 0.2f, 0.3f}, 0)});
    // Every cut inside the block fails the same way, and never crashes.
    for (size_t cut = 12; cut < whole.size(); ++cut) {
        lm::MemoryBook book;
        Bytes part;
        part.data = whole.data.substr(0, cut);
        EXPECT_EQ(Read(book, part).result, 5) << cut;
    }
}

TEST(SwatchExchangeRead, ABodyCutShortKeepsTheColourAsFarAsItWasRead)
{
    // A spot colour whose file ends inside its values, then inside its type.
    const Bytes whole = ExFile({ExColor(u"A", "RGB ", {0.25f, 0.5f, 1.0f}, 1)});
    struct Case {
        size_t cut;
        int32_t formats;
        int32_t swatchType;
    };
    // size - 6 drops the two type bytes and the last float, ending inside the values; size - 1
    // leaves one byte of the type. Until the type is read, the colour keeps swatch type 3.
    const Case cases[] = {{whole.size() - 6, 0, 3}, {whole.size() - 1, 1, 3}};
    for (const Case& c : cases) {
        lm::MemoryBook book;
        Bytes part;
        part.data = whole.data.substr(0, c.cut);
        ASSERT_EQ(Read(book, part).result, 5) << c.cut;
        ASSERT_EQ(book.CountGroupColors(), 1) << c.cut;
        EXPECT_EQ(book.GetColorName(0, false).ToUtf8(), "A") << c.cut;
        // With nullptr the call only returns the number of formats the colour has.
        EXPECT_EQ(book.GetColorFormats(0, nullptr), c.formats) << c.cut;
        EXPECT_EQ(book.GetSwatchType(0), c.swatchType) << c.cut;
    }
    lm::MemoryBook book;
    ASSERT_EQ(Read(book, whole).result, 0);
    EXPECT_EQ(book.GetSwatchType(0), 1);
    double rgb[3];
    ASSERT_EQ(book.GetColorValuesFloat(0, 0, rgb), 1);
    EXPECT_THAT(rgb, ElementsAre(0.25, 0.5, 1.0));
}

TEST(SwatchExchangeRead, BodyLengthIsOnlyUsedToFindTheNextBlock)
{
    // The first block claims a body longer than its fields; the reader reads
    // the fields from the body start, then jumps by the length.
    Bytes body = ExName(u"A");
    // Four extra bytes after the colour type, which the reader must skip.
    body.Ascii("Gray").F32(0.5f).U16(0).U32(0xDEADBEEF);
    lm::MemoryBook book;
    ASSERT_EQ(Read(book, ExFile({ExBlock(1, body), ExColor(u"B", "Gray", {0.5f}, 0)})).result, 0);
    EXPECT_THAT(Names(book), ElementsAre("/A", "/B"));

    // A body length past the end fails after the colour was added.
    Bytes longBlock;
    // Body length 1000, far past the real body.
    longBlock.U16(1).U32(1000).Append(ExName(u"C")).Ascii("Gray").F32(0.5f).U16(0);
    lm::MemoryBook book2;
    EXPECT_EQ(Read(book2, ExFile({longBlock})).result, 5);
    EXPECT_THAT(Names(book2), ElementsAre("/C"));
}

TEST(SwatchExchangeRead, LocalisationKeysInNames)
{
    struct Case {
        std::u16string name;
        int32_t options;
        std::string expected;
    };
    // A $$$/ key is replaced by the text after '='; without '=' or without the full $$$/ prefix
    // the name stays whole. Option 1 keeps keys.
    const Case cases[] = {
        {u"$$$/Swatch/Blue=Blue", 0, "Blue"},
        {u"$$$/Swatch/Blue=Blue", 1, "$$$/Swatch/Blue=Blue"},
        {u"$$$/Swatch/NoText", 0, "$$$/Swatch/NoText"},
        {u"$$ not a key=x", 0, "$$ not a key=x"},
    };
    for (const auto& c : cases) {
        lm::MemoryBook book;
        ASSERT_EQ(Read(book, ExFile({ExGroupStart(c.name), ExColor(c.name, "Gray", {0}, 0)}), c.options).result, 0);
        // Group names and colour names follow the same rule.
        EXPECT_THAT(Names(book), ElementsAre(c.expected + "/" + c.expected));
    }
}

TEST(SwatchExchangeRead, StreamThatIsNotOpenGivesOne)
{
    // A memory stream that reports itself closed.
    struct Closed : lm::MemoryStream {
        bool IsOpen() const override { return false; }
    } closed;
    lm::MemoryBook book;
    EXPECT_EQ(lm::ReadSwatchExchange(book, closed, 0), 1);
    uint32_t unsupported = 5;
    EXPECT_FALSE(lm::IsSwatchExchangeFile(closed, &unsupported));
    // Detection still writes 0 to the unsupported count when it fails.
    EXPECT_EQ(unsupported, 0u);
}

}  // namespace
