/*
 * Tests the fuzz harness's confinement. confineLine rewrites a script line's path arguments into
 * one folder and empties network verbs, and scriptLines cuts a script into bounded lines. The
 * harness fixture runs whole scripts through LLVMFuzzerTestOneInput to check that writes land
 * under the temporary home's files folder. LLVMFuzzerInitialize runs once for the suite before any
 * script.
 */
#include "ScriptConfinement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

// The harness entry points, called here directly rather than by a fuzzer.
extern "C" int LLVMFuzzerInitialize(int*, char***);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;
using namespace lumarch::fuzz;

namespace {

TEST(ScriptSandbox, PathsAreTakenIntoTheFolderAndNetworkVerbsRefused)
{
    const fs::path folder = "/sandbox/files";
    struct Case {
        std::string line, expected;
    };
    // Each path keeps only its last name inside the folder, and one with no name left, such as
    // "a/.." or "/", becomes unnamed. Arguments come back without spaces, and an empty expected
    // text means the line is dropped.
    const Case cases[] = {
        {R"(doc.save {"path": "/etc/passwd"})", R"(doc.save {"path":"/sandbox/files/passwd"})"},
        {R"(ui.svg {"panel": "P", "out": "../../up.svg"})", R"(ui.svg {"panel":"P","out":"/sandbox/files/up.svg"})"},
        {R"(doc.open {"path": "a/.."})", R"(doc.open {"path":"/sandbox/files/unnamed"})"},
        {R"(doc.open {"path": "/"})", R"(doc.open {"path":"/sandbox/files/unnamed"})"},
        // Nested arguments and repeated keys, which the engine reads first-wins.
        {R"(send {"params": {"list": [{"file": "/x/y.cse"}]}})",
         R"(send {"params":{"list":[{"file":"/sandbox/files/y.cse"}]}})"},
        {R"(doc.save {"path": "in.lm", "path": "/etc/out.lm"})",
         R"(doc.save {"path":"/sandbox/files/in.lm","path":"/sandbox/files/out.lm"})"},
        // The engine stops reading at a NUL: what follows must not hide what precedes it.
        {std::string("doc.save {\"path\": \"/etc/x\"}") + '\0' + "junk", R"(doc.save {"path":"/sandbox/files/x"})"},
        {R"(cloud.set {"themesUrl": "http://127.0.0.1:1/"})", ""},
        {"  themes.wait", ""},
        // Lines the engine refuses itself are left to it.
        {R"(doc.save {"path": )", R"(doc.save {"path": )"},
        {"undo", "undo"},
    };
    // The input line is streamed with each check, so a failure names its case.
    for (const auto& c : cases) EXPECT_EQ(confineLine(c.line, folder), c.expected) << c.line;
}

TEST(ScriptSandbox, ScriptsAreCutToBoundedLines)
{
    // The comment, the blank line and the over-long line give no lines, so the first kept line is
    // the first undo. Its \r stays because only \n splits lines. Five more lines than the bound
    // are given, and only kMaxScriptLines come back.
    std::string text = "# a comment\n\n" + std::string(kMaxLineBytes + 1, 'x') + "\n";
    for (size_t i = 0; i < kMaxScriptLines + 5; ++i) text += "undo {}\r\n";
    const auto lines = scriptLines(text);
    ASSERT_EQ(lines.size(), kMaxScriptLines);
    EXPECT_EQ(lines.front(), "undo {}\r");
}

class ScriptHarness : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LLVMFuzzerInitialize(nullptr, nullptr); }
    static void runScript(const std::string& text)
    {
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
};

TEST_F(ScriptHarness, WritesStayInTheTemporaryHome)
{
    const fs::path home = std::getenv("LUMARCH_HOME");
    // rfind at position 0 tests that the home starts with that prefix.
    ASSERT_EQ(home.string().rfind("/tmp/lumarch-fuzz-", 0), 0u) << home;
    const fs::path outside = fs::temp_directory_path() / ("script-sandbox-" + std::to_string(getpid()));
    fs::create_directories(outside);
    // Saves outside the home, writes an SVG one folder up, runs a bogus line and saves again.
    // Every write must land in home/files under its last name.
    runScript("doc.new {\"model\": \"rgb\", \"name\": \"Out\"}\n"
              "doc.save {\"path\": \"" +
              (outside / "kept.lm").string() +
              "\"}\n"
              "doc.svg {\"out\": \"../escaped.svg\"}\n"
              "bogus line\n"
              "swatch.add {\"name\": \"Red\", \"color\": {\"rgb\": [1, 0, 0]}}\n"
              "doc.save {\"path\": \"after-a-failure.lm\"}\n");
    EXPECT_TRUE(fs::is_empty(outside));
    // The relative ../escaped.svg must not appear next to the working folder.
    EXPECT_FALSE(fs::exists(fs::current_path().parent_path() / "escaped.svg"));
    EXPECT_TRUE(fs::exists(home / "files" / "kept.lm"));
    EXPECT_TRUE(fs::exists(home / "files" / "escaped.svg"));
    EXPECT_TRUE(fs::exists(home / "files" / "after-a-failure.lm")) << "a failed line does not end the script";
    fs::remove_all(outside);
}

// Every end-to-end script runs through the harness as the fuzzer's first inputs do.
TEST_F(ScriptHarness, SeedScriptsRun)
{
    // Counted so that a folder with no seeds fails instead of passing with nothing run.
    size_t seeds = 0;
    for (auto& entry : fs::directory_iterator(fs::path(LUMARCH_SOURCE_DIR) / "tests" / "scripts")) {
        // Only .lms files are seeds.
        if (entry.path().extension() != ".lms") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        SCOPED_TRACE(entry.path().filename().string());
        runScript(text.str());
        ++seeds;
    }
    EXPECT_GT(seeds, 0u);
}

}  // namespace
