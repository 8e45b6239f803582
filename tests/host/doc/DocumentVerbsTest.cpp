// The document verbs as a script runs them.
#include "app/DocumentVerbs.h"
#include "app/Script.h"
#include "doc/DocumentServices.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMSwatchListSuite.h"
#include "lmsdk/LMUndoSuite.h"
#include "swatches/ColorRecord.h"
#include "swatches/DocumentSuites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace lumarch;

namespace {

// Runs script verbs against a host with the document services and verbs registered, and a scratch
// directory per test.
class DocumentVerbs : public ::testing::Test {
protected:
    DocumentVerbs()
    {
        // Services must be registered before the verbs run, since the verbs act through them.
        host::registerDocumentServices(host);
        app::addKernelVerbs(engine);
        app::addDocumentVerbs(engine);
        // `dir` is already built here, because members are initialized before the constructor body
        // runs.
        std::filesystem::create_directories(dir);
    }
    ~DocumentVerbs() override { std::filesystem::remove_all(dir); }

    // The line's output, without its newline.
    std::string run(const std::string& line)
    {
        // Each line gets its own stream, so only this line's output is returned.
        std::ostringstream out;
        engine.runLine(line, ctx, out);
        std::string s = out.str();
        // Strips only one trailing newline, so callers compare the bare text.
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
    std::string failure(const std::string& line)
    {
        // Only a ScriptError becomes a message; any other exception reaches the test.
        try {
            run(line);
        } catch (const app::ScriptError& e) {
            return e.what();
        }
        // A sentinel that no expected error text matches.
        return "no error";
    }
    // The swatch and art dumps together are used to compare documents as a whole.
    std::string dumpAll() { return run("dump {\"what\": \"swatches\"}") + run("dump {\"what\": \"art\"}"); }
    void build()
    {
        // Order matters: swatches and art refer by name to the colours, gradient, pattern and
        // groups made on earlier lines.
        for (
            const char* line : {
                R"(doc.new {"model": "rgb", "name": "Poster"})",
                R"(custom.add {"name": "Ink", "model": "lab", "values": [50, 20, -30], "spot": true})",
                R"(custom.add {"name": "Sea", "model": "cmyk", "values": [0.5, 0, 0, 0.1]})",
                R"(custom.add {"name": "Reg 2", "model": "cmyk", "values": [1, 1, 1, 1], "registration": true})",
                R"(gradient.add {"name": "Dusk"})",
                R"(pattern.add {"name": "Dots"})",
                R"(group.add {"name": "Warm"})",
                R"(group.add {"name": "Cold"})",
                R"(swatch.add {"name": "Half", "color": {"gray": 0.5}})",
                R"(swatch.add {"name": "Ink", "color": {"custom": "Ink", "tint": 0.25}})",
                R"(swatch.add {"name": "Sea", "color": {"custom": "Sea"}, "group": "Cold"})",
                R"(swatch.add {"name": "Reg 2", "color": {"custom": "Reg 2"}})",
                R"(swatch.add {"name": "Dusk", "color": {"gradient": "Dusk"}})",
                R"(swatch.add {"name": "Dots", "color": {"pattern": "Dots"}})",
                R"(swatch.add {"name": "Red", "color": {"rgb": [1, 0, 0]}, "group": "Warm"})",
                R"(art.add {"kind": "rect", "bounds": [0, 0, 10, 10], "fill": {"custom": "Ink", "tint": 0.5}, "stroke": {"gradient": "Dusk"}, "strokeWeight": 0.25})",
                R"(art.add {"kind": "ellipse", "bounds": [-5, 2.5, 5, 7.125], "fill": {"none": true}})",
                R"(art.select {"all": true})",
            })
            run(line);
    }

    // Declared before ctx, which is built from it.
    host::Host host;
    app::ScriptContext ctx{host};
    app::ScriptEngine engine;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lumarch-verbs-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(DocumentVerbs, SaveCloseOpenGivesAnIdenticalDump)
{
    build();
    std::string before = dumpAll();
    auto path = (dir / "poster.lm").string();
    // The path is put into the JSON argument without escaping, which relies on the temporary path
    // containing no quotes or backslashes.
    run("doc.save {\"path\": \"" + path + "\"}");
    run("doc.close {}");
    // Closing leaves no document, so a dump fails.
    EXPECT_EQ(failure(R"(dump {"what": "swatches"})"), "no document is open");
    run("doc.open {\"path\": \"" + path + "\"}");
    // The reopened document dumps exactly as the one saved.
    EXPECT_EQ(dumpAll(), before);
}

TEST_F(DocumentVerbs, RefusedFilesChangeNothing)
{
    build();
    auto path = dir / "poster.lm";
    run("doc.save {\"path\": \"" + path.string() + "\"}");
    std::string text;
    {
        std::ifstream in(path);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Cutting the last 40 characters leaves text that is not a whole document.
    std::ofstream(dir / "cut.lm") << text.substr(0, text.size() - 40);
    std::string newer = text;
    // The 12 characters are `"version": 1`.
    newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 2");
    std::ofstream(dir / "newer.lm") << newer;

    std::string before = dumpAll();
    size_t open = doc::workspace().model.docs().size();
    EXPECT_NE(failure("doc.open {\"path\": \"" + (dir / "cut.lm").string() + "\"}").find("is not a document"),
              std::string::npos);
    EXPECT_NE(failure("doc.open {\"path\": \"" + (dir / "newer.lm").string() + "\"}").find("newer version"),
              std::string::npos);
    // A refused open adds no document and changes the front one in no way.
    EXPECT_EQ(doc::workspace().model.docs().size(), open);
    EXPECT_EQ(dumpAll(), before);
}

TEST_F(DocumentVerbs, UndoAndRedoStepThroughTransactions)
{
    run(R"(doc.new {"model": "cmyk", "name": "D"})");
    const void* table = nullptr;
    // Suites are looked up by name and version in the host's table, the same way a plug-in does.
    ASSERT_EQ(host.suites().acquire(kLMSwatchListSuite, kLMSwatchListSuiteVersion, &table), 0);
    auto* list = static_cast<const LMSwatchListSuite*>(table);
    ASSERT_EQ(host.suites().acquire(kLMUndoSuite, kLMUndoSuiteVersion, &table), 0);
    auto* undo = static_cast<const LMUndoSuite*>(table);
    doc::workspace().model.beginTransaction();
    LMSwatchHandle w = nullptr;
    list->InsertNthSwatch(nullptr, -1, &w);
    list->SetSwatchName(w, "New");
    undo->SetUndoRedoText("$$$/Palettor/Str/16833=Undo New Swatch", "$$$/Palettor/Str/16834=Redo New Swatch");
    doc::workspace().model.endTransaction();
    std::string after = run(R"(dump {"what": "swatches"})");
    // The undo dump reports the next undo and redo texts and the number of steps.
    EXPECT_EQ(run(R"(dump {"what": "undo"})"), R"({"undo":"Undo New Swatch","redo":"","steps":1})");
    run("undo");
    EXPECT_EQ(run(R"(dump {"what": "undo"})"), R"({"undo":"","redo":"Redo New Swatch","steps":0})");
    // After undo, the swatch named "New" is gone.
    EXPECT_EQ(run(R"(dump {"what": "swatches"})").find("\"New\""), std::string::npos);
    run("redo");
    EXPECT_EQ(run(R"(dump {"what": "swatches"})"), after);
}

TEST_F(DocumentVerbs, FailArmsHostOperationsAndClears)
{
    run(R"(doc.new {"model": "rgb", "name": "D"})");
    // "!MEM" is the name the test expects to arm kLMOutOfMemoryErr; nth 1 makes the first call
    // fail.
    run(R"(fail {"op": "Document.GetDocumentColorModel", "nth": 1, "code": "!MEM"})");
    const void* table = nullptr;
    ASSERT_EQ(host.suites().acquire(kLMDocumentSuite, kLMDocumentSuiteVersion, &table), 0);
    auto* document = static_cast<const LMDocumentSuite*>(table);
    int32_t model = 0;
    EXPECT_EQ(document->GetDocumentColorModel(&model), kLMOutOfMemoryErr);
    // A numeric code is also accepted; the clear that follows removes every armed fault, so the
    // next call succeeds.
    run(R"(fail {"op": "Document.GetDocumentColorModel", "nth": 1, "code": 5})");
    run(R"(fail {"clear": true})");
    EXPECT_EQ(document->GetDocumentColorModel(&model), 0);
    // nth counts from 1, so 0 is refused with an error naming the argument.
    EXPECT_NE(failure(R"(fail {"op": "X", "nth": 0, "code": 1})").find("nth"), std::string::npos);
}

TEST_F(DocumentVerbs, AlertsAreAnsweredAndDumpedOnce)
{
    // The queued answer 1 goes to the first alert shown; the error alert after it finds the queue
    // empty and logs 0.
    run(R"(alerts.answer {"answers": [1]})");
    doc::workspace().model.alerts.show("okcancel", "$$$/A/B=Delete?", 2, 0, nullptr, nullptr);
    doc::workspace().model.alerts.show("error", "$$$/Palettor/Str/16412=Unknown swatch error!", 1, 0, nullptr, nullptr);
    EXPECT_EQ(
        run(R"(dump {"what": "alerts"})"),
        R"({"alerts":[{"kind":"okcancel","text":"Delete?","answer":1},{"kind":"error","text":"Unknown swatch error!","answer":0}]})");
    // Dumping empties the log, so each alert appears in only one dump.
    EXPECT_EQ(run(R"(dump {"what": "alerts"})"), R"({"alerts":[]})");
}

TEST_F(DocumentVerbs, UtilsVerbsCallThePublishedSuite)
{
    // Until the utils suite is published, the verb fails.
    EXPECT_NE(failure(R"(utils.convert {"model": 4, "values": [50, 0, 0, 0]})").find("not published"),
              std::string::npos);

    // Fills each slot of lm::DocumentSuites from the host before the utils suite is filled and
    // published.
    for (auto& slot : lm::DocumentSuites()) ASSERT_EQ(host.suites().acquire(slot.name, slot.version, slot.table), 0);
    LMPalettorUtilsSuite table{};
    ASSERT_EQ(swatches::FillUtilsSuite(&table), 0);
    ASSERT_EQ(host.suites().publish(nullptr, kLMPalettorUtilsSuite, kLMPalettorUtilsSuiteVersion, 1, &table), 0);

    std::string out = run(R"(utils.convert {"model": 4, "values": [50, 0, 77, 0], "defined": [1, 1, 0, 0]})");
    EXPECT_NE(out.find(R"("result":0,"color":{"rgb":[)"), std::string::npos) << out;
    // The dump echoes the defined flags as given.
    EXPECT_NE(out.find(R"("defined":[1,1,0,0])"), std::string::npos) << out;

    run(R"(doc.new {"model": "cmyk", "name": "D"})");
    out = run(R"(utils.adjust {"model": 2, "values": [0, 0, 0]})");
    // In a CMYK document the adjusted colour comes back as model 3 with four values.
    EXPECT_NE(out.find(R"("model":3,"values":[0.0,0.0,0.0,1.0])"), std::string::npos) << out;
    // Clears the slots and removes the suite, so the next test finds it unpublished again.
    for (auto& slot : lm::DocumentSuites()) *slot.table = nullptr;
    host.suites().remove(kLMPalettorUtilsSuite, kLMPalettorUtilsSuiteVersion);
}

TEST_F(DocumentVerbs, BadArgumentsAreClearErrors)
{
    // Verbs that need a document fail before any is open.
    EXPECT_EQ(failure(R"(swatch.add {"name": "A", "color": {"gray": 1}})"), "no document is open");
    run(R"(doc.new {"model": "rgb", "name": "D"})");
    EXPECT_NE(failure(R"(swatch.add {"name": "A", "color": {"custom": "Nobody"}})").find("no custom named"),
              std::string::npos);
    EXPECT_NE(failure(R"(swatch.add {"name": "A", "color": {"rgb": [1, 0]}})").find("three numbers"),
              std::string::npos);
    EXPECT_NE(failure(R"(art.add {"kind": "star", "bounds": [0, 0, 1, 1]})").find("kind"), std::string::npos);
    EXPECT_NE(failure(R"(art.select {"ids": [999]})").find("no art"), std::string::npos);
    EXPECT_NE(failure(R"(doc.front {"name": "Other"})").find("Other"), std::string::npos);
    // Saving into a directory that does not exist gives a "cannot write" error.
    EXPECT_NE(failure(R"(doc.save {"path": "/nonexistent/dir/x.lm"})").find("cannot write"), std::string::npos);
}

}  // namespace
