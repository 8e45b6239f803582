// What the swatch commands ask of the host: the colours of the art, the progress
// indicator, reordering, and the verbs that set up locked colours, brushes and styles.
#include "DocFixture.h"
#include "app/CommandVerbs.h"
#include "app/DocumentVerbs.h"
#include "app/Script.h"
#include "doc/LmFile.h"
#include "doc/Workspace.h"
#include "lmsdk/LMCollectColorsSuite.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMProgressSuite.h"

#include <filesystem>
#include <sstream>

using namespace lumarch;
using namespace lumarch::testing;

namespace {

// Members are built before the constructor body runs, in declaration order: host, registration,
// context, engine and then the acquired suites, so the script lines below run against registered
// services.
class CommandServices : public ::testing::Test {
protected:
    CommandServices()
    {
        app::addKernelVerbs(engine);
        app::addDocumentVerbs(engine);
        app::addCommandVerbs(engine);
        // One RGB document with a spot custom colour, a pattern, a gradient and three pieces of
        // art. Two are filled with the custom colour at tints 0.5 and 0.25 and stroked red and
        // with the gradient; an ellipse is filled red with no stroke.
        for (
            const char* line : {
                R"(doc.new {"model": "rgb", "name": "Poster"})",
                R"(custom.add {"name": "Ink", "model": "cmyk", "values": [0, 1, 0, 0], "spot": true})",
                R"(pattern.add {"name": "Dots"})",
                R"(gradient.add {"name": "Dusk"})",
                R"(art.add {"kind": "rect", "bounds": [0, 0, 10, 10], "fill": {"custom": "Ink", "tint": 0.5}, "stroke": {"rgb": [1, 0, 0]}})",
                R"(art.add {"kind": "rect", "bounds": [0, 0, 10, 10], "fill": {"custom": "Ink", "tint": 0.25}, "stroke": {"gradient": "Dusk"}})",
                R"(art.add {"kind": "ellipse", "bounds": [0, 0, 10, 10], "fill": {"rgb": [1, 0, 0]}, "stroke": {"none": true}})",
            })
            run(line);
    }
    // Runs one script line and returns what it printed; a ScriptError from the line propagates to
    // the caller.
    std::string run(const std::string& line)
    {
        std::ostringstream out;
        engine.runLine(line, ctx, out);
        return out.str();
    }
    // Returns the error text of a line that should fail, or "no error" when it succeeds, so tests
    // compare messages directly.
    std::string failure(const std::string& line)
    {
        try {
            run(line);
        } catch (const app::ScriptError& e) {
            return e.what();
        }
        return "no error";
    }
    // Copies a list the host allocated so it can be disposed straight away; a null list gives an
    // empty vector whatever the count.
    std::vector<LMColor> Listed(LMColor* colors, int32_t count)
    {
        return colors ? std::vector<LMColor>(colors, colors + count) : std::vector<LMColor>{};
    }

    host::Host host;
    bool registered = (host::registerDocumentServices(host), true);
    app::ScriptContext ctx{host};
    app::ScriptEngine engine;
    // Declared after the registration member, so the suite tables are acquired from a host that
    // already has the document services.
    Suites s{host};
    // The workspace model is shared, so tests here reach the document the constructor made through
    // it.
    doc::Model& m = doc::workspace().model;
};

TEST_F(CommandServices, ColourWalksListEachColourOnceInPaintOrder)
{
    auto* collect = acquire<LMCollectColorsSuite>(host, kLMCollectColorsSuite, kLMCollectColorsSuiteVersion);
    LMColor* colors = nullptr;
    int32_t count = 0;
    // The array must be copied before DisposeColors frees it.
    ASSERT_EQ(collect->CollectColors(&colors, &count), 0);
    auto all = Listed(colors, count);
    collect->DisposeColors(colors);
    // The tints count as their colour; the pattern's tile (a white square) is not art of a layer.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].kind, kLMCustomColor);
    // The listed custom colour carries tint 0, although the art used 0.5 and 0.25, so both tints
    // fold into one entry.
    EXPECT_EQ(all[0].c.c.tint, 0);
    EXPECT_EQ(all[1].kind, kLMThreeColor);
    EXPECT_EQ(all[2].kind, kLMGradientColor);

    ASSERT_EQ(s.paint->GetArtColors(kLMWalkAllArt, &colors, &count), 0);
    auto solid = Listed(colors, count);
    s.paint->DisposeArtColors(colors);
    ASSERT_EQ(solid.size(), 3u) << "two tints and red; no gradient";
    // In paint order the walk yields Ink 0.5, then red from the first stroke, then Ink 0.25; the
    // ellipse's red is not listed again, so the third entry is the 0.25 tint.
    EXPECT_EQ(solid[2].c.c.tint, 0.25);

    // Nothing is selected in this document, so the selected walk gives a count of zero and a null
    // list.
    ASSERT_EQ(s.paint->GetArtColors(kLMWalkSelectedArt, &colors, &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(colors, nullptr);
    // A walk value outside the known ones is rejected.
    EXPECT_EQ(s.paint->GetArtColors(0x107, &colors, &count), kLMBadParameterErr);
}

TEST_F(CommandServices, ProgressStopsWhereTheScriptSaid)
{
    auto* progress = acquire<LMProgressSuite>(host, kLMProgressSuite, kLMProgressSuiteVersion);
    // Arms a stop that takes effect after two steps are done.
    run(R"(progress.cancel {"after": 2})");
    LMBool stopped = 0;
    // The dump below shows the title as "Merging", without the key before the equals sign.
    ASSERT_EQ(progress->Begin("$$$/T/Merge=Merging", 4), 0);
    EXPECT_EQ(progress->Begin("again", 1), kLMBadParameterErr) << "one run at a time";
    // IsStopped stays false before each of the two SetDone calls; once done reaches 2, the armed
    // stop fires.
    for (int32_t done = 1; done <= 2; ++done) {
        EXPECT_EQ(progress->IsStopped(&stopped), 0);
        EXPECT_FALSE(stopped);
        progress->SetDone(done);
    }
    EXPECT_EQ(progress->IsStopped(&stopped), 0);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(progress->End(), 0);
    EXPECT_EQ(run(R"(dump {"what": "progress"})"),
              "{\"progress\":[{\"title\":\"Merging\",\"total\":4,\"done\":2,\"stopped\":true}]}\n");
    // The stop was used up.
    progress->Begin("next", 3);
    progress->SetDone(3);
    progress->IsStopped(&stopped);
    EXPECT_FALSE(stopped);
    progress->End();
}

TEST_F(CommandServices, ReorderingTakesExactlyTheGroupsMembersAndRollsBack)
{
    LMSwatchGroupHandle main = nullptr;
    // The main group is group 0; its first two swatches are swapped below.
    s.group->GetNthGroup(nullptr, 0, &main);
    LMSwatchHandle none = nullptr, reg = nullptr;
    s.group->GetNthSwatchInGroup(main, 0, &none);
    s.group->GetNthSwatchInGroup(main, 1, &reg);
    LMSwatchHandle twice[] = {none, none}, swapped[] = {reg, none};
    m.beginTransaction();
    // A list naming one swatch twice is refused, and so is a list that leaves out a member.
    EXPECT_EQ(s.group->ReorderSwatches(main, twice, 2), kLMBadParameterErr);
    EXPECT_EQ(s.group->ReorderSwatches(main, swapped, 1), kLMBadParameterErr);
    EXPECT_EQ(s.group->ReorderSwatches(main, swapped, 2), 0);
    LMSwatchHandle first = nullptr;
    s.group->GetNthSwatchInGroup(main, 0, &first);
    EXPECT_EQ(first, reg);
    // UndoChanges inside the open transaction rolls the reorder back, so after endTransaction the
    // first swatch is the original one again.
    s.undo->UndoChanges();
    m.endTransaction();
    s.group->GetNthSwatchInGroup(main, 0, &first);
    EXPECT_EQ(first, none);
}

TEST_F(CommandServices, LockedColoursBrushesAndStylesSurviveAFile)
{
    run(R"(custom.lock {"name": "Ink", "locked": true})");
    run(R"(brush.add {"pattern": "Dots"})");
    run(R"(style.add {"fill": {"custom": "Ink"}, "stroke": {"rgb": [0, 0, 1]}})");
    auto& before = m.front()->s;
    ASSERT_TRUE(before.byName<doc::CustomColor>("Ink")->locked);
    // A brush made from a pattern takes the pattern's name followed by " Brush".
    EXPECT_EQ(before.brushes().front().name, "Dots Brush");
    auto path = std::filesystem::temp_directory_path() / ("lumarch-lock-" + std::to_string(::getpid()) + ".lm");
    // saveDocument returns an empty string on success and an error text otherwise.
    ASSERT_EQ(doc::saveDocument(*m.front(), path.string()), "");
    std::string error;
    auto again = doc::readDocument(path, error);
    std::filesystem::remove(path);
    ASSERT_TRUE(again) << error;
    // The state read back equals the saved one as a whole, including the lock, the brush and the
    // style.
    EXPECT_TRUE(again->s == before);

    LMCustomColorHandle ink = nullptr;
    s.custom->GetCustomColorByName("Ink", &ink);
    LMBool locked = 0;
    EXPECT_EQ(s.custom->IsCustomColorLocked(ink, &locked), 0);
    EXPECT_TRUE(locked);
    EXPECT_EQ(failure(R"(custom.lock {"name": "Nope", "locked": true})"), "no custom colour is called \"Nope\"");
    EXPECT_EQ(failure(R"(brush.add {"pattern": "Nope"})"), "no pattern is called \"Nope\"");
    EXPECT_EQ(failure(R"(progress.cancel {"after": -1})"), "argument \"after\" must be a number of steps");
}

}  // namespace
