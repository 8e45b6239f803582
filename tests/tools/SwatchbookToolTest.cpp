// Runs the built swatchbook tool on files made here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "FixtureBytes.h"

using namespace fixture;
namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int status;
    std::string out;
};

ToolRun Tool(const std::string& args) {
    const std::string command = std::string(LUMARCH_BINARY_DIR "/bin/swatchbook ") + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun r{-1, {}};
    if (!pipe) return r;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.out.append(buffer, n);
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

class SwatchbookTool : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("swatchbook-tool-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string File(const std::string& name, const std::string& bytes) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Path(const std::string& name) { return (dir_ / name).string(); }
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
};

Bytes Sample() {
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

TEST_F(SwatchbookTool, DetectAndDump) {
    const std::string a = File("a.cse", Sample().data);
    const ToolRun detect = Tool("detect " + a);
    EXPECT_EQ(detect.status, 0);
    EXPECT_EQ(detect.out, "{\"exchange\":true,\"unsupported\":1,\"colorBook\":false}\n");
    const ToolRun dump = Tool("dump " + a);
    EXPECT_EQ(dump.status, 0);
    EXPECT_THAT(dump.out, testing::StartsWith(R"({"reader":"exchange","result":0,)"));
    EXPECT_THAT(dump.out, testing::HasSubstr(
                              R"({"name":"Paper","fullName":"Paper","key":"","swatchType":3,"tint":0.0,)"
                              R"("values":[{"format":0,"v":[0.800000011920929]}],"picked":0})"));
    EXPECT_THAT(dump.out, testing::HasSubstr(R"({"name":"Sea","root":false,"colors":[{"name":"Deep")"));
}

TEST_F(SwatchbookTool, DumpOfABrokenFileStillPrintsAndFails) {
    const Bytes whole = Sample();
    const std::string cut = File("cut.cse", whole.data.substr(0, whole.size() - 3));
    const ToolRun r = Tool("dump " + cut);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.out, testing::StartsWith(R"({"reader":"exchange","result":5,)"));
    const ToolRun missing = Tool("dump " + Path("nothing.xml"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.out, testing::StartsWith(R"({"reader":"xml","result":1,)"));
    const ToolRun forced = Tool("dump --as colorbook " + cut);
    EXPECT_THAT(forced.out, testing::StartsWith(R"({"reader":"colorbook","result":3,)"));
}

TEST_F(SwatchbookTool, ExchangeToExchangeKeepsTheDump) {
    const std::string a = File("a.cse", Sample().data);
    ASSERT_EQ(Tool("convert " + a + " " + Path("b.cse")).status, 0);
    const ToolRun before = Tool("dump " + a), after = Tool("dump " + Path("b.cse"));
    EXPECT_EQ(after.out, before.out);
    // No temporary file is left beside the output.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("tmp")));
}

TEST_F(SwatchbookTool, PaletteAndCssOutput) {
    const std::string a = File("a.cse", Sample().data);
    ASSERT_EQ(Tool("convert " + a + " " + Path("a.gpl")).status, 0);
    const std::string gpl = Slurp(Path("a.gpl"));
    EXPECT_THAT(gpl, testing::HasSubstr("204 204 204\tPaper\n"));
    EXPECT_THAT(gpl, testing::HasSubstr("255 0 0\tRed\n"));
    ASSERT_EQ(Tool("convert " + Path("a.gpl") + " " + Path("a.css")).status, 0);
    EXPECT_THAT(Slurp(Path("a.css")), testing::HasSubstr("  --red: #ff0000;\n"));
    ASSERT_EQ(Tool("convert " + Path("a.gpl") + " " + Path("back.cse")).status, 0);
    const ToolRun back = Tool("dump " + Path("back.cse"));
    EXPECT_THAT(back.out, testing::HasSubstr(R"("name":"Red","fullName":"Red","key":"","swatchType":3,)"));
    const ToolRun json = Tool("convert " + a + " " + Path("a.out") + " --to json");
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(Slurp(Path("a.out")), Tool("dump " + a).out);
}

TEST_F(SwatchbookTool, FailedConvertLeavesTheOutputAlone) {
    const std::string out = File("keep.cse", "precious");
    const std::string bad = File("bad.cse", "CSEF\0\2\0\0\0\0\0\0");
    EXPECT_EQ(Tool("convert " + bad + " " + out).status, 1);
    EXPECT_EQ(Tool("convert " + File("p.gpl", "not a palette\n") + " " + out).status, 1);
    EXPECT_EQ(Slurp(out), "precious");
    EXPECT_NE(Tool("convert " + File("a.cse", Sample().data) + " " + Path("x.unknown")).status, 0);
    EXPECT_FALSE(fs::exists(Path("x.unknown")));
}

TEST_F(SwatchbookTool, Lookup) {
    Bytes book;
    book.Ascii("8BCB").U16(1).U16(77);
    book.Append(BookString(u"T")).Append(BookString(u"PX ")).Append(BookString(u" C")).Append(BookString(u""));
    book.U16(1).U16(1).U16(0).U16(2);
    book.Append(BookString(u"Black")).Ascii(std::string(6, '\0')).U8(255).U8(255).U8(255).U8(0);
    const std::string path = File("b.vcb", book.data);
    EXPECT_EQ(Tool("lookup " + path + " 'PX Black C'").out, "{\"found\":true,\"spot\":false,\"kind\":0,\"values\":[0.0,0.0,0.0,1.0]}\n");
    EXPECT_EQ(Tool("lookup " + path + " 'PX Black C' --book-id 77").out, "{\"found\":true,\"spot\":false,\"kind\":0,\"values\":[0.0,0.0,0.0,1.0]}\n");
    EXPECT_EQ(Tool("lookup " + path + " 'PX Black C' --book-id 78").out, "{\"found\":false,\"spot\":false,\"kind\":-1,\"values\":[]}\n");
    EXPECT_EQ(Tool("lookup " + path + " Black").out, "{\"found\":false,\"spot\":false,\"kind\":-1,\"values\":[]}\n");
    const std::string xml = File("b.xml", R"(<CorvaneSwatchbook Prefix="X "><Formats><Format ColorSpace="RGB" Encoding="Int8"/></Formats>)"
                                          R"(<Swatches><Sp N="Lime"><C>0 255 0</C></Sp></Swatches></CorvaneSwatchbook>)");
    EXPECT_EQ(Tool("lookup " + xml + " 'X Lime'").out, "{\"found\":true,\"spot\":true,\"kind\":1,\"values\":[0.0,1.0,0.0]}\n");
}

}  // namespace
