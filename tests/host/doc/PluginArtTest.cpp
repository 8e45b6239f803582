/*
 * Tests plug-in art in the document model through the host suites. It covers dictionary entries
 * that refer to art or patterns or merely mark a key, plug-in groups with their edit and result
 * parts, repeats that show a group's edit art elsewhere, and isolation mode. The PluginArt fixture
 * makes a document per test and offers helpers that save the front document to a temporary
 * directory and read it back, optionally after replacing the file's text. lastError keeps the
 * reader's message. Repeats adds a group whose edit art holds one tile, and several tests alter
 * saved text and expect the reader to refuse the result as damaged.
 */
#include "DocFixture.h"

#include "app/DocumentSvg.h"
#include "doc/LmFile.h"
#include "doc/Workspace.h"
#include "lmsdk/LMArtSelectionSuite.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMIsolationModeSuite.h"
#include "lmsdk/LMPluginGroupSuite.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace lumarch;
using namespace lumarch::testing;

namespace {

class PluginArt : public ::testing::Test {
protected:
    void SetUp() override { doc::workspace().model.newDocument("D", 1); }
    // The temporary directory and every file a test saved into it are removed after each test.
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Makes a rectangle path in the front document; failures show as test failures rather than
    // stopping the test.
    LMArtHandle NewRect(double left, double top, double right, double bottom)
    {
        LMArtHandle art = nullptr;
        EXPECT_EQ(s.art->NewArt(kLMArtPathType, nullptr, &art), 0);
        LMRect r{left, top, right, bottom};
        EXPECT_EQ(s.art->SetPathShape(art, kLMRectangleShape, &r), 0);
        return art;
    }
    LMDictionaryRef DictOf(LMArtHandle art)
    {
        LMDictionaryRef d = nullptr;
        EXPECT_EQ(s.art->GetDictionary(art, &d), 0);
        return d;
    }
    doc::Document& front() { return *doc::workspace().model.front(); }
    // Saves the front document and, when text is given, overwrites the file with that text before
    // reading it back. This is how tests read a hand-altered file. On failure the result is null
    // and the reason is in lastError.
    std::unique_ptr<doc::Document> SaveAndOpen(const std::string& text = "")
    {
        std::filesystem::create_directories(dir);
        auto path = dir / "d.lm";
        EXPECT_EQ(doc::saveDocument(front(), path), "");
        if (!text.empty()) std::ofstream(path, std::ios::binary) << text;
        std::string error;
        auto opened = doc::readDocument(path, error);
        lastError = error;
        return opened;
    }
    // Returns the saved file's bytes as text, for tests to search or alter.
    std::string Saved()
    {
        std::filesystem::create_directories(dir);
        auto path = dir / "saved.lm";
        EXPECT_EQ(doc::saveDocument(front(), path), "");
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    host::Host host;
    // The comma expression registers the document services before Suites is built from the host.
    // iso and groups are declared later, so they are acquired after registration too.
    Suites s{(host::registerDocumentServices(host), host)};
    // The path joins the process id and the test name, so concurrent processes and successive
    // tests never share a directory.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lumarch-plugin-art-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string lastError;
    const LMIsolationModeSuite* iso =
        acquire<LMIsolationModeSuite>(host, kLMIsolationModeSuite, kLMIsolationModeSuiteVersion);
    const LMPluginGroupSuite* groups =
        acquire<LMPluginGroupSuite>(host, kLMPluginGroupSuite, kLMPluginGroupSuiteVersion);
};

// One dictionary holds three kinds of entry: art, a pattern and a marker. Each reads back as what
// was set, with its entry type. The entries survive a save and read, and references to disposed
// art or deleted patterns read as absent.
TEST_F(PluginArt, DictionariesHoldArtPatternAndMarkerEntries)
{
    LMArtHandle holder = NewRect(0, 10, 10, 0), backing = NewRect(0, 20, 20, 0);
    LMPatternHandle pattern = nullptr;
    ASSERT_EQ(s.pattern->NewPattern(&pattern), 0);
    LMDictionaryRef d = DictOf(holder);
    ASSERT_EQ(s.dict->SetArtEntry(d, "backing", backing), 0);
    ASSERT_EQ(s.dict->SetPatternEntry(d, "pattern", pattern), 0);
    ASSERT_EQ(s.dict->SetMarkerEntry(d, "marked"), 0);

    LMArtHandle art = nullptr;
    LMPatternHandle p = nullptr;
    EXPECT_EQ(s.dict->GetArtEntry(d, "backing", &art), 0);
    EXPECT_EQ(art, backing);
    EXPECT_EQ(s.dict->GetPatternEntry(d, "pattern", &p), 0);
    EXPECT_EQ(p, pattern);
    int32_t type = 0;
    const std::pair<const char*, int32_t> types[] = {
        {"backing", kLMArtEntry}, {"pattern", kLMPatternEntry}, {"marked", kLMMarkerEntry}};
    for (auto [key, want] : types) {
        EXPECT_EQ(s.dict->GetEntryType(d, key, &type), 0) << key;
        EXPECT_EQ(type, want) << key;
    }
    // A marker is no art and no boolean.
    LMBool b = 0;
    // A marker has no value, so reading it as a boolean or as art is refused.
    EXPECT_EQ(s.dict->GetBooleanEntry(d, "marked", &b), kLMBadParameterErr);
    EXPECT_EQ(s.dict->GetArtEntry(d, "marked", &art), kLMBadParameterErr);

    // Saved and read back the same.
    auto opened = SaveAndOpen();
    ASSERT_TRUE(opened) << lastError;
    // The whole document state compares equal after the round trip, entries included.
    EXPECT_TRUE(opened->s == front().s);

    // Entries naming what is gone read as absent and are not saved.
    ASSERT_EQ(s.art->DisposeArt(backing), 0);
    ASSERT_EQ(s.pattern->DeletePattern(pattern), 0);
    LMBool known = 1;
    EXPECT_EQ(s.dict->IsKnown(d, "backing", &known), 0);
    EXPECT_FALSE(known);
    EXPECT_EQ(s.dict->GetArtEntry(d, "backing", &art), kLMNotFoundErr);
    EXPECT_EQ(s.dict->GetPatternEntry(d, "pattern", &p), kLMNotFoundErr);
    EXPECT_EQ(s.dict->GetEntryType(d, "pattern", &type), kLMNotFoundErr);
    std::string text = Saved();
    EXPECT_EQ(text.find("\"backing\""), std::string::npos);
    EXPECT_NE(text.find("\"marked\""), std::string::npos);
}

// NewRect puts art in the front document, which is now Other. Art from D is refused as an entry
// there, as are null art and a null marker key.
TEST_F(PluginArt, ArtEntriesStayWithinTheirDocument)
{
    LMArtHandle here = NewRect(0, 1, 1, 0);
    doc::workspace().model.newDocument("Other", 1);
    LMArtHandle there = NewRect(0, 1, 1, 0);
    EXPECT_EQ(s.dict->SetArtEntry(DictOf(there), "k", here), kLMBadParameterErr);
    EXPECT_EQ(s.dict->SetArtEntry(DictOf(there), "k", nullptr), kLMBadParameterErr);
    EXPECT_EQ(s.dict->SetMarkerEntry(DictOf(there), nullptr), kLMBadParameterErr);
}

TEST_F(PluginArt, AFileNamingMissingArtIsDamaged)
{
    LMArtHandle holder = NewRect(0, 10, 10, 0), backing = NewRect(0, 20, 20, 0);
    ASSERT_EQ(s.dict->SetArtEntry(DictOf(holder), "backing", backing), 0);
    std::string text = Saved();
    // Finds the backing entry's art reference: the first "art": after the "backing" key.
    auto at = text.find("\"art\": ", text.find("\"backing\""));
    ASSERT_NE(at, std::string::npos);
    // Eight characters cover the seven of `"art": ` and the id's first digit; with an id of 2,
    // `"art": 2` becomes `"art": 9999`. A longer id keeps its remaining digits after the 9999.
    text.replace(at, 8, "\"art\": 9999");
    EXPECT_FALSE(SaveAndOpen(text));
    // The reader's message names the entry whose art is missing.
    EXPECT_NE(lastError.find("\"backing\""), std::string::npos) << lastError;
}

// A group class name can be added only once. A group's art type is kLMPluginGroupArt, and it has
// separate edit and result parts. Art goes into the parts and never into the group itself.
TEST_F(PluginArt, PluginGroupsHoldEditAndResultArt)
{
    LMPluginGroupHandle cls = nullptr, again = nullptr;
    ASSERT_EQ(groups->AddPluginGroup(nullptr, "Tiler", "Tiled Object", 0, &cls), 0);
    EXPECT_EQ(groups->AddPluginGroup(nullptr, "Tiler", "", 0, &again), kLMBadParameterErr);
    char name[16];
    EXPECT_EQ(groups->GetPluginGroupName(cls, name, sizeof name), 0);
    EXPECT_STREQ(name, "Tiler");

    LMArtHandle group = nullptr, edit = nullptr, result = nullptr;
    ASSERT_EQ(groups->NewPluginArt(cls, nullptr, &group), 0);
    ASSERT_EQ(groups->GetPluginArtEditArt(group, &edit), 0);
    ASSERT_EQ(groups->GetPluginArtResultArt(group, &result), 0);
    EXPECT_NE(edit, result);
    LMPluginGroupHandle of = nullptr;
    EXPECT_EQ(groups->GetPluginArtClass(group, &of), 0);
    EXPECT_EQ(of, cls);
    int32_t type = 0;
    EXPECT_EQ(s.art->GetArtType(group, &type), 0);
    EXPECT_EQ(type, kLMPluginGroupArt);

    // Art goes into the parts, not into the plug-in group itself.
    LMArtHandle tile = nullptr, copy = nullptr, bad = nullptr;
    ASSERT_EQ(s.art->NewArt(kLMArtPathType, edit, &tile), 0);
    LMRect r{0, 10, 20, 0};
    ASSERT_EQ(s.art->SetPathShape(tile, kLMRectangleShape, &r), 0);
    EXPECT_EQ(s.art->NewArt(kLMArtPathType, group, &bad), kLMBadParameterErr);
    EXPECT_EQ(s.art->DuplicateArt(tile, group, &bad), kLMBadParameterErr);
    ASSERT_EQ(s.art->DuplicateArt(tile, result, &copy), 0);
    // Moving the copy by (30, -5) takes the tile {0, 10, 20, 0} to {30, 5, 50, -5}, as the bounds
    // checks below show.
    LMArtMatrix move{1, 0, 0, 1, 30, -5};
    ASSERT_EQ(s.art->TransformArt(copy, &move), 0);
    ASSERT_EQ(s.art->SetArtOpacity(copy, 0.7), 0);
    // Opacity must lie in a range that allows 0.7 and refuses 1.5.
    EXPECT_EQ(s.art->SetArtOpacity(copy, 1.5), kLMBadParameterErr);
    LMArtMatrix turn{0, 1, -1, 0, 0, 0};
    // This matrix has rotation terms, and TransformArt refuses it for this copy.
    EXPECT_EQ(s.art->TransformArt(copy, &turn), kLMBadParameterErr);
    LMRect b{};
    ASSERT_EQ(s.art->GetArtBounds(copy, &b), 0);
    EXPECT_DOUBLE_EQ(b.left, 30);
    EXPECT_DOUBLE_EQ(b.top, 5);
    // The group's bounds cover the tile and the moved copy: x from 0 to 50, and y from 10 down to
    // -5.
    ASSERT_EQ(s.art->GetArtBounds(group, &b), 0);
    EXPECT_DOUBLE_EQ(b.left, 0);
    EXPECT_DOUBLE_EQ(b.right, 50);
    EXPECT_DOUBLE_EQ(b.top, 10);
    EXPECT_DOUBLE_EQ(b.bottom, -5);

    // A part goes only with its group.
    EXPECT_EQ(s.art->DisposeArt(edit), kLMBadParameterErr);
    EXPECT_EQ(groups->GetPluginArtEditArt(tile, &bad), kLMBadParameterErr);
    EXPECT_EQ(groups->MarkPluginArtChanged(group), 0);
    EXPECT_TRUE(front().s.checkInvariants());

    auto opened = SaveAndOpen();
    ASSERT_TRUE(opened) << lastError;
    EXPECT_TRUE(opened->s == front().s);

    // Disposing the group takes its parts with it, and the model's invariants still hold.
    ASSERT_EQ(s.art->DisposeArt(group), 0);
    EXPECT_TRUE(front().s.checkInvariants());
}

// A saved group is altered in three ways, as the case names say. Each altered file must be refused
// with "is damaged" in the message.
TEST_F(PluginArt, FilesKeepPluginGroupsWhole)
{
    LMPluginGroupHandle cls = nullptr;
    ASSERT_EQ(groups->AddPluginGroup(nullptr, "Tiler", "", 0, &cls), 0);
    LMArtHandle group = nullptr;
    ASSERT_EQ(groups->NewPluginArt(cls, nullptr, &group), 0);
    const std::string text = Saved();
    struct Case {
        const char* name;
        std::string from, to;
    } cases[] = {
        {"a class on a plain group", "\"type\": 10", "\"type\": 1"},
        {"no class", "\"pluginClass\": \"Tiler\"", "\"pluginClass\": \"\""},
        {"opacity out of range", "\"attrs\": 0", "\"opacity\": 3, \"attrs\": 0"},
    };
    for (auto& c : cases) {
        std::string bad = text;
        auto at = bad.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        bad.replace(at, c.from.size(), c.to);
        EXPECT_FALSE(SaveAndOpen(bad)) << c.name;
        EXPECT_NE(lastError.find("is damaged"), std::string::npos) << c.name << ": " << lastError;
    }
}

// A plug-in group whose edit art holds a 20 x 10 rectangle at the origin.
class Repeats : public PluginArt {
protected:
    // Builds the group and tile once for each Repeats test, after the base fixture has made the
    // document.
    void SetUp() override
    {
        PluginArt::SetUp();
        ASSERT_EQ(groups->AddPluginGroup(nullptr, "Tiler", "", 0, &cls), 0);
        ASSERT_EQ(groups->NewPluginArt(cls, nullptr, &group), 0);
        ASSERT_EQ(groups->GetPluginArtEditArt(group, &edit), 0);
        ASSERT_EQ(groups->GetPluginArtResultArt(group, &result), 0);
        ASSERT_EQ(s.art->NewArt(kLMArtPathType, edit, &tile), 0);
        ASSERT_EQ(s.art->SetPathShape(tile, kLMRectangleShape, &kTile), 0);
    }
    // Makes a repeat of the group's edit art with scale a and d and move tx and ty. The
    // off-diagonal terms are always zero, so these repeats never rotate.
    LMArtHandle Repeat(double a, double d, double tx, double ty)
    {
        const LMArtMatrix m{a, 0, 0, d, tx, ty};
        LMArtHandle r = nullptr;
        EXPECT_EQ(groups->NewPluginArtRepeat(group, &m, &r), 0);
        return r;
    }
    LMRect Bounds(LMArtHandle art)
    {
        LMRect b{};
        EXPECT_EQ(s.art->GetArtBounds(art, &b), 0);
        return b;
    }
    static bool Same(const LMRect& a, const LMRect& b)
    {
        // Exact comparison is enough here because every expected bound is an exact sum or product
        // of the test's numbers.
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }

    // The tile spans x 0 to 20 and y 0 to 10.
    static constexpr LMRect kTile{0, 10, 20, 0};
    LMPluginGroupHandle cls = nullptr;
    LMArtHandle group = nullptr, edit = nullptr, result = nullptr, tile = nullptr;
};

// A repeat moved by (30, -5) has its own type, sits in the result art, holds no children and takes
// the tile's bounds moved: {30, 5, 50, -5}. child starts as tile so the check shows it is
// overwritten with nullptr.
TEST_F(Repeats, ARepeatShowsTheEditArtWhereverItIsAndHoldsNone)
{
    LMArtHandle r = Repeat(1, 1, 30, -5), bad = nullptr;
    int32_t type = 0;
    EXPECT_EQ(s.art->GetArtType(r, &type), 0);
    EXPECT_EQ(type, kLMRepeatArt);
    LMArtHandle parent = nullptr, child = tile;
    EXPECT_EQ(s.art->GetArtParent(r, &parent), 0);
    EXPECT_EQ(parent, result);
    EXPECT_EQ(s.art->GetArtFirstChild(r, &child), 0);
    EXPECT_EQ(child, nullptr);
    EXPECT_TRUE(Same(Bounds(r), LMRect{30, 5, 50, -5}));
    // It follows the edit art.
    const LMRect wider{0, 10, 40, 0};
    ASSERT_EQ(s.art->SetPathShape(tile, kLMRectangleShape, &wider), 0);
    // Widening the tile to 40 moves the repeat's right edge to 70, and the group then spans 0 to
    // 70.
    EXPECT_TRUE(Same(Bounds(r), LMRect{30, 5, 70, -5}));
    EXPECT_TRUE(Same(Bounds(group), LMRect{0, 10, 70, -5}));

    // Only plug-in groups repeat, only their edit art, only moved and scaled; nothing goes inside.
    const LMArtMatrix turn{0, 1, -1, 0, 0, 0}, move{1, 0, 0, 1, 1, 1};
    EXPECT_EQ(groups->NewPluginArtRepeat(tile, &move, &bad), kLMBadParameterErr);
    EXPECT_EQ(groups->NewPluginArtRepeat(group, &turn, &bad), kLMBadParameterErr);
    EXPECT_EQ(groups->NewPluginArtRepeat(group, nullptr, &bad), kLMBadParameterErr);
    EXPECT_EQ(groups->NewPluginArtRepeat(group, &move, nullptr), kLMBadParameterErr);
    EXPECT_EQ(s.art->NewArt(kLMArtPathType, r, &bad), kLMBadParameterErr);
    EXPECT_EQ(s.art->DuplicateArt(tile, r, &bad), kLMBadParameterErr);
    EXPECT_TRUE(front().s.checkInvariants());

    // Made and taken back inside a message, it leaves the document as it was.
    const doc::DocState before = front().s;
    auto& model = doc::workspace().model;
    model.beginTransaction();
    Repeat(2, 1, 0, 0);
    ASSERT_EQ(s.art->TransformArt(r, &move), 0);
    ASSERT_EQ(s.art->DisposeArt(r), 0);
    // The rollback must undo the new repeat and also the move and disposal of the existing one.
    model.rollback();
    EXPECT_TRUE(front().s == before);
}

TEST_F(Repeats, TransformsAndCopiesTreatARepeatAsTheCopyItStandsFor)
{
    // Moving or scaling the whole group carries the repeat along with its source; moving
    // the repeat alone moves only it.
    LMArtHandle r = Repeat(1, 1, 30, 0);
    // scale doubles x, moves it by 5 and flips y. The tile's x 0 to 20 becomes 5 to 45, and y 0 to
    // 10 becomes 0 to -10. The repeat's x 30 to 50 becomes 65 to 105.
    const LMArtMatrix scale{2, 0, 0, -1, 5, 0}, shift{0.5, 0, 0, 1, 0, 7};
    ASSERT_EQ(s.art->TransformArt(group, &scale), 0);
    EXPECT_TRUE(Same(Bounds(tile), LMRect{5, 0, 45, -10}));
    EXPECT_TRUE(Same(Bounds(r), LMRect{65, 0, 105, -10}));
    // shift halves x and adds 7 to y. 65 to 105 becomes 32.5 to 52.5, and 0 to -10 becomes 7 to
    // -3. Only the repeat moves.
    ASSERT_EQ(s.art->TransformArt(r, &shift), 0);
    EXPECT_TRUE(Same(Bounds(r), LMRect{32.5, 7, 52.5, -3}));

    // Duplicated on its own, a repeat becomes a group of real copies with its own record.
    ASSERT_EQ(s.art->SetArtOpacity(r, 0.25), 0);
    ASSERT_EQ(s.dict->SetMarkerEntry(DictOf(r), "copy"), 0);
    LMArtHandle real = nullptr, inside = nullptr;
    // Duplicating a repeat alone yields a plain group holding a real copy of the tile. It keeps
    // the repeat's bounds, opacity and dictionary.
    ASSERT_EQ(s.art->DuplicateArt(r, nullptr, &real), 0);
    int32_t type = 0;
    EXPECT_EQ(s.art->GetArtType(real, &type), 0);
    EXPECT_EQ(type, kLMGroupArt);
    EXPECT_TRUE(Same(Bounds(real), Bounds(r)));
    ASSERT_EQ(s.art->GetArtFirstChild(real, &inside), 0);
    EXPECT_TRUE(Same(Bounds(inside), Bounds(r)));
    double opacity = 0;
    EXPECT_EQ(s.art->GetArtOpacity(real, &opacity), 0);
    EXPECT_EQ(opacity, 0.25);
    LMBool known = 0;
    EXPECT_EQ(s.dict->IsKnown(DictOf(real), "copy", &known), 0);
    EXPECT_TRUE(known);
    // The copy no longer follows the edit art.
    ASSERT_EQ(s.art->SetPathShape(tile, kLMRectangleShape, &kTile), 0);
    EXPECT_FALSE(Same(Bounds(real), Bounds(r)));

    // A copy of the whole group repeats its own edit art.
    LMArtHandle twin = nullptr, twinEdit = nullptr, twinResult = nullptr, twinRepeat = nullptr, twinTile = nullptr;
    // The twin's repeat shows the twin's tile. Moving that tile to x 100 changes the twin repeat
    // and leaves the original repeat alone.
    ASSERT_EQ(s.art->DuplicateArt(group, nullptr, &twin), 0);
    ASSERT_EQ(groups->GetPluginArtEditArt(twin, &twinEdit), 0);
    ASSERT_EQ(groups->GetPluginArtResultArt(twin, &twinResult), 0);
    ASSERT_EQ(s.art->GetArtFirstChild(twinResult, &twinRepeat), 0);
    ASSERT_EQ(s.art->GetArtFirstChild(twinEdit, &twinTile), 0);
    EXPECT_EQ(s.art->GetArtType(twinRepeat, &type), 0);
    EXPECT_EQ(type, kLMRepeatArt);
    const LMRect moved{100, 10, 120, 0};
    ASSERT_EQ(s.art->SetPathShape(twinTile, kLMRectangleShape, &moved), 0);
    EXPECT_FALSE(Same(Bounds(twinRepeat), Bounds(r)));
    EXPECT_TRUE(front().s.checkInvariants());

    // Saved and read back the same; a group goes with its repeats.
    auto opened = SaveAndOpen();
    ASSERT_TRUE(opened) << lastError;
    EXPECT_TRUE(opened->s == front().s);
    ASSERT_EQ(s.art->DisposeArt(group), 0);
    EXPECT_TRUE(front().s.checkInvariants());
}

TEST_F(Repeats, FilesKeepRepeatsToTheirOwnGroupsEditArt)
{
    Repeat(1, 1, 30, 0);
    LMArtHandle other = nullptr, otherEdit = nullptr;
    ASSERT_EQ(groups->NewPluginArt(cls, nullptr, &other), 0);
    ASSERT_EQ(groups->GetPluginArtEditArt(other, &otherEdit), 0);
    const std::string text = Saved();
    // Turns a handle into the number the file uses for that art.
    const auto number = [](LMArtHandle h) { return std::to_string(doc::idOf(doc::rawOf(h))); };
    LMArtHandle layer = nullptr;
    ASSERT_EQ(s.art->GetArtParent(group, &layer), 0);
    // Each case changes the first `from` after the repeat's type.
    struct Case {
        const char* name;
        std::string from, to;
    } cases[] = {
        {"another group's edit art", "\"source\": " + number(edit), "\"source\": " + number(otherEdit)},
        {"the result art", "\"source\": " + number(edit), "\"source\": " + number(result)},
        {"a turning matrix", "\"matrix\": [", "\"matrix\": [1, 1, 1, 1, 0, 0], \"unused\": ["},
        {"no matrix", "\"matrix\"", "\"matrixx\""},
        {"outside a result", "\"parent\": " + number(result), "\"parent\": " + number(layer)},
    };
    // The unaltered text must open, so each failure below comes from its own change.
    ASSERT_TRUE(SaveAndOpen(text)) << lastError;
    for (auto& c : cases) {
        std::string bad = text;
        // The search starts at the repeat's type field, so the first match is in the repeat's
        // record.
        auto at = bad.find(c.from, bad.find("\"type\": 17"));
        ASSERT_NE(at, std::string::npos) << c.name;
        bad.replace(at, c.from.size(), c.to);
        EXPECT_FALSE(SaveAndOpen(bad)) << c.name;
        EXPECT_NE(lastError.find("is damaged"), std::string::npos) << c.name << ": " << lastError;
    }
}

TEST_F(Repeats, TheSvgDrawsTheRepeatedArtOnceAndEachRepeatAsAUseOfIt)
{
    // One repeat is only moved and has opacity 0.5; the other is scaled twice as wide and moved 40
    // up.
    LMArtHandle moved = Repeat(1, 1, 30, -5), scaled = Repeat(2, 1, 0, 40);
    ASSERT_EQ(s.art->SetArtOpacity(moved, 0.5), 0);
    const std::string svg = app::documentSvg(front());
    const std::string id = std::to_string(doc::idOf(doc::rawOf(edit)));
    const std::string tileId = "data-art=\"" + std::to_string(doc::idOf(doc::rawOf(tile))) + "\"";
    const auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
        return n;
    };
    // The definition holds the tile once; the moved repeat uses it, y running down.
    EXPECT_EQ(count("<defs>"), 1u) << svg;
    EXPECT_EQ(count("<g id=\"art-" + id + "\">"), 1u) << svg;
    // The moved repeat is a use of the definition: y -5 becomes 5 because the SVG's y runs down,
    // and the opacity goes onto the use.
    EXPECT_NE(svg.find("<use href=\"#art-" + id + "\" data-art=\"" + std::to_string(doc::idOf(doc::rawOf(moved))) +
                       "\" transform=\"translate(30 5)\" opacity=\"0.5\"/>"),
              std::string::npos)
        << svg;
    // The scaled one is drawn out: the tile twice as wide, its stroke as it is.
    EXPECT_EQ(count("<use "), 1u) << svg;
    // The tile appears once in the definition and once drawn out for the scaled repeat, so its
    // data-art marker occurs twice.
    EXPECT_EQ(count(tileId), 2u) << svg;
    EXPECT_NE(svg.find("<g data-art=\"" + std::to_string(doc::idOf(doc::rawOf(scaled))) + "\">"), std::string::npos)
        << svg;
    // The drawn-out tile is 20 wide scaled by 2, giving 40, and its height stays 10.
    EXPECT_NE(svg.find("width=\"40\" height=\"10\" " + tileId), std::string::npos) << svg;
}

// The observer records each notification with whether isolation was active at that moment. Only a
// plug-in group can be isolated, and refused attempts send nothing. Each enter or exit sends a
// before and an after notification, so two round trips give eight.
TEST_F(PluginArt, IsolationIsEnteredAndLeftWithNotificationsAroundIt)
{
    struct Heard {
        std::string type;
        LMArtHandle art;
        bool entering, cancelled, activeThen;
    };
    std::vector<Heard> heard;
    doc::workspace().isolation.setObserver([&](const char* type, LMIsolationChange* c) {
        heard.push_back({type, c->art, c->entering != 0, c->cancelled != 0, doc::workspace().isolation.active()});
    });
    LMPluginGroupHandle cls = nullptr;
    ASSERT_EQ(groups->AddPluginGroup(nullptr, "Tiler", "", 0, &cls), 0);
    LMArtHandle group = nullptr, edit = nullptr, rect = NewRect(0, 1, 1, 0);
    ASSERT_EQ(groups->NewPluginArt(cls, nullptr, &group), 0);
    ASSERT_EQ(groups->GetPluginArtEditArt(group, &edit), 0);

    LMBool can = 0;
    // With nothing isolated, CanIsolate on null answers yes; once isolated, it answers no.
    EXPECT_EQ(iso->CanIsolate(nullptr, &can), 0);
    EXPECT_TRUE(can);
    EXPECT_EQ(iso->CanIsolate(rect, &can), 0);
    EXPECT_FALSE(can);
    EXPECT_EQ(iso->Enter(rect), kLMBadParameterErr);
    EXPECT_EQ(iso->Enter(nullptr), kLMBadParameterErr);
    EXPECT_TRUE(heard.empty());

    ASSERT_EQ(iso->Enter(group), 0);
    LMArtHandle isolated = nullptr;
    EXPECT_EQ(iso->GetIsolatedArt(&isolated), 0);
    EXPECT_EQ(isolated, group);
    EXPECT_EQ(iso->Enter(group), doc::kAlreadyIsolatedErr);
    EXPECT_EQ(iso->CanIsolate(nullptr, &can), 0);
    EXPECT_FALSE(can);

    ASSERT_EQ(iso->Exit(), 0);
    LMBool active = 1;
    EXPECT_EQ(iso->IsInIsolationMode(&active), 0);
    EXPECT_FALSE(active);
    // Entering and leaving through the workspace directly, with exit(true), is the round trip that
    // reports cancelled.
    doc::workspace().isolation.enter(front(), doc::idOf(doc::rawOf(group)));
    doc::workspace().isolation.exit(true);

    const char* before = "LM Before Isolation Mode Changed Notifier";
    const char* after = "LM Isolation Mode Changed Notifier";
    ASSERT_EQ(heard.size(), 8u);
    // Entering: not yet isolated before, isolated after. Leaving: still isolated through both.
    const Heard want[] = {{before, group, true, false, false}, {after, group, true, false, true},
                          {before, group, false, false, true}, {after, group, false, false, true},
                          {before, group, true, false, false}, {after, group, true, false, true},
                          {before, group, false, true, true},  {after, group, false, true, true}};
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].type, want[i].type);
        EXPECT_EQ(heard[i].art, want[i].art);
        EXPECT_EQ(heard[i].entering, want[i].entering);
        EXPECT_EQ(heard[i].cancelled, want[i].cancelled);
        EXPECT_EQ(heard[i].activeThen, want[i].activeThen);
    }

    // Art that goes takes its isolation with it.
    ASSERT_EQ(iso->Enter(group), 0);
    // Disposing the isolated group ends isolation, and a later Exit still succeeds.
    ASSERT_EQ(s.art->DisposeArt(group), 0);
    EXPECT_EQ(iso->IsInIsolationMode(&active), 0);
    EXPECT_FALSE(active);
    EXPECT_EQ(iso->Exit(), 0);
}

}  // namespace
