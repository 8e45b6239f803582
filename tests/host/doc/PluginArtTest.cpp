#include "DocFixture.h"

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
    void TearDown() override { std::filesystem::remove_all(dir); }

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
    std::string Saved()
    {
        std::filesystem::create_directories(dir);
        auto path = dir / "saved.lm";
        EXPECT_EQ(doc::saveDocument(front(), path), "");
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    host::Host host;
    Suites s{(host::registerDocumentServices(host), host)};
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lumarch-plugin-art-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string lastError;
    const LMIsolationModeSuite* iso =
        acquire<LMIsolationModeSuite>(host, kLMIsolationModeSuite, kLMIsolationModeSuiteVersion);
    const LMPluginGroupSuite* groups =
        acquire<LMPluginGroupSuite>(host, kLMPluginGroupSuite, kLMPluginGroupSuiteVersion);
};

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
    EXPECT_EQ(s.dict->GetBooleanEntry(d, "marked", &b), kLMBadParameterErr);
    EXPECT_EQ(s.dict->GetArtEntry(d, "marked", &art), kLMBadParameterErr);

    // Saved and read back the same.
    auto opened = SaveAndOpen();
    ASSERT_TRUE(opened) << lastError;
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
    auto at = text.find("\"art\": ", text.find("\"backing\""));
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 8, "\"art\": 9999");
    EXPECT_FALSE(SaveAndOpen(text));
    EXPECT_NE(lastError.find("\"backing\""), std::string::npos) << lastError;
}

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
    LMArtMatrix move{1, 0, 0, 1, 30, -5};
    ASSERT_EQ(s.art->TransformArt(copy, &move), 0);
    ASSERT_EQ(s.art->SetArtOpacity(copy, 0.7), 0);
    EXPECT_EQ(s.art->SetArtOpacity(copy, 1.5), kLMBadParameterErr);
    LMArtMatrix turn{0, 1, -1, 0, 0, 0};
    EXPECT_EQ(s.art->TransformArt(copy, &turn), kLMBadParameterErr);
    LMRect b{};
    ASSERT_EQ(s.art->GetArtBounds(copy, &b), 0);
    EXPECT_DOUBLE_EQ(b.left, 30);
    EXPECT_DOUBLE_EQ(b.top, 5);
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

    ASSERT_EQ(s.art->DisposeArt(group), 0);
    EXPECT_TRUE(front().s.checkInvariants());
}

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
    ASSERT_EQ(s.art->DisposeArt(group), 0);
    EXPECT_EQ(iso->IsInIsolationMode(&active), 0);
    EXPECT_FALSE(active);
    EXPECT_EQ(iso->Exit(), 0);
}

}  // namespace
