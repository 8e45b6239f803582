#include "PatternFixture.h"

#include "editor/pattern/PatternKeys.h"
#include "editor/pattern/PreviewBuilder.h"

#include <cmath>
#include <set>
#include <utility>

using namespace lumarch::testing;
using namespace lm::patternkey;

namespace {

class PreviewBuilder : public PatternTest {
protected:
    // An edit group holding a 20 x 10 rectangle at the origin and a backing tile of 40 x 30.
    void SetUp() override
    {
        group = NewGroup();
        backing = Rect(EditArt(group), {-10, 20, 30, -10});
        Rect(EditArt(group), {0, 10, 20, 0});
        ASSERT_EQ(lm::sDictionary->SetArtEntry(Dict(group), kBackingTileRect, backing), 0);
    }

    lm::PatternEditSettings Settings(int32_t type, int rows, int cols)
    {
        lm::PatternEditSettings s;
        s.fTileType = type;
        s.fBrickOffset = 0.5;
        s.fTilePercentH = s.fTilePercentV = 0;
        s.fSpacingH = s.fTileWidth = 40;
        s.fSpacingV = s.fTileHeight = 30;
        s.fPreviewRows = int16_t(rows);
        s.fPreviewCols = int16_t(cols);
        return s;
    }

    LMArtHandle group = nullptr, backing = nullptr;
};

TEST_F(PreviewBuilder, RepeatsSurroundTheMarkedEditableCopy)
{
    ASSERT_EQ(lm::BuildPreview(group, Settings(1, 3, 3)), 0);
    auto copies = Children(ResultArt(group));
    ASSERT_EQ(copies.size(), 9u);
    int main = 0;
    std::set<std::pair<long, long>> spots;
    for (LMArtHandle c : copies) {
        const bool isMain = Known(c, kIsMainCopy);
        main += isMain;
        EXPECT_NE(isMain, Known(c, kIsRepeatedArt));
        double opacity = 0;
        ASSERT_EQ(lm::sArt->GetArtOpacity(c, &opacity), 0);
        EXPECT_NEAR(opacity, isMain ? 1.0 : 0.7, 1e-6);
        // Every copy holds the backing rectangle and the art, like the edit art.
        EXPECT_EQ(Children(c).size(), 2u);
        spots.insert({std::lround(Bounds(c).left), std::lround(Bounds(c).top)});
    }
    EXPECT_EQ(main, 1);
    // Brick by Row, half a step: rows above and below shift by 20.
    const std::set<std::pair<long, long>> want = {{-70, 50}, {-30, 50},  {10, 50},  {-50, 20}, {-10, 20},
                                                  {30, 20},  {-30, -10}, {10, -10}, {50, -10}};
    EXPECT_EQ(spots, want);
    // Backmost first: with Top in Front, a row below comes first.
    EXPECT_LT(std::lround(Bounds(copies.front()).top), 20);
    EXPECT_GT(std::lround(Bounds(copies.back()).top), 20);
}

TEST_F(PreviewBuilder, RebuildingReplacesThePreviewAndCommitsUndimmed)
{
    ASSERT_EQ(lm::BuildPreview(group, Settings(4, 5, 5)), 0);
    EXPECT_EQ(Children(ResultArt(group)).size(), 25u);
    lm::PreviewRequest commit;
    commit.committing = true;
    commit.minCols = 3;
    ASSERT_EQ(lm::BuildPreview(group, Settings(0, 1, 1), commit), 0);
    auto copies = Children(ResultArt(group));
    ASSERT_EQ(copies.size(), 3u);
    for (LMArtHandle c : copies) {
        double opacity = 0;
        ASSERT_EQ(lm::sArt->GetArtOpacity(c, &opacity), 0);
        EXPECT_EQ(opacity, 1.0);
    }
    ASSERT_EQ(lm::BuildPreview(group, Settings(0, 1, 1)), 0);
    EXPECT_EQ(Children(ResultArt(group)).size(), 1u);
    EXPECT_TRUE(Known(Children(ResultArt(group)).front(), kIsMainCopy));
}

TEST_F(PreviewBuilder, TheEditArtIsMeasuredWithoutTheBackingTile)
{
    LMRect b{};
    bool empty = true;
    ASSERT_EQ(lm::MeasureEditArt(EditArt(group), backing, &b, &empty), 0);
    EXPECT_FALSE(empty);
    EXPECT_DOUBLE_EQ(b.left, 0);
    EXPECT_DOUBLE_EQ(b.top, 10);
    EXPECT_DOUBLE_EQ(b.right, 20);
    EXPECT_DOUBLE_EQ(b.bottom, 0);

    LMArtHandle other = NewGroup();
    ASSERT_EQ(lm::MeasureEditArt(EditArt(other), nullptr, &b, &empty), 0);
    EXPECT_TRUE(empty);
    EXPECT_EQ(lm::BuildPreview(nullptr, Settings(0, 3, 3)), kLMBadParameterErr);
    LMArtHandle plain = Rect(nullptr, {0, 1, 1, 0});
    EXPECT_EQ(lm::BuildPreview(plain, Settings(0, 3, 3)), kLMBadParameterErr);
}

TEST_F(PreviewBuilder, AFailingHostCallEndsTheBuildWithItsCode)
{
    lumarch::host::Host::instance().faults().add("Art.TransformArt", 2, kLMOutOfMemoryErr);
    EXPECT_EQ(lm::BuildPreview(group, Settings(0, 3, 3)), kLMOutOfMemoryErr);
    lumarch::host::Host::instance().faults().clear();
}

}  // namespace
