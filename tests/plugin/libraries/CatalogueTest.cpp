// The catalogue over real library folders: listing rules, order, command
// numbers, the Window menu and the persistent libraries.
#include "Fixtures.h"
#include "LibraryHost.h"

#include "libraries/FolderScan.h"

#include <gmock/gmock.h>

using namespace libtest;
using testing::ElementsAre;

namespace {

// Fixture whose helpers read the host's catalogue and menu dumps as JSON. Each test writes its
// library files under the fixture's folders before calling start(), then checks the dumps.
class Catalogue : public LibraryHost {
protected:
    // Display names of the entries of a root (or of a folder's children), in order.
    static std::vector<std::string> Names(const rapidjson::Value& entries)
    {
        std::vector<std::string> out;
        // Every entry must carry a string "name". rapidjson's GetArray and GetString assert on
        // other types; they do not skip them.
        for (auto& e : entries.GetArray()) out.push_back(e["name"].GetString());
        return out;
    }
    // Parses the host's catalogue dump. The tests below read its "user", "application", "other",
    // "persistent", "problems" and "empty" members.
    rapidjson::Document catalogue() { return json(R"(dump {"what": "catalogue"})"); }
    // Texts of the menu items in the group, in order.
    std::vector<std::string> MenuTexts(const std::string& group)
    {
        // The menus dump holds the items of every group at once. Matching "group" keeps a single
        // submenu.
        auto menus = json(R"(dump {"what": "menus"})");
        std::vector<std::string> out;
        for (auto& m : menus["menus"].GetArray())
            if (m["group"] == group.c_str() && m["text"].IsString()) out.push_back(m["text"].GetString());
        return out;
    }
};

TEST_F(Catalogue, UserFolderListsFilesThenFoldersInNameOrderWithHiddenOnesLeftOut)
{
    const auto user = home / "Swatches";
    WriteFile(user / "Warm.cse", SampleExchange().data);
    WriteFile(user / "Brights.vcb", LabBook(1, {{u"Orange", {255, 128, 0}}}).data);
    // The leading dot hides this file. It does not appear in any expectation below.
    WriteFile(user / ".secret.cse", SampleExchange().data);
    // Content is not checked for the user root. This text file is expected in the listing like any
    // library.
    WriteFile(user / "notes.txt", "any file is listed");
    WriteFile(user / "Sub" / "Inner.cse", SampleExchange().data);
    WriteFile(user / "A&B.cse", SampleExchange().data);
    // The files are written before start(), so the catalogue dumped next includes them.
    start();
    auto c = catalogue();
    ASSERT_TRUE(c["catalogue"]["user"].IsArray());
    const auto& entries = c["catalogue"]["user"];
    // As people read them: case does not come first.
    EXPECT_THAT(Names(entries), ElementsAre("A&B.cse", "Brights.vcb", "notes.txt", "Sub", "Warm.cse"));
    EXPECT_THAT(Names(entries[3]["children"]), ElementsAre("Inner.cse"));
    // Files first, then folders, each taking the next command number from 30000.
    EXPECT_EQ(entries[0]["id"].GetInt(), 30000);
    // A&B.cse, Brights.vcb, notes.txt and Warm.cse take 30000 to 30003. Sub, the only folder, then
    // gets 30004, and its child gets 30005. So display order and numbering order differ.
    EXPECT_EQ(entries[3]["id"].GetInt(), 30004);
    EXPECT_EQ(entries[3]["children"][0]["id"].GetInt(), 30005);
    // A single library found anywhere is enough for "empty" to be false.
    EXPECT_FALSE(c["catalogue"]["empty"].GetBool());

    // The user root is a submenu of Window > Swatch Libraries; "&" shows literally.
    EXPECT_THAT(MenuTexts("Window/Swatch Libraries"), ElementsAre("User Defined", "&Other Library..."));
    // Menu item names count in menu order, depth first. User Defined is 1, A&B.cse 2, Brights.vcb
    // 3, notes.txt 4, Sub 5, Inner.cse 6 and Warm.cse 7. So item 5's submenu holds Sub's children.
    EXPECT_THAT(MenuTexts("_Swatch Library Menu Item 1 Submenu"),
                ElementsAre("A&&B.cse", "Brights.vcb", "notes.txt", "Sub", "Warm.cse"));
    EXPECT_THAT(MenuTexts("_Swatch Library Menu Item 5 Submenu"), ElementsAre("Inner.cse"));

    // Choosing a library in the menu opens it.
    EXPECT_EQ(run(R"(menu.invoke {"item": "_Swatch Library Menu Item 7"})"), R"({"result":0})");
    EXPECT_TRUE(catalogue()["catalogue"]["user"][4]["open"].GetBool());
}

TEST_F(Catalogue, ApplicationFoldersShareARootAndTheFirstFolderWins)
{
    WriteFile(share / "Swatches" / "Basic.cse", SampleExchange().data);
    // The same name is already taken from the first folder. So this copy's text content never
    // reaches the listing.
    WriteFile(share / "Color Books" / "Basic.cse", "from the second folder");
    WriteFile(share / "Color Books" / "Other.cse", SampleExchange().data);
    start();
    auto c = catalogue();
    const auto& app = c["catalogue"]["application"];
    EXPECT_THAT(Names(app), ElementsAre("Basic.cse", "Other.cse"));
    // The surviving entry's path points into the first folder, not the second.
    EXPECT_EQ(std::string(app[0]["path"].GetString()), (share / "Swatches" / "Basic.cse").string());
    // No home Swatches folder exists here, so there is no user root. The Window menu then lists
    // application entries directly, with no User Defined submenu.
    EXPECT_TRUE(c["catalogue"]["user"].IsNull());
    EXPECT_THAT(MenuTexts("Window/Swatch Libraries"), ElementsAre("Basic.cse", "Other.cse", "&Other Library..."));
}

TEST_F(Catalogue, ColourBookNamesAndTheHiddenFolderFollowTheirHostFolders)
{
    // Folder 71 is "Color Books": names starting "Color Book" must be colour books.
    // Folder 72 is "Legacy": no library subfolder of that name is listed.
    fs::create_directories(share / "Color Books");
    fs::create_directories(share / "Swatches" / "Legacy");
    const auto user = home / "Swatches";
    WriteFile(user / "Color Book Pastel.vcb", LabBook(2, {{u"Pink", {200, 150, 120}}}).data);
    // Text content fails the colour-book check, so this file is dropped. Pastel, built with real
    // LabBook bytes, stays.
    WriteFile(user / "Color Book Fake.vcb", "not a colour book");
    // This file is listed even though its name starts with "Color Book" and its content is not a
    // book.
    WriteFile(user / "Color Books", "exactly the folder's name");
    WriteFile(user / "Legacy" / "Old.cse", SampleExchange().data);
    // Legacy is left out but Legacy2 is kept, so the match is on the whole folder name.
    WriteFile(user / "Legacy2" / "Old.cse", SampleExchange().data);
    start();
    auto c = catalogue();
    EXPECT_THAT(Names(c["catalogue"]["user"]), ElementsAre("Color Book Pastel.vcb", "Color Books", "Legacy2"));
}

TEST_F(Catalogue, NoLibrariesAtAllShowsTheNoLibrariesItem)
{
    // The only file lies outside both library roots, so no library is found.
    WriteFile(root / "elsewhere" / "Loose.cse", SampleExchange().data);
    start();
    auto c = catalogue();
    EXPECT_TRUE(c["catalogue"]["empty"].GetBool());
    EXPECT_THAT(MenuTexts("Window/Swatch Libraries"), ElementsAre("No Libraries found", "&Other Library..."));
    // A library opened from elsewhere: its panel's libraries popup says so too, disabled.
    run("library.open {\"path\": " + Quoted(root / "elsewhere" / "Loose.cse") + "}");
    auto panel = json(R"(dump {"what": "panel", "panel": "CorvaneSwatchLibrary_1"})");
    std::vector<std::string> texts;
    for (auto& item : panel["libraries"].GetArray()) texts.push_back(item["text"].GetString());
    EXPECT_THAT(texts, ElementsAre("Save Swatches...", "Other Library...", "No Libraries found"));
    EXPECT_FALSE(panel["libraries"][2]["enabled"].GetBool());
}

TEST_F(Catalogue, LinkLoopsEndAndMissingFoldersAreReported)
{
    const auto user = home / "Swatches";
    WriteFile(user / "Deep" / "One.cse", SampleExchange().data);
    // Back points to the user root, making a loop through Deep.
    fs::create_directory_symlink(user, user / "Deep" / "Back");
    // Again is a second way into Deep. Again sorts first, so it is the one whose children get
    // listed.
    fs::create_directory_symlink(user / "Deep", user / "Again");
    start();
    auto c = catalogue();
    const auto& entries = c["catalogue"]["user"];
    EXPECT_THAT(Names(entries), ElementsAre("Again", "Deep"));
    // Each real folder is scanned once: the second way into it lists nothing.
    EXPECT_THAT(Names(entries[0]["children"]), ElementsAre("Back", "One.cse"));
    EXPECT_TRUE(entries[1]["children"].GetArray().Empty());

    int32_t next = 30000;
    // The scanner is driven directly, without the host, to read its problem list for a path that
    // does not exist.
    lm::FolderScanner scanner({}, next);
    lm::Swatches into("", "", true, -1);
    // root/gone is never created.
    scanner.Scan((root / "gone").string(), into);
    ASSERT_EQ(scanner.problems().size(), 1u);
    EXPECT_EQ(scanner.problems()[0].path, (root / "gone").string());
}

TEST_F(Catalogue, UnreadableFolderIsReportedAndTheRestListed)
{
    // The superuser can read the folder whatever its mode, so the expectations would not hold.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    const auto user = home / "Swatches";
    WriteFile(user / "Shut" / "In.cse", SampleExchange().data);
    WriteFile(user / "Open.cse", SampleExchange().data);
    // Removing every permission bit stops the scan from reading Shut's contents.
    fs::permissions(user / "Shut", fs::perms::none);
    start();
    auto c = catalogue();
    // Access is restored before any ASSERT can leave the test, so the temporary tree stays
    // removable.
    fs::permissions(user / "Shut", fs::perms::owner_all);
    // The unreadable folder is still listed by name, alongside one entry in "problems".
    EXPECT_THAT(Names(c["catalogue"]["user"]), ElementsAre("Open.cse", "Shut"));
    ASSERT_EQ(c["catalogue"]["problems"].Size(), 1u);
}

TEST_F(Catalogue, PersistentLibrariesComeBackWhileTheirFilesExist)
{
    const auto kept = home / "Swatches" / "Kept.cse";
    const auto gone = home / "Elsewhere" / "Gone.cse";
    const auto dropped = home / "Swatches" / "Dropped.cse";
    for (const auto& p : {kept, gone, dropped}) WriteFile(p, SampleExchange().data);
    start();
    for (const auto& p : {gone, kept, dropped})
        EXPECT_EQ(run("library.persist {\"path\": " + Quoted(p) + ", \"on\": true}"), R"({"result":0})");
    // Turning Dropped off leaves two stored paths, Gone and Kept. The raw prefs dump shows this as
    // "_count":2.
    run("library.persist {\"path\": " + Quoted(dropped) + ", \"on\": false}");
    EXPECT_NE(run(R"(dump {"what": "prefs"})").find(R"("LMPalettorPersistentPrefix/_count":2)"), std::string::npos);
    // Gone is deleted between the two starts. It was still persisted when removed.
    fs::remove(gone);
    // The second start reads the stored paths back. Only paths whose files still exist are
    // reopened.
    start();
    auto c = catalogue();
    ASSERT_EQ(c["catalogue"]["persistent"].Size(), 1u);
    EXPECT_EQ(std::string(c["catalogue"]["persistent"][0].GetString()), kept.string());
    const auto& entries = c["catalogue"]["user"];
    EXPECT_THAT(Names(entries), ElementsAre("Dropped.cse", "Kept.cse"));
    // Dropped is listed as a user library but is neither persistent nor reopened.
    EXPECT_FALSE(entries[0]["persistent"].GetBool());
    EXPECT_FALSE(entries[0]["open"].GetBool());
    EXPECT_TRUE(entries[1]["persistent"].GetBool());
    EXPECT_TRUE(entries[1]["open"].GetBool());
    EXPECT_TRUE(c["catalogue"]["other"].IsNull()) << "the file that is gone is not restored";
}

}  // namespace
