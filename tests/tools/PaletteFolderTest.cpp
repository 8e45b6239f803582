// Plain-text palettes through an exchange file and back, the way `convert`
// does it: the real palettes a Linux system ships, and a hand-made one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Commands.h"
#include "formats/ColorCodes.h"
#include "formats/FileStream.h"
#include "formats/MemoryBook.h"
#include "formats/TextPalette.h"

namespace fs = std::filesystem;

namespace {

// Every plain-text palette starts with this line.
const std::string H(lm::kTextPaletteHeader);

// The folder exists only where the system's palette package is installed; the folder test skips
// itself when it is missing.
const fs::path kSystemPalettes = "/usr/share/gimp/2.0/palettes";

struct Palette {
    int32_t result = -1;
    std::string title;
    std::vector<std::string> colors;  // "name=r,g,b"
};

// Reads a palette into a fresh book and flattens it to comparable strings: the reader's result,
// the title, and one "name=r,g,b" per colour with the values taken as 8-bit RGB. An unnamed colour
// gives a string that starts with "=", as in "=0,0,0".
Palette Load(const fs::path& path)
{
    lm::MemoryBook book;
    lm::FileStream stream(path.string(), lm::FileStream::Mode::Read);
    Palette p;
    p.result = lm::ReadTextPalette(book, stream, 0);
    p.title = book.GetTitle().ToUtf8();
    for (int32_t i = 0; i < book.CountGroupColors(); ++i) {
        uint8_t rgb[3] = {};
        book.GetColorValuesNative(i, book.PickColorFormat(i, lm::ColorType::Rgb), rgb);
        p.colors.push_back(book.GetColorName(i, true).ToUtf8() + "=" + std::to_string(rgb[0]) + "," +
                           std::to_string(rgb[1]) + "," + std::to_string(rgb[2]));
    }
    return p;
}

class PaletteRoundTrip : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time from sharing a folder.
        // TearDown removes the folder with everything the round trips wrote.
        dir_ = fs::temp_directory_path() / ("swatchbook-palettes-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Converts `palette` to an exchange file and that back to a palette, and
    // checks the second palette says what the first one did.
    void ExpectRoundTrip(const fs::path& palette)
    {
        SCOPED_TRACE(palette.string());
        const swatchbook::Report report;
        // Both files keep their names across calls, so each palette in the folder test overwrites
        // the files of the previous one.
        const fs::path exchange = dir_ / "through.cse", back = dir_ / "back.gpl";
        ASSERT_EQ(swatchbook::Convert(report, palette.string(), exchange.string(), ""), 0);
        ASSERT_EQ(swatchbook::Convert(report, exchange.string(), back.string(), ""), 0);
        const Palette before = Load(palette), after = Load(back);
        ASSERT_EQ(before.result, 0);
        ASSERT_EQ(after.result, 0);
        // Without this check, the two comparisons below would pass on a palette that read as
        // nothing at all.
        EXPECT_FALSE(before.colors.empty());
        EXPECT_EQ(after.title, before.title);
        EXPECT_EQ(after.colors, before.colors);
    }

    fs::path dir_;
};

TEST_F(PaletteRoundTrip, EverySystemPaletteKeepsItsNamesAndValues)
{
    if (!fs::is_directory(kSystemPalettes))
        GTEST_SKIP() << kSystemPalettes << " is absent; scripts/setup installs it (Debian package gimp-data)";
    std::vector<fs::path> palettes;
    for (const auto& entry : fs::directory_iterator(kSystemPalettes))
        if (entry.path().extension() == ".gpl") palettes.push_back(entry.path());
    std::sort(palettes.begin(), palettes.end());
    ASSERT_FALSE(palettes.empty()) << "no .gpl files in " << kSystemPalettes;
    // An ASSERT inside ExpectRoundTrip returns from that call only. A broken palette is therefore
    // reported under its path through SCOPED_TRACE, and the loop goes on to the next one.
    for (const fs::path& palette : palettes) ExpectRoundTrip(palette);
}

TEST_F(PaletteRoundTrip, AHandWrittenPaletteKeepsItsNamesAndValues)
{
    const fs::path palette = dir_ / "hand.gpl";
    // The file mixes CRLF line ends, bytes before the header, padded and tab-separated numbers, a
    // name with inner double spaces and a trailing space, a '#' inside a name, and lines with no
    // name.
    std::ofstream(palette, std::ios::binary)
        << "\xEF\xBB\xBF" + H +
               "\r\nName: Café du Port\r\nColumns: 2\r\n#\r\n"
               "  0   0   0\r\n255 128   1   Rouge  vif \r\n 17\t34\t51\tBleu # nuit\r\n"
               "0 0 0 \xE6\xB7\xB1\xE7\xB7\x91\r\n";
    ExpectRoundTrip(palette);
    // A name's trailing spaces are dropped while its inner spaces and any '#' stay, so "Rouge  vif
    // " reads as "Rouge  vif". The first colour line has no name and reads as an empty one.
    EXPECT_THAT(Load(palette).colors, testing::ElementsAre("=0,0,0", "Rouge  vif=255,128,1", "Bleu # nuit=17,34,51",
                                                           "\xE6\xB7\xB1\xE7\xB7\x91=0,0,0"));
}

}  // namespace
