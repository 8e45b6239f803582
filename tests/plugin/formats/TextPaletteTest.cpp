// Plain-text palettes as people write them by hand and as programs save them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FixtureBytes.h"
#include "formats/ColorCodes.h"
#include "formats/MemoryStream.h"
#include "formats/TextPalette.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Every plain-text palette starts with this line.
const std::string H(lm::kTextPaletteHeader);

// Holds the outcome of one read as text, so a test can compare whole palettes; result and line
// start at -1, so a field the reader never set stands out.
struct Read {
    int32_t result = -1;
    int32_t line = -1;
    std::string title;
    int32_t columns = 0;
    std::vector<std::string> colors;  // "group/name=r,g,b"
};

Read ReadPalette(const std::string& text, int32_t options = 0)
{
    lm::MemoryBook book;
    lm::MemoryStream stream(text);
    Read r;
    r.result = lm::ReadTextPalette(book, stream, options, &r.line);
    r.title = book.GetTitle().ToUtf8();
    r.columns = book.GetColorsPerPage();
    int32_t roots = 0;
    for (int32_t g = 0; g < book.CountGroups(&roots); ++g) {
        book.SelectGroup(g);
        for (int32_t i = 0; i < book.CountGroupColors(); ++i) {
            uint8_t rgb[3] = {};
            // Values are read as three bytes from the RGB format, matching the 0–255 numbers on
            // palette lines.
            const int32_t format = book.PickColorFormat(i, lm::ColorType::Rgb);
            book.GetColorValuesNative(i, format, rgb);
            r.colors.push_back(book.GetGroupName().ToUtf8() + "/" + book.GetColorName(i, true).ToUtf8() + "=" +
                               std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," + std::to_string(rgb[2]));
        }
    }
    return r;
}

struct TolerantCase {
    const char* what;
    std::string text;
};

// Each text spells the same palette differently.
TEST(TextPalette, ReadsTheSamePaletteHoweverItIsSpelt)
{
    // Tabs or runs of spaces separate fields, CRLF and a UTF-8 BOM are accepted, '#' and blank
    // lines are skipped, whitespace after a name is dropped, and a line without a name gives an
    // empty one.
    const TolerantCase cases[] = {
        {"tabs", H + "\nName: Harbour\nColumns: 4\n#\n  8\t16\t200\tDeep Water\n255 255 255\t\n"},
        {"spaces", H + "\nName: Harbour\nColumns: 4\n  8  16 200   Deep Water  \n255 255 255\n"},
        {"crlf", H + "\r\nName: Harbour\r\nColumns: 4\r\n#\r\n8 16 200 Deep Water\r\n255 255 255\r\n"},
        {"bom", "\xEF\xBB\xBF" + H + "\nName: Harbour\nColumns: 4\n8 16 200\tDeep Water\n255 255 255"},
        {"comments and blanks", H + "\n\n# made by hand\nName:   Harbour\n\nColumns: 4\n   # indented\n"
                                    "8 16 200 Deep Water\n\n255 255 255\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Read r = ReadPalette(c.text);
        EXPECT_EQ(r.result, lm::TextPaletteResult::Ok);
        EXPECT_EQ(r.title, "Harbour");
        EXPECT_EQ(r.columns, 4);
        EXPECT_THAT(r.colors, ElementsAre("/Deep Water=8,16,200", "/=255,255,255"));
    }
}

TEST(TextPalette, KeepsNamesAsWritten)
{
    // The name is the rest of the line after the third number, kept with inner tabs and digits,
    // and a Columns line may come after the colours.
    const Read r = ReadPalette(H + "\nName: Ébène\n0 0 0 Noir d’ivoire\n1 2 3 a\tb\n4 5 6 42\nColumns: many\n");
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.title, "Ébène");
    EXPECT_EQ(r.columns, 0);  // an unreadable column count is only a lost hint
    EXPECT_THAT(r.colors, ElementsAre("/Noir d’ivoire=0,0,0", "/a\tb=1,2,3", "/42=4,5,6"));
}

TEST(TextPalette, RefusesWhatIsNotAPalette)
{
    struct Case {
        std::string text;
        int32_t result, line;
    } cases[] = {
        {"", lm::TextPaletteResult::BadHeader, 0},
        {"Palette\n1 2 3\n", lm::TextPaletteResult::BadHeader, 0},
        {H + "s\n", lm::TextPaletteResult::BadHeader, 0},
        {H + "\n1 2 3\n255 0\n", lm::TextPaletteResult::BadLine, 3},
        {H + "\n256 0 0 Too bright\n", lm::TextPaletteResult::BadLine, 2},
        {H + "\n-1 0 0\n", lm::TextPaletteResult::BadLine, 2},
        {H + "\n0 0 0Black\n", lm::TextPaletteResult::BadLine, 2},
        {H + "\n0000 0 0\n", lm::TextPaletteResult::BadLine, 2},
        {H + "\nName: x\nred green blue\n", lm::TextPaletteResult::BadLine, 3},
        {H + "\r\n1 2 3 " + std::string(lm::kMaxTextPaletteLine, 'x') + "\r\n", lm::TextPaletteResult::BadLine, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const Read r = ReadPalette(c.text);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.line, c.line);
    }
}

TEST(TextPalette, HoldsAtMostTenThousandColours)
{
    std::string text = H + "\n";
    // kMaxTextPaletteColors colour lines fill the palette exactly.
    for (int i = 0; i < lm::kMaxTextPaletteColors; ++i) text += "1 2 3\n";
    const Read full = ReadPalette(text);
    EXPECT_EQ(full.result, 0);
    EXPECT_EQ(full.colors.size(), size_t(lm::kMaxTextPaletteColors));
    const Read over = ReadPalette(text + "# one more\n4 5 6\n");
    EXPECT_EQ(over.result, lm::TextPaletteResult::TooManyColors);
    EXPECT_EQ(over.line, lm::kMaxTextPaletteColors + 3);
}

TEST(TextPalette, CanGroupTheColoursUnderThePaletteName)
{
    const std::string text = H + "\nName: Kiln\n190 70 40 Brick\n10 10 10\n";
    // GroupUnderName puts each colour in a group named after the Name line.
    EXPECT_THAT(ReadPalette(text, lm::TextPaletteOption::GroupUnderName).colors,
                ElementsAre("Kiln/Brick=190,70,40", "Kiln/=10,10,10"));
    // Without a name there is nothing to call the group.
    EXPECT_THAT(ReadPalette(H + "\n1 2 3 x\n", lm::TextPaletteOption::GroupUnderName).colors, ElementsAre("/x=1,2,3"));
}

TEST(TextPalette, Detection)
{
    // The header may follow a BOM or spaces and need not end in a newline; extra text on its line,
    // a cut header, an empty file or binary data is refused.
    const std::pair<std::string, bool> cases[] = {
        {H + "\n", true},   {"\xEF\xBB\xBF" + H + "\r\nName: x\n", true},
        {H, true},          {"  " + H + "  \n", true},
        {H + "s\n", false}, {H.substr(0, 4) + "\n", false},
        {"", false},        {"CSEF\0\1\0\0", false},
    };
    for (const auto& [text, expected] : cases) {
        lm::MemoryStream stream(text);
        EXPECT_EQ(lm::IsTextPaletteFile(stream), expected) << text;
    }
}

}  // namespace
