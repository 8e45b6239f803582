// "LM Pattern Editor Suite" as other plug-ins and the host call it: the commit that asks
// before expanding active content, and Save a Copy of an edit.
#include "PatternFixture.h"

#include "editor/pattern/EditGroup.h"
#include "editor/pattern/PatternEditorSuite.h"
#include "editor/pattern/PatternKeys.h"

using namespace lumarch::testing;
using namespace lm::patternkey;

namespace {

constexpr char kExpansionText[] = "The pattern contains active content";

class PatternEditorSuite : public PatternTest {
protected:
    void SetUp() override
    {
        LMArtHandle tile = nullptr;
        ASSERT_EQ(lm::sArt->NewArt(kLMArtGroupType, nullptr, &tile), 0);
        Rect(tile, {0, -10, 10, -20});
        ASSERT_EQ(lm::sPattern->NewPattern(&pattern), 0);
        ASSERT_EQ(lm::sPattern->SetArt(pattern, tile), 0);
        ASSERT_EQ(lm::sArt->DisposeArt(tile), 0);
        lm::PatternEditorState() = lm::PatternEditorContext{cls, nullptr, [this](LMArtHandle, LMPatternHandle* made) {
                                                                ++copiesRun;
                                                                *made = pattern;
                                                                return LMErr(kLMNoErr);
                                                            }};
        ASSERT_EQ(lm::MakeEditGroup(cls, pattern, lm::PatternDefaults{}, &group), 0);
        m.alerts.take();
    }
    void TearDown() override
    {
        lm::PatternEditorState() = {};
        m.alerts.reset();  // "don't show again" lasts for the run
    }

    const LMPatternEditorSuite& suite = lm::PatternEditorTable();
    LMPatternHandle pattern = nullptr;
    LMArtHandle group = nullptr;
    int copiesRun = 0;
};

TEST_F(PatternEditorSuite, ActiveContentIsExpandedOnlyWhenTheUserAgrees)
{
    // A plug-in group in the edit must be expanded to become a swatch.
    LMArtHandle live = nullptr;
    ASSERT_EQ(lm::sPluginGroup->NewPluginArt(cls, EditArt(group), &live), 0);
    LMArtHandle before = nullptr;
    ASSERT_EQ(lm::sPattern->GetArt(pattern, &before), 0);

    m.alerts.queueAnswers({1});
    EXPECT_EQ(suite.CommitEditGroup(group, nullptr), kLMUserCanceledErr);
    auto alerts = m.alerts.take();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].kind, "okcancel");
    EXPECT_EQ(alerts[0].text.rfind(kExpansionText, 0), 0u) << alerts[0].text;
    LMArtHandle after = nullptr;
    ASSERT_EQ(lm::sPattern->GetArt(pattern, &after), 0);
    EXPECT_EQ(after, before) << "Cancel leaves the pattern as it was";

    // OK with "don't show again": this commit and the next go ahead, asked once.
    m.alerts.queueAnswers({100});
    EXPECT_EQ(suite.CommitEditGroup(group, nullptr), kLMNoErr);
    EXPECT_EQ(suite.CommitEditGroup(group, nullptr), kLMNoErr);
    EXPECT_EQ(m.alerts.take().size(), 1u);
}

TEST_F(PatternEditorSuite, PlainArtCommitsWithoutAsking)
{
    EXPECT_EQ(suite.CommitEditGroup(group, nullptr), kLMNoErr);
    EXPECT_TRUE(m.alerts.take().empty());
}

TEST_F(PatternEditorSuite, SaveACopyRunsTheCommandOrExplainsWhyNot)
{
    LMPatternHandle copy = nullptr;
    EXPECT_EQ(suite.SaveACopy(nullptr, &copy), kLMBadParameterErr);
    EXPECT_EQ(suite.SaveACopy(group, &copy), kLMNoErr);
    EXPECT_EQ(copiesRun, 1) << "the command, with its dialog, swatch and alert, makes the copy";
    EXPECT_EQ(copy, pattern);

    // Nothing but the tile's edge left: no pattern can be made of it.
    auto edit = Children(EditArt(group));
    for (size_t i = 1; i < edit.size(); ++i) ASSERT_EQ(lm::sArt->DisposeArt(edit[i]), 0);
    EXPECT_EQ(suite.SaveACopy(group, &copy), kLMUserCanceledErr);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(copiesRun, 1);
    auto alerts = m.alerts.take();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "Can't define a new pattern from the current art.");
}

}  // namespace
