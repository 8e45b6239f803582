#include "DocFixture.h"

#include "doc/LmFile.h"
#include "lmsdk/LMErrors.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace lumarch;
using namespace lumarch::testing;

namespace {

class PluginArt : public ::testing::Test {
protected:
    void SetUp() override { doc::model().newDocument("D", 1); }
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
    doc::Document& front() { return *doc::model().front(); }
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
    doc::model().newDocument("Other", 1);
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

}  // namespace
