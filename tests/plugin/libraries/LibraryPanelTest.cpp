// Library panels through a whole host: a library in its panel, moving between libraries,
// Add to Swatches, applying a library's swatch, Persistent across a restart, and the
// user's folders read again.
#include "Fixtures.h"
#include "LibraryHost.h"

#include <gmock/gmock.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

using namespace libtest;

namespace {

// Each test starts with three identical exchange files in the user's Swatches folder, one of them
// inside the subfolder More.
class LibraryPanels : public LibraryHost {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so home exists and the environment points at it before any
        // file is written.
        LibraryHost::SetUp();
        // Catalogue order: A.cse, B.cse, then the folder More with C.cse.
        for (const char* name : {"A.cse", "B.cse", "More/C.cse"})
            WriteFile(home / "Swatches" / name, SampleExchange().data);
        // The host starts only after the files are written, so its catalogue already holds all
        // three libraries.
        start();
    }
    // Opens a library by its full path under home/Swatches; the script's output is discarded.
    void open(const std::string& name) { run("library.open {\"path\": " + Quoted(home / "Swatches" / name) + "}"); }
    rapidjson::Document panel(int n = 1)
    {
        // n picks the panel by its numeric suffix, and a library opened while others have panels
        // gets the next number; panel() with no argument means the first.
        return json(R"(dump {"what": "panel", "panel": "CorvaneSwatchLibrary_)" + std::to_string(n) + "\"}");
    }
    std::string shows(int n = 1) { return panel(n)["library"].GetString(); }
    bool enabled(const rapidjson::Document& p, const char* button) { return p["buttons"][button]["enabled"].GetBool(); }
    // Returns null when no menu entry carries the id; the tests dereference the result directly.
    const rapidjson::Value* item(const rapidjson::Document& p, int id)
    {
        for (auto& i : p["menu"].GetArray())
            if (i["id"].GetInt() == id) return &i;
        return nullptr;
    }
    std::vector<std::string> documentSwatches()
    {
        std::vector<std::string> names;
        auto doc = json(R"(dump {"what": "swatches"})");
        // Names come in the document's swatch order, which the ElementsAre checks depend on.
        for (auto& s : doc["swatches"].GetArray()) names.push_back(s["name"].GetString());
        return names;
    }
    std::string click(int n, const char* id)
    {
        return run(R"(ui.click {"panel": "CorvaneSwatchLibrary_)" + std::to_string(n) + R"(", "id": ")" + id + "\"}");
    }
};

TEST_F(LibraryPanels, PreviousAndNextFollowTheCatalogueAndStopAtItsEnds)
{
    open("A.cse");
    auto first = panel();
    EXPECT_STREQ(first["library"].GetString(), "A.cse");
    EXPECT_TRUE(first["readOnly"].GetBool());
    // A is first in the catalogue, so Previous is off and Next is on.
    EXPECT_FALSE(enabled(first, "PreviousButton"));
    EXPECT_TRUE(enabled(first, "NextButton"));
    EXPECT_EQ(first["viewStyle"].GetInt(), 3) << "a library opens as a list";
    EXPECT_TRUE(first["findShown"].GetBool());

    click(1, "NextButton");
    EXPECT_EQ(shows(), "B.cse") << "shown in the same panel";
    // A second Next passes from B.cse into the folder More and reaches C.cse, the last library, so
    // Next turns off.
    click(1, "NextButton");
    auto last = panel();
    EXPECT_STREQ(last["library"].GetString(), "C.cse") << "a folder's libraries follow in their order";
    EXPECT_FALSE(enabled(last, "NextButton"));
    EXPECT_THAT(run(R"(ui.panels {})"), testing::HasSubstr(R"("title":"C.cse")"));
    click(1, "PreviousButton");
    EXPECT_EQ(shows(), "B.cse");

    // A library without a panel gets one; one with a panel is brought forward, not shown twice.
    open("A.cse");
    // Panel 1 shows B at this point, so opening A again creates a second panel instead of reusing
    // the first.
    EXPECT_EQ(shows(2), "A.cse");
    // Next from A would lead to B, which already has panel 1, so panel 2 stays on A and panel 1
    // keeps B.
    click(2, "NextButton");
    EXPECT_EQ(shows(2), "A.cse");
    EXPECT_EQ(shows(1), "B.cse");
}

TEST_F(LibraryPanels, TheLibrariesPopupListsTheCatalogueWithItsFolders)
{
    open("A.cse");
    auto p = panel();
    std::vector<int> ids;
    for (auto& i : p["libraries"].GetArray()) ids.push_back(i["id"].GetInt());
    // Save Swatches, Other Library, then "User Defined" holding A, B and the folder More.
    ASSERT_EQ(ids.size(), 3u);
    // The first two entries have fixed ids; only the catalogue entries after them are nested.
    EXPECT_EQ(ids[0], 16001);
    EXPECT_EQ(ids[1], 16002);
    const auto& user = p["libraries"][2];
    EXPECT_STREQ(user["text"].GetString(), "User Defined");
    // The User Defined submenu holds A, B and More in that order, so More is at index 2.
    ASSERT_EQ(user["submenu"].Size(), 3u);
    EXPECT_STREQ(user["submenu"][2]["text"].GetString(), "More");
    // C's id is read from the More submenu instead of being written out, and then chosen through
    // the library button's menu.
    const int c = user["submenu"][2]["submenu"][0]["id"].GetInt();
    run(R"(ui.menu {"panel": "CorvaneSwatchLibrary_1", "id": "LibMenuButton", "item": )" + std::to_string(c) + "}");
    EXPECT_EQ(shows(), "C.cse");
}

TEST_F(LibraryPanels, AddToSwatchesCopiesTheSelectionIntoTheFrontDocument)
{
    open("A.cse");
    // Menu item 7 is Add to Swatches; it stays off until a document exists to receive the
    // swatches.
    EXPECT_FALSE((*item(panel(), 7))["enabled"].GetBool()) << "no document to add to";
    run(R"(doc.new {"model": "rgb", "name": "Poster"})");
    EXPECT_TRUE((*item(panel(), 7))["enabled"].GetBool());
    // Ink, and the colour group Warm with its two swatches.
    run(R"(ui.select {"panel": "CorvaneSwatchLibrary_1", "id": "multicolumntree", "rows": [1, 3]})");
    run(R"(ui.menu {"panel": "CorvaneSwatchLibrary_1", "item": 7})");
    // The new document already holds [None] and [Registration]; Ink follows, then Warm's two
    // swatches Red and Rose.
    EXPECT_THAT(documentSwatches(), testing::ElementsAre("[None]", "[Registration]", "Ink", "Red", "Rose"));
    EXPECT_EQ(panel()["rows"].Size(), 6u) << "the library itself is unchanged";
}

TEST_F(LibraryPanels, ALibrarySwatchPaintsTheSelectedArtByClickAndByReplay)
{
    run(R"(doc.new {"model": "rgb", "name": "Poster"})");
    run(R"(art.add {"kind": "rect", "bounds": [0, 0, 10, 10]})");
    run(R"(art.select {"all": true})");
    open("A.cse");
    // Serialises the first art object's fill as compact JSON, so a fill compares as one string.
    auto fill = [&] {
        auto art = json(R"(dump {"what": "art"})");
        rapidjson::StringBuffer b;
        rapidjson::Writer<rapidjson::StringBuffer> w(b);
        art["art"][0]["fill"].Accept(w);
        return std::string(b.GetString());
    };
    // Clicking row 2 applies the global colour Sea; the check expects it in the document as a
    // custom colour with tint 0.
    run(R"(ui.click {"panel": "CorvaneSwatchLibrary_1", "id": "multicolumntree", "row": 2})");
    EXPECT_EQ(fill(), R"({"custom":"Sea","tint":0.0})") << "the global colour joined the document";
    // A recorded step naming a swatch only a library has.
    run(R"(action.play {"event": "lm_plugin_swatches", "params": {"swch": "Red"}})");
    // Replaying a step that names Red, a swatch only the library holds, paints plain RGB red.
    EXPECT_EQ(fill(), R"({"rgb":[1.0,0.0,0.0]})");
    // A name that no open library holds raises the "Cannot find the swatch." alert instead of
    // painting.
    run(R"(action.play {"event": "lm_plugin_swatches", "params": {"swch": "Nobody"}})");
    EXPECT_THAT(run(R"(dump {"what": "alerts"})"), testing::HasSubstr("Cannot find the swatch."));
}

TEST_F(LibraryPanels, LibrariesFromHostDocumentsTakeTheSpotColourMode)
{
    run(R"(doc.new {"model": "rgb", "name": "Poster"})");
    run("doc.save {\"path\": " + Quoted(root / "Doc.lm") + "}");
    // The saved document, opened as a library, takes panel 1 and A.cse takes panel 2.
    run("library.open {\"path\": " + Quoted(root / "Doc.lm") + "}");
    open("A.cse");
    EXPECT_EQ(panel(1)["spotMode"].GetInt(), 0);
    // Spot Colors replayed with Lab values, then the host's announcement.
    run(R"(action.play {"event": "lm_plugin_swatches", "params": {"menu": 10, "labs": true}})");
    // The mode changes only after the host's notification; panel 2, from an exchange file, stays
    // at 0.
    run(R"(notify {"type": "LM Document Spot Color Mode Changed Notifier"})");
    EXPECT_EQ(panel(1)["spotMode"].GetInt(), 1);
    EXPECT_EQ(panel(2)["spotMode"].GetInt(), 0) << "an exchange file has no mode of its own";
}

TEST_F(LibraryPanels, APersistentLibraryOpensAgainAfterARestartWhileItsFileExists)
{
    open("B.cse");
    // Menu item 20 toggles Persistent; the check below expects it to be checked as well.
    run(R"(ui.menu {"panel": "CorvaneSwatchLibrary_1", "item": 20})");
    EXPECT_TRUE(panel()["persistent"].GetBool());
    EXPECT_TRUE((*item(panel(), 20))["checked"].GetBool());
    stop();
    // A full stop and start; the persistent library comes back in its panel and is shown.
    start();
    EXPECT_EQ(shows(), "B.cse");
    EXPECT_TRUE(panel()["shown"].GetBool());
    stop();
    // The file is removed between two runs, so the next start finds a persistent library that has
    // no file.
    fs::remove(home / "Swatches" / "B.cse");
    start();
    // With no library restored there is no panel to dump, and the script verb throws.
    EXPECT_THROW(panel(), lumarch::app::ScriptError) << "a library whose file went is not restored";
}

TEST_F(LibraryPanels, ReadingTheUserFoldersAgainKeepsAnOpenLibraryAndRebuildsTheMenus)
{
    open("B.cse");
    fs::remove(home / "Swatches" / "B.cse");
    WriteFile(home / "Swatches" / "Added.cse", SampleExchange().data);
    // The refresh notification rereads the user's folders, and menu.update then rebuilds the
    // libraries submenu from the new catalogue.
    run(R"(notify {"type": "LM Cloud Settings Library Refresh Notifier"})");
    run(R"(menu.update {"item": "Corvane Swatch Libraries Submenu"})");
    const std::string menus = run(R"(dump {"what": "menus"})");
    EXPECT_THAT(menus, testing::HasSubstr(R"("text":"Added.cse")"));
    EXPECT_THAT(menus, testing::Not(testing::HasSubstr(R"("text":"B.cse")")));
    EXPECT_EQ(shows(), "B.cse") << "the panel keeps its library";
    // The open panel still shows B.cse with all 6 rows, even though its file is gone.
    EXPECT_EQ(panel()["rows"].Size(), 6u);
}

}  // namespace
