#include "PatternFixture.h"

#include "editor/pattern/EditGroup.h"
#include "editor/pattern/EditNotifications.h"
#include "editor/pattern/PatternKeys.h"

using namespace lumarch::testing;
using namespace lm::patternkey;

namespace {

class EditGroup : public PatternTest {
protected:
    // A pattern whose tile (in pattern space, y downwards) holds two shapes 30 x 20 overall.
    void SetUp() override
    {
        LMArtHandle tile = nullptr;
        ASSERT_EQ(lm::sArt->NewArt(kLMArtGroupType, nullptr, &tile), 0);
        Rect(tile, {0, -10, 10, -20});
        Rect(tile, {15, 0, 30, -10});
        ASSERT_EQ(lm::sPattern->NewPattern(&pattern), 0);
        ASSERT_EQ(lm::sPattern->SetArt(pattern, tile), 0);
        ASSERT_EQ(lm::sArt->DisposeArt(tile), 0);
    }
    LMArtHandle PatternArt()
    {
        LMArtHandle a = nullptr;
        EXPECT_EQ(lm::sPattern->GetArt(pattern, &a), 0);
        return a;
    }
    int32_t Int(LMArtHandle art, const char* key)
    {
        int32_t v = -1;
        EXPECT_EQ(lm::sDictionary->GetIntegerEntry(Dict(art), key, &v), 0) << key;
        return v;
    }
    double Real(LMArtHandle art, const char* key)
    {
        double v = -1;
        EXPECT_EQ(lm::sDictionary->GetRealEntry(Dict(art), key, &v), 0) << key;
        return v;
    }

    LMPatternHandle pattern = nullptr;
    lm::PatternDefaults defaults;
};

TEST_F(EditGroup, APatternBecomesAnEditGroupTheRightWayUp)
{
    LMArtHandle group = nullptr;
    ASSERT_EQ(lm::MakeEditGroup(cls, pattern, defaults, &group), 0);
    EXPECT_TRUE(lm::IsEditGroup(group, cls));
    EXPECT_FALSE(lm::IsEditGroup(EditArt(group), cls));
    auto edit = Children(EditArt(group));
    ASSERT_EQ(edit.size(), 3u);
    LMArtHandle backing = nullptr;
    ASSERT_EQ(lm::sDictionary->GetArtEntry(Dict(group), kBackingTileRect, &backing), 0);
    EXPECT_EQ(backing, edit[0]);
    // The tile is the art's bounds, flipped to y upwards.
    LMRect tile = Bounds(backing);
    EXPECT_DOUBLE_EQ(tile.left, 0);
    EXPECT_DOUBLE_EQ(tile.top, 20);
    EXPECT_DOUBLE_EQ(tile.right, 30);
    EXPECT_DOUBLE_EQ(tile.bottom, 0);
    EXPECT_DOUBLE_EQ(Bounds(edit[1]).top, 20);
    EXPECT_DOUBLE_EQ(Real(group, kTileWidth), 30);
    EXPECT_DOUBLE_EQ(Real(group, kTileHeight), 20);
    // Linked both ways.
    LMPatternHandle linked = nullptr;
    ASSERT_EQ(lm::sDictionary->GetPatternEntry(Dict(group), kEditPatternHandle, &linked), 0);
    EXPECT_EQ(linked, pattern);
    LMArtHandle back = nullptr;
    ASSERT_EQ(lm::sDictionary->GetArtEntry(Dict(PatternArt()), kEditingGroupForPDM, &back), 0);
    EXPECT_EQ(back, group);
    // The default preview: 5 x 5.
    EXPECT_EQ(Children(ResultArt(group)).size(), 25u);
}

TEST_F(EditGroup, CommittedOptionsComeBackInTheNextEdit)
{
    LMArtHandle group = nullptr;
    ASSERT_EQ(lm::MakeEditGroup(cls, pattern, defaults, &group), 0);
    lm::PatternEditSettings s;
    ASSERT_EQ(lm::ReadEditSettings(group, defaults, &s), 0);
    s.fTileType = 4;
    s.fPreviewRows = s.fPreviewCols = 3;
    s.fTileColor[0] = 65535;
    // Widen the tile by 10 to the right.
    s.fTileRect.right += 10;
    s.fTileWidth = s.fSpacingH = 40;
    ASSERT_EQ(lm::ApplyEditSettings(group, s), 0);
    EXPECT_EQ(Children(ResultArt(group)).size(), 9u);
    ASSERT_EQ(lm::CommitEditGroup(group, nullptr, defaults), 0);

    LMArtHandle art = PatternArt();
    EXPECT_EQ(Int(art, kRepetitionType), 4);
    EXPECT_EQ(Int(art, kPreviewRows), 3);
    EXPECT_EQ(Int(art, kTileColorRed), 65535);
    EXPECT_DOUBLE_EQ(Real(art, kTileWidth), 40);
    // The preview is back to what the user sees.
    EXPECT_EQ(Children(ResultArt(group)).size(), 9u);

    ASSERT_EQ(lm::sArt->DisposeArt(group), 0);
    ASSERT_EQ(lm::UnlinkPattern(pattern), 0);
    EXPECT_FALSE(Known(art, kEditingPatternForPDM));
    EXPECT_TRUE(Known(art, kRepetitionType));
    LMArtHandle again = nullptr;
    ASSERT_EQ(lm::MakeEditGroup(cls, pattern, defaults, &again), 0);
    lm::PatternEditSettings r;
    ASSERT_EQ(lm::ReadEditSettings(again, defaults, &r), 0);
    EXPECT_EQ(r.fTileType, 4);
    EXPECT_EQ(r.fPreviewCols, 3);
    EXPECT_EQ(r.fTileColor[0], 65535);
    EXPECT_DOUBLE_EQ(r.fTileRect.right - r.fTileRect.left, 40);
    // The art comes back as it was: the two shapes, nothing of the neighbours.
    EXPECT_EQ(Children(EditArt(again)).size(), 3u);
    EXPECT_DOUBLE_EQ(r.fArtBounds.left, 0);
    EXPECT_DOUBLE_EQ(r.fArtBounds.right, 30);
}

TEST_F(EditGroup, WrongArtOrPatternIsRefused)
{
    LMArtHandle group = nullptr;
    EXPECT_EQ(lm::MakeEditGroup(cls, nullptr, defaults, &group), kLMBadParameterErr);
    EXPECT_EQ(lm::MakeEditGroup(nullptr, pattern, defaults, &group), kLMBadParameterErr);
    EXPECT_EQ(lm::CommitEditGroup(nullptr, pattern, defaults), kLMBadParameterErr);
    // A plug-in group that names no pattern cannot be committed.
    EXPECT_EQ(lm::CommitEditGroup(NewGroup(), nullptr, defaults), kLMBadParameterErr);
}

// The user edits the art of an edit group: the tile follows as its options say.
TEST_F(EditGroup, EditsOfTheArtMoveOrResizeTheTile)
{
    LMArtHandle group = nullptr;
    ASSERT_EQ(lm::MakeEditGroup(cls, pattern, defaults, &group), 0);
    auto edit = Children(EditArt(group));
    const LMArtMatrix right{1, 0, 0, 1, 15, 0};
    auto moveArt = [&](bool moveTile) {
        const LMPluginGroupEvent before{kLMBeforeOperationTime, kLMTransformOperationCode, 0};
        const LMErr answer = lm::EditGroupNotifyEdits(group, before, moveTile);
        for (size_t i = 1; i < edit.size(); ++i) EXPECT_EQ(lm::sArt->TransformArt(edit[i], &right), 0);
        const LMPluginGroupEvent after{kLMAfterOperationTime, kLMChangeOperationCode, 0};
        if (answer == lm::kSendAfterEdit) {
            EXPECT_EQ(lm::EditGroupNotifyEdits(group, after, moveTile), 0);
        }
        return answer;
    };
    // Move Tile with Art: the tile keeps the art where it sat in it.
    EXPECT_EQ(moveArt(true), lm::kSendAfterEdit);
    EXPECT_DOUBLE_EQ(Bounds(edit[0]).left, 15);
    EXPECT_DOUBLE_EQ(Bounds(edit[0]).right, 45);
    EXPECT_FALSE(Known(group, kAdjustTileOnAfterEdit)) << "the after pass cleans up";
    // Off: the tile stays where it was.
    EXPECT_EQ(moveArt(false), 0);
    EXPECT_DOUBLE_EQ(Bounds(edit[0]).left, 15);
    // On again, but the art left the tile: only art the tile enclosed takes it along.
    EXPECT_EQ(moveArt(true), 0);
    EXPECT_DOUBLE_EQ(Bounds(edit[0]).left, 15);

    // Size Tile to Art: the tile is the art grown by the spacings, whatever Move Tile says.
    lm::PatternEditSettings s;
    ASSERT_EQ(lm::ReadEditSettings(group, defaults, &s), 0);
    s.fTilePercentH = s.fTilePercentV = 100;
    s.fSpacingH = 10;
    s.fSpacingV = 4;
    ASSERT_EQ(lm::ApplyEditSettings(group, s), 0);
    EXPECT_EQ(moveArt(false), lm::kSendAfterEdit);
    const LMRect tile = Bounds(edit[0]);
    EXPECT_DOUBLE_EQ(tile.right - tile.left, 40);
    EXPECT_DOUBLE_EQ(tile.top - tile.bottom, 24);
    EXPECT_DOUBLE_EQ((tile.left + tile.right) / 2, 75) << "centred on the art";
}

TEST_F(EditGroup, ArtIsNotMovedOutOfTheEditUnlessExpanding)
{
    LMArtHandle group = nullptr;
    ASSERT_EQ(lm::MakeEditGroup(cls, pattern, defaults, &group), 0);
    const LMPluginGroupEvent out{kLMBeforeOperationTime, kLMOrderingOperationCode, lmFourCC("MVOT")};
    EXPECT_EQ(lm::EditGroupNotifyEdits(group, out, true), lm::kRefuseEdit);
    const LMPluginGroupEvent expand{kLMBeforeOperationTime, kLMExpandOperationCode, 0};
    EXPECT_EQ(lm::EditGroupNotifyEdits(group, expand, true), 0);
    EXPECT_EQ(lm::EditGroupNotifyEdits(group, out, true), 0);
    const LMPluginGroupEvent removed{kLMBeforeOperationTime, kLMDeleteOperationCode, 0};
    EXPECT_EQ(lm::EditGroupNotifyEdits(group, removed, true), lm::kSendAfterEdit);
}

}  // namespace
