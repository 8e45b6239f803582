// Runs the built swatchbook tool on files made here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "FixtureBytes.h"
#include "formats/TextPalette.h"

using namespace fixture;
namespace fs = std::filesystem;

namespace {

// Every plain-text palette starts with this line.
const std::string H(lm::kTextPaletteHeader);

// Holds what one run of the tool left behind: the exit code, all of standard output and all of
// standard error. The exit code is -1 when the shell could not be started or the process did not
// exit normally.
struct ToolRun {
    int status;
    std::string out, err;
};

// Returns an empty string when the file cannot be opened, since the stream then yields no
// characters.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the tool through the shell, so `args` may quote.
ToolRun Tool(const std::string& args)
{
    // Standard error goes to a file named after the process id and is read back after the tool
    // exits. Two Tool calls running at once in one process would share that file.
    const std::string errors = fs::temp_directory_path() / ("swatchbook-err-" + std::to_string(::getpid()));
    // LUMARCH_BINARY_DIR must expand to a string literal, because it is joined to the next literal
    // at compile time.
    const std::string command = std::string(LUMARCH_BINARY_DIR "/bin/swatchbook ") + args + " 2>" + errors;
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun r{-1, {}, {}};
    if (!pipe) return r;
    char buffer[4096];
    // Standard output is read to its end before pclose, so a tool that writes more than the pipe
    // holds is never left blocked while pclose waits for it.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.out.append(buffer, n);
    const int raw = pclose(pipe);
    // WEXITSTATUS only has a meaning for a normal exit. A run killed by a signal is reported as
    // -1, which matches no expected status.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = ReadAll(errors);
    fs::remove(errors);
    return r;
}

class SwatchbookTool : public testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("swatchbook-tool-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Writes `bytes` exactly as given, with no newline translation, and returns the full path for
    // use on the command line.
    std::string File(const std::string& name, const std::string& bytes)
    {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Path(const std::string& name) { return (dir_ / name).string(); }
    static std::string Slurp(const std::string& path) { return ReadAll(path); }
    fs::path dir_;
};

// Three top-level colours, then one group holding Deep and Ash, then one extra raw block. The
// group markers around Deep and Ash are why the dump lists those two under Sea.
Bytes Sample()
{
    return ExFile({
        ExColor(u"Paper", "Gray", {0.8f}, 2),
        ExTinted(0.5f, u"Half", "CMYK", {0, 0, 0, 1}, 1),
        ExColor(u"Red", "RGB ", {1, 0, 0}, 0),
        ExGroupStart(u"Sea"),
        ExColor(u"Deep", "LAB ", {0.3f, -10, -40}, 1),
        ExColor(u"Ash", "Gray", {0.2f}, 0),
        ExGroupEnd(),
        ExBlock(0x0003, Bytes()),
    });
}

TEST_F(SwatchbookTool, DetectAndDump)
{
    const std::string a = File("a.cse", Sample().data);
    const ToolRun detect = Tool("detect " + a);
    EXPECT_EQ(detect.status, 0);
    // The whole line is compared, key order included. Sample's one ExBlock is its only entry
    // besides colours and group markers.
    EXPECT_EQ(detect.out, "{\"exchange\":true,\"unsupported\":1,\"colorBook\":false,\"textPalette\":false}\n");
    const ToolRun dump = Tool("dump " + a);
    EXPECT_EQ(dump.status, 0);
    EXPECT_THAT(dump.out, testing::StartsWith(R"({"reader":"exchange","result":0,)"));
    // Paper's 0.8 is stored as a float, so the dump prints the double nearest that float,
    // 0.800000011920929, rather than 0.8.
    EXPECT_THAT(dump.out, testing::HasSubstr(R"({"name":"Paper","fullName":"Paper","key":"","swatchType":3,"tint":0.0,)"
                                             R"("values":[{"format":0,"v":[0.800000011920929]}],"picked":0})"));
    EXPECT_THAT(dump.out, testing::HasSubstr(R"({"name":"Sea","root":false,"colors":[{"name":"Deep")"));
}

TEST_F(SwatchbookTool, ExchangeToExchangeKeepsTheDump)
{
    const std::string a = File("a.cse", Sample().data);
    // b.cse is written by the tool and then dumped. Equal dumps show that a convert loses or
    // reorders nothing of Sample.
    ASSERT_EQ(Tool("convert " + a + " " + Path("b.cse")).status, 0);
    const ToolRun before = Tool("dump " + a), after = Tool("dump " + Path("b.cse"));
    EXPECT_EQ(after.out, before.out);
    // No temporary file is left beside the output.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("tmp")));
}

TEST_F(SwatchbookTool, PaletteAndCssOutput)
{
    const std::string a = File("a.cse", Sample().data);
    ASSERT_EQ(Tool("convert " + a + " " + Path("a.gpl")).status, 0);
    // Gray 0.8 becomes 204 on each channel (0.8 × 255). Each number is padded to three places and
    // followed by a tab and the name, as in "255   0   0".
    const std::string gpl = Slurp(Path("a.gpl"));
    EXPECT_THAT(gpl, testing::HasSubstr("204 204 204\tPaper\n"));
    EXPECT_THAT(gpl, testing::HasSubstr("255   0   0\tRed\n"));
    ASSERT_EQ(Tool("convert " + Path("a.gpl") + " " + Path("a.css")).status, 0);
    // The CSS custom property takes the lowercased colour name, and 255,0,0 becomes #ff0000.
    EXPECT_THAT(Slurp(Path("a.css")), testing::HasSubstr("  --red: #ff0000;\n"));
    ASSERT_EQ(Tool("convert " + Path("a.gpl") + " " + Path("back.cse")).status, 0);
    const ToolRun back = Tool("dump " + Path("back.cse"));
    // Red is matched here by name and type only. The palette carries just numbers and a name, so
    // the exchange file made from it gives Red swatchType 3, the type Paper has in Sample's dump.
    EXPECT_THAT(back.out, testing::HasSubstr(R"("name":"Red","fullName":"Red","key":"","swatchType":3,)"));
    const ToolRun json = Tool("convert " + a + " " + Path("a.out") + " --to json");
    EXPECT_EQ(json.status, 0);
    // --to json picks the format by flag instead of by the .out extension. The file it writes must
    // equal dump's standard output byte for byte.
    EXPECT_EQ(Slurp(Path("a.out")), Tool("dump " + a).out);
}

TEST_F(SwatchbookTool, FailedConvertLeavesTheOutputAlone)
{
    // The existing output holds known bytes, so any write by a failing convert, even a partial
    // one, shows in the comparison below.
    const std::string out = File("keep.cse", "precious");
    const std::string bad = File("bad.cse", "CSEF\0\2\0\0\0\0\0\0");
    EXPECT_EQ(Tool("convert " + bad + " " + out).status, 1);
    EXPECT_EQ(Tool("convert " + File("p.gpl", "not a palette\n") + " " + out).status, 1);
    EXPECT_EQ(Slurp(out), "precious");
    // An output extension the tool does not know must fail before anything is created. Only a
    // non-zero code is required here, not a particular one.
    EXPECT_NE(Tool("convert " + File("a.cse", Sample().data) + " " + Path("x.unknown")).status, 0);
    EXPECT_FALSE(fs::exists(Path("x.unknown")));
}

TEST_F(SwatchbookTool, Lookup)
{
    Bytes book;
    // Same layout as FanBook: the signature, then two 16-bit fields where 77 is the id that
    // --book-id is matched against, then the title, prefix, suffix and a fourth string.
    book.Ascii("8BCB").U16(1).U16(77);
    book.Append(BookString(u"T")).Append(BookString(u"PX ")).Append(BookString(u" C")).Append(BookString(u""));
    // Following FanBook's layout, this is one colour, one a page, key 0 and value format 2. The
    // colour is Black, with an empty six-byte key and value bytes 255,255,255,0, which come back
    // as 0,0,0,1.
    book.U16(1).U16(1).U16(0).U16(2);
    book.Append(BookString(u"Black")).Ascii(std::string(6, '\0')).U8(255).U8(255).U8(255).U8(0);
    const std::string path = File("b.vcb", book.data);
    // A lookup name is the prefix, then the name, then the suffix: "PX " + "Black" + " C". The
    // bare name "Black" is not found.
    EXPECT_EQ(Tool("lookup " + path + " 'PX Black C'").out,
              "{\"found\":true,\"spot\":false,\"kind\":0,\"values\":[0.0,0.0,0.0,1.0]}\n");
    EXPECT_EQ(Tool("lookup " + path + " 'PX Black C' --book-id 77").out,
              "{\"found\":true,\"spot\":false,\"kind\":0,\"values\":[0.0,0.0,0.0,1.0]}\n");
    // A --book-id other than the book's 77 makes the lookup miss, even though the name is present.
    EXPECT_EQ(Tool("lookup " + path + " 'PX Black C' --book-id 78").out,
              "{\"found\":false,\"spot\":false,\"kind\":-1,\"values\":[]}\n");
    EXPECT_EQ(Tool("lookup " + path + " Black").out, "{\"found\":false,\"spot\":false,\"kind\":-1,\"values\":[]}\n");
    const std::string xml =
        File("b.xml", R"(<CorvaneSwatchbook Prefix="X "><Formats><Format ColorSpace="RGB" Encoding="Int8"/></Formats>)"
                      R"(<Swatches><Sp N="Lime"><C>0 255 0</C></Sp></Swatches></CorvaneSwatchbook>)");
    // Prefix "X " and N "Lime" give "X Lime", and the Int8 values 0 255 0 are read as 0.0, 1.0,
    // 0.0.
    EXPECT_EQ(Tool("lookup " + xml + " 'X Lime'").out,
              "{\"found\":true,\"spot\":true,\"kind\":1,\"values\":[0.0,1.0,0.0]}\n");
}

// A one-colour-book with a few fan colours, spot and process.
Bytes FanBook()
{
    Bytes book;
    book.Ascii("8BCB").U16(1).U16(77);
    book.Append(BookString(u"Harbour Fan"))
        .Append(BookString(u"PX "))
        .Append(BookString(u" C"))
        .Append(BookString(u""));
    book.U16(3).U16(4).U16(0).U16(0);  // 3 colours, 4 a page, key 0, RGB
    book.Append(BookString(u"Signal")).Ascii("SIG001").U8(230).U8(40).U8(30);
    book.Append(BookString(u"Kelp")).Ascii("KLP002").U8(40).U8(120).U8(60);
    book.Append(BookString(u"Fog")).Ascii("FOG003").U8(220).U8(224).U8(228);
    return book;
}

TEST_F(SwatchbookTool, FailuresSpeakInSentencesWithTheirExitCodes)
{
    const std::string a = File("a.cse", Sample().data);
    const Bytes whole = Sample();
    // This is Sample without its last three bytes. It still reads as an exchange file but ends
    // early, which is result 5 in the table below.
    const std::string cut = File("cut.cse", whole.data.substr(0, whole.size() - 3));
    const std::string text = File("notes.txt", "shopping list\n");
    const std::string badLine = File("bad.gpl", H + "\nName: x\n12 34\n");
    const std::string badXml = File("bad.xml", "<CorvaneSwatchbook><Swatches>");
    const std::string missing = Path("missing.cse");
    const std::string folder = dir_.string();
    const std::string notSwatch =
        " is not a swatch file this tool reads (exchange, colour book, swatchbook XML, plain-text palette)\n";
    const std::string usage = "(see swatchbook --help)\n";
    // For a failure, standard output must equal `out`. That is empty except under --json-errors,
    // where the message is also written to standard output as one JSON line with the exit code
    // and, when a reader failed, its result.
    struct Case {
        std::string args;
        int status;
        std::string err;  // the whole of standard error, or its end for usage errors
        std::string out;
    } cases[] = {
        {"dump " + missing, 1, "swatchbook: cannot open " + missing + ": No such file or directory\n", ""},
        {"convert " + missing + " " + Path("x.cse"), 1,
         "swatchbook: cannot open " + missing + ": No such file or directory\n", ""},
        {"show " + folder + " --out " + Path("x.svg"), 1, "swatchbook: cannot open " + folder + ": Is a directory\n",
         ""},
        {"detect " + missing, 1, "swatchbook: cannot open " + missing + ": No such file or directory\n", ""},
        {"nearest " + text + " --color '#000000'", 1, "swatchbook: " + text + notSwatch, ""},
        {"dump " + text, 1, "swatchbook: " + text + notSwatch, ""},
        {"dump " + cut, 1, "swatchbook: " + cut + ": the exchange file is cut short (result 5)\n", ""},
        {"dump --as colorbook " + cut, 1,
         "swatchbook: " + cut + ": not a colour book (it does not start with 8BCB) (result 3)\n", ""},
        {"convert " + badLine + " " + Path("x.cse"), 1,
         "swatchbook: " + badLine +
             ": line 3 is not a colour (three numbers from 0 to 255, then an optional name) (result 5)\n",
         ""},
        {"show " + badXml + " --out " + Path("x.png"), 1,
         "swatchbook: " + badXml + ": the swatchbook XML is not well-formed (result 2)\n", ""},
        {"lookup " + a + " Red", 1,
         "swatchbook: lookup reads colour books and swatchbook XML files; " + a + " is an exchange file\n", ""},
        {"--json-errors dump " + missing, 1, "swatchbook: cannot open " + missing + ": No such file or directory\n",
         "{\"error\":\"cannot open " + missing + ": No such file or directory\",\"exit\":1}\n"},
        {"dump " + cut + " --json-errors", 1, "swatchbook: " + cut + ": the exchange file is cut short (result 5)\n",
         "{\"error\":\"" + cut + ": the exchange file is cut short (result 5)\",\"exit\":1,\"result\":5}\n"},
        // Usage errors.
        {"", 2, usage, ""},
        {"dump", 2, usage, ""},
        {"frobnicate " + a, 2, usage, ""},
        {"dump " + a + " --as pdf", 2, usage, ""},
        {"show " + a + " --out " + Path("x.svg") + " --columns 0", 2, usage, ""},
        {"nearest " + a + " --color '#000000' --count 0", 2, usage, ""},
        {"convert " + a + " " + Path("x.txt"), 2,
         "swatchbook: cannot tell the output format of " + Path("x.txt") + "; use --to exchange|json|gpl|css\n", ""},
        {"show " + a + " --out " + Path("x.gif"), 2,
         "swatchbook: cannot tell the picture format of " + Path("x.gif") + "; name it .svg or .png\n", ""},
        {"nearest " + a + " --color chartreuse", 2,
         "swatchbook: cannot read the colour 'chartreuse'; give #RRGGBB, 'lab(L a b)' or 'cmyk(c m y k)'\n", ""},
        {"nearest " + missing + " --color nonsense", 2,
         "swatchbook: cannot read the colour 'nonsense'; give #RRGGBB, 'lab(L a b)' or 'cmyk(c m y k)'\n", ""},
        // Success says nothing on standard error.
        {"dump " + a, 0, "", ""},
        {"formats", 0, "", ""},
    };
    // Each case runs through the shell, so each quoted colour reaches the tool as a single
    // argument. The case `nearest missing --color nonsense` expects the usage error rather than a
    // failure to open the file, so the colour is checked before the file is opened.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolRun r = Tool(c.args);
        EXPECT_EQ(r.status, c.status);
        // Usage errors are checked only at their start and end, leaving the wording in between
        // free. Errors with a message of their own must match in full, even when their exit code
        // is 2.
        if (c.status == 2 && c.err == usage) {
            EXPECT_THAT(r.err, testing::StartsWith("swatchbook: "));
            EXPECT_THAT(r.err, testing::EndsWith(usage));
        } else {
            EXPECT_EQ(r.err, c.err);
        }
        // A success is checked only for a JSON-looking start, since dump and formats print
        // different documents.
        if (c.status == 0) EXPECT_THAT(r.out, testing::StartsWith("{"));
        else EXPECT_EQ(r.out, c.out);
    }
    // None of the failed commands may leave behind the output it was asked to write.
    EXPECT_FALSE(fs::exists(Path("x.cse")));
    EXPECT_FALSE(fs::exists(Path("x.svg")));
    EXPECT_FALSE(fs::exists(Path("x.png")));
}

TEST_F(SwatchbookTool, ShowDrawsTilesGroupsAndMarks)
{
    const std::string a = File("a.cse", Sample().data);
    // --size 40 gives tiles of 40 by 40, which the width and height check below looks for.
    ASSERT_EQ(Tool("show " + a + " --out " + Path("a.svg") + " --columns 2 --size 40").status, 0);
    const std::string svg = Slurp(Path("a.svg"));
    EXPECT_THAT(svg, testing::StartsWith("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    // The title falls back to the file's name; the group is headed by its name.
    EXPECT_THAT(svg, testing::HasSubstr(">a</text>"));
    EXPECT_THAT(svg, testing::HasSubstr(">Sea</text>"));
    EXPECT_THAT(svg, testing::HasSubstr("fill=\"#ff0000\""));
    EXPECT_THAT(svg, testing::HasSubstr(">Red</text>"));
    // A tinted colour is labelled with its tint as a percentage: a tint of 0.5 gives "Half 50%".
    EXPECT_THAT(svg, testing::HasSubstr(">Half 50%</text>"));
    // Spot colours (Half, Deep) get a white corner with a dot, global ones
    // (Red, Ash) the corner alone, process colours (Paper) nothing.
    const auto count = [&](const std::string& what) {
        size_t n = 0;
        // Each search restarts one character after the previous hit, so overlapping occurrences
        // are counted too.
        for (size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
        return n;
    };
    // The corner is recognised by its path's closing Z followed by the white fill. The totals of 4
    // corners and 2 dots follow from Sample's two spot colours and two global colours.
    EXPECT_EQ(count("Z\" fill=\"#fff\""), 4u);
    EXPECT_EQ(count("<circle"), 2u);
    EXPECT_THAT(svg, testing::HasSubstr("width=\"40\" height=\"40\""));

    const std::string book = File("fan.vcb", FanBook().data);
    ASSERT_EQ(Tool("show " + book + " --out " + Path("fan.png")).status, 0);
    const std::string png = Slurp(Path("fan.png"));
    // A PNG file starts with an 8-byte signature followed by the IHDR chunk, whose width and
    // height sit at bytes 16 and 20. At least 24 bytes are needed to read both.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    ASSERT_EQ(Tool("show " + book + " --out " + Path("fan.svg")).status, 0);
    const std::string fan = Slurp(Path("fan.svg"));
    EXPECT_THAT(fan, testing::HasSubstr(">Harbour Fan</text>"));
    // The fan book's names are shown with their prefix and suffix, and Signal's 230,40,30 is
    // filled as #e6281e.
    EXPECT_THAT(fan, testing::HasSubstr(">PX Signal C</text>"));
    EXPECT_THAT(fan, testing::HasSubstr("fill=\"#e6281e\""));
    // The picture has the size the drawing asks for.
    const auto be32 = [&](size_t at) {
        // Reads a big-endian 32-bit number, the byte order PNG uses.
        return uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 |
               uint32_t(uint8_t(png[at + 2])) << 8 | uint32_t(uint8_t(png[at + 3]));
    };
    // The SVG and the PNG of the same book must have the same pixel size.
    EXPECT_THAT(fan, testing::HasSubstr("width=\"" + std::to_string(be32(16)) + "\" height=\"" +
                                        std::to_string(be32(20)) + "\" viewBox"));
}

TEST_F(SwatchbookTool, NearestGivesCiede2000Distances)
{
    // The second colour of published reference pairs, one book each; the
    // first colour is asked for.
    struct Pair {
        const char* query;
        std::vector<float> lab;
        const char* distance;
    } pairs[] = {
        {"lab(50 2.6772 -79.7751)", {50, 0, -82.7485}, "2.0425"},
        {"lab(50, 0, 0)", {50, -1, 2}, "2.3669"},
        {"lab(50 2.5 0)", {73, 25, -18}, "27.1492"},
        {"lab(60.2574 -34.0099 36.2677)", {60.4626f, -34.1751f, 39.4387f}, "1.2644"},
        {"lab(22.7233 20.0904 -46.694)", {23.0331f, 14.973f, -42.5619f}, "2.0373"},
        {"lab(2.0776 0.0795 -1.1350)", {0.9033f, -0.0636f, -0.5514f}, "0.9082"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.query);
        // L goes into the exchange colour divided by 100, while a and b go in unchanged, the same
        // scale Sample uses for Deep.
        const std::string book =
            File("pair.cse", ExFile({ExColor(u"Other", "LAB ", {p.lab[0] / 100, p.lab[1], p.lab[2]}, 2)}).data);
        const ToolRun r = Tool("nearest " + book + " --color '" + p.query + "'");
        EXPECT_EQ(r.status, 0);
        // The distance is matched to four decimals together with the comma after it, so a number
        // printed with more digits fails the match.
        EXPECT_THAT(r.out, testing::HasSubstr(std::string("\"name\":\"Other\",\"group\":\"\",\"distance\":") +
                                              p.distance + ","));
    }

    // From #ff0000 (255,0,0), Red at 250,10,10 is closest and Crimson at 200,0,40 comes next.
    // --count 2 leaves Blue out.
    const std::string palette = File("p.gpl", H + "\nName: Three\n0 0 255 Blue\n250 10 10 Red\n200 0 40 Crimson\n");
    const ToolRun red = Tool("nearest " + palette + " --color '#ff0000' --count 2");
    EXPECT_EQ(red.status, 0);
    // MatchesRegex must match the whole output, so the raw string ends with the newline the tool
    // prints. The palette colours' hex values are printed in lowercase.
    EXPECT_THAT(red.out, testing::MatchesRegex(R"(\{"lab":\[.*\],"nearest":\[\{"name":"Red",.*"hex":"#fa0a0a"\},)"
                                               R"(\{"name":"Crimson",.*"hex":"#c80028"\}\]\}
)"));
    const ToolRun ink = Tool("nearest " + palette + " --color 'cmyk(100 100 0 0)' --count 1");
    // cmyk(100 100 0 0) must give a distance of exactly 0.0 to Blue's 0 0 255.
    EXPECT_THAT(ink.out, testing::HasSubstr("\"name\":\"Blue\",\"group\":\"\",\"distance\":0.0,"));
}

}  // namespace
