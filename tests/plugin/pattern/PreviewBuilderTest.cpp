/*
 * Tests BuildPreview, which fills an edit group's result art with repeats of its edit art, plus
 * MeasureEditArt, which it uses to size the art. Each test starts from a fixture group holding a
 * backing tile and one rectangle, then checks the copy count, which copy is marked as the main
 * one, opacity, position and stacking order. A second fixture keeps an identical twin group and
 * rebuilds its preview by hand from LayoutCopies, ComputeSteps and CountCopies. After random
 * edits, the builder's repeats must match the twin's copies object for object. The last test
 * injects a host fault to check that its error code comes back out of BuildPreview.
 */
#include "PatternFixture.h"

#include "editor/pattern/PatternKeys.h"
#include "editor/pattern/PreviewBuilder.h"

#include "editor/pattern/TileGeometry.h"
#include "lmsdk/LMPathStyleSuite.h"

#include <cmath>
#include <random>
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
        // The backing rectangle is registered under kBackingTileRect in the group's dictionary.
        // The same handle is later passed to MeasureEditArt so that it is left out of the measured
        // bounds.
        ASSERT_EQ(lm::sDictionary->SetArtEntry(Dict(group), kBackingTileRect, backing), 0);
    }

    // Both percents are zero, so the steps come from the spacing alone. In the geometry tests a
    // fixed grid of 100 x 50 steps by exactly {100, 50}, so here each step is 40 across and 30
    // down.
    lm::PatternEditSettings Settings(int32_t type, int rows, int cols)
    {
        lm::PatternEditSettings s;
        s.fTileType = type;
        s.fBrickOffset = 0.5;
        s.fTilePercentH = s.fTilePercentV = 0;
        s.fSpacingH = s.fTileWidth = 40;
        s.fSpacingV = s.fTileHeight = 30;
        // The preview counts are stored as int16_t, hence the narrowing casts.
        s.fPreviewRows = int16_t(rows);
        s.fPreviewCols = int16_t(cols);
        return s;
    }

    LMArtHandle group = nullptr, backing = nullptr;
};

TEST_F(PreviewBuilder, RepeatsSurroundTheMarkedEditableCopy)
{
    // Type 1 is Brick by Row, as the expected spots below show: the middle row's lefts are 40
    // apart and its rows are 30 apart.
    ASSERT_EQ(lm::BuildPreview(group, Settings(1, 3, 3)), 0);
    auto copies = Children(ResultArt(group));
    ASSERT_EQ(copies.size(), 9u);
    int main = 0;
    std::set<std::pair<long, long>> spots;
    for (LMArtHandle c : copies) {
        // Each copy carries exactly one of the two marks; the next check fails if a copy has both
        // or neither.
        const bool isMain = Known(c, kIsMainCopy);
        main += isMain;
        EXPECT_NE(isMain, Known(c, kIsRepeatedArt));
        double opacity = 0;
        ASSERT_EQ(lm::sArt->GetArtOpacity(c, &opacity), 0);
        // Repeats come out at 0.7, the value DimOpacity(30) gives, while the editable copy stays
        // fully opaque.
        EXPECT_NEAR(opacity, isMain ? 1.0 : 0.7, 1e-6);
        // Every copy repeats the edit art instead of holding art of its own.
        int32_t type = 0;
        ASSERT_EQ(lm::sArt->GetArtType(c, &type), 0);
        EXPECT_EQ(type, kLMRepeatArt);
        EXPECT_TRUE(Children(c).empty());
        // Bounds include the backing tile (-10, 20, 30, -10), so the main copy reports left -10
        // and top 20. The values are rounded to whole points so that floating error does not split
        // equal spots.
        spots.insert({std::lround(Bounds(c).left), std::lround(Bounds(c).top)});
    }
    EXPECT_EQ(main, 1);
    // Brick by Row, half a step: rows above and below shift by 20.
    const std::set<std::pair<long, long>> want = {{-70, 50}, {-30, 50},  {10, 50},  {-50, 20}, {-10, 20},
                                                  {30, 20},  {-30, -10}, {10, -10}, {50, -10}};
    // Tracing the numbers: the middle row is at top 20 with lefts -50, -10, 30. The row above is
    // at top 50 and shifted by -20 to -70, -30, 10. The row below is at top -10 and shifted by +20
    // to -30, 10, 50.
    EXPECT_EQ(spots, want);
    // Backmost first: with Top in Front, a row below comes first.
    EXPECT_LT(std::lround(Bounds(copies.front()).top), 20);
    EXPECT_GT(std::lround(Bounds(copies.back()).top), 20);
}

TEST_F(PreviewBuilder, RebuildingReplacesThePreviewAndCommitsUndimmed)
{
    // Hex by Column at 5 x 5 gives 25 repeats, all of which the next build must remove.
    ASSERT_EQ(lm::BuildPreview(group, Settings(4, 5, 5)), 0);
    EXPECT_EQ(Children(ResultArt(group)).size(), 25u);
    lm::PreviewRequest commit;
    commit.committing = true;
    // minCols raises the column count: a 1 x 1 setting committed with minCols 3 yields three
    // copies.
    commit.minCols = 3;
    ASSERT_EQ(lm::BuildPreview(group, Settings(0, 1, 1), commit), 0);
    auto copies = Children(ResultArt(group));
    ASSERT_EQ(copies.size(), 3u);
    for (LMArtHandle c : copies) {
        double opacity = 0;
        ASSERT_EQ(lm::sArt->GetArtOpacity(c, &opacity), 0);
        // An exact comparison: committed copies are not dimmed at all, unlike the 0.7 of a
        // preview.
        EXPECT_EQ(opacity, 1.0);
    }
    // A request built by default goes back to a single copy, so minCols and committing do not
    // carry over from the previous call.
    ASSERT_EQ(lm::BuildPreview(group, Settings(0, 1, 1)), 0);
    EXPECT_EQ(Children(ResultArt(group)).size(), 1u);
    EXPECT_TRUE(Known(Children(ResultArt(group)).front(), kIsMainCopy));
}

TEST_F(PreviewBuilder, TheEditArtIsMeasuredWithoutTheBackingTile)
{
    LMRect b{};
    bool empty = true;
    // Only the 20 x 10 rectangle at the origin is measured, not the backing tile spanning -10..30
    // by -10..20.
    ASSERT_EQ(lm::MeasureEditArt(EditArt(group), backing, &b, &empty), 0);
    EXPECT_FALSE(empty);
    EXPECT_DOUBLE_EQ(b.left, 0);
    EXPECT_DOUBLE_EQ(b.top, 10);
    EXPECT_DOUBLE_EQ(b.right, 20);
    EXPECT_DOUBLE_EQ(b.bottom, 0);

    LMArtHandle other = NewGroup();
    // A group with no art and no backing tile reports empty through the out-flag.
    ASSERT_EQ(lm::MeasureEditArt(EditArt(other), nullptr, &b, &empty), 0);
    EXPECT_TRUE(empty);
    EXPECT_EQ(lm::BuildPreview(nullptr, Settings(0, 3, 3)), kLMBadParameterErr);
    // A rectangle with no parent is not an edit group, so it is rejected with the same code as a
    // null handle.
    LMArtHandle plain = Rect(nullptr, {0, 1, 1, 0});
    EXPECT_EQ(lm::BuildPreview(plain, Settings(0, 3, 3)), kLMBadParameterErr);
}

// The same edits made to two edit groups: one previewed by the builder, the other by the
// obvious path, a real copy of the edit art for every place, moved and dimmed.
class RepeatedPreview : public PreviewBuilder {
protected:
    // The twin is built with the same calls and coordinates as the base group, so the two start
    // out identical.
    void SetUp() override
    {
        PreviewBuilder::SetUp();
        twin = NewGroup();
        twinBacking = Rect(EditArt(twin), {-10, 20, 30, -10});
        Rect(EditArt(twin), {0, 10, 20, 0});
        ASSERT_EQ(lm::sDictionary->SetArtEntry(Dict(twin), kBackingTileRect, twinBacking), 0);
    }

    // Rebuilds the twin's preview the long way: it makes a real duplicate of the edit art for
    // every place the layout gives.
    void BuildCopies(const lm::PatternEditSettings& s)
    {
        LMArtHandle edit = EditArt(twin), result = ResultArt(twin);
        // Earlier copies are disposed first, so the result holds only the copies for the current
        // settings.
        for (LMArtHandle c : Children(result)) ASSERT_EQ(lm::sArt->DisposeArt(c), 0);
        LMRect art{};
        bool empty = true;
        ASSERT_EQ(lm::MeasureEditArt(edit, twinBacking, &art, &empty), 0);
        // Uses the same three-stage geometry as the builder: measure the art, turn settings into
        // steps, count copies around the editable location, then lay them out in stacking order.
        const auto copies = lm::LayoutCopies(lm::ComputeSteps(s, art),
                                             lm::CountCopies(s.fPreviewRows, s.fPreviewCols, s.fEditableCopyLoc),
                                             s.fLeftInFront != 0, s.fTopInFront != 0);
        for (const lm::TileCopy& c : copies) {
            LMArtHandle copy = nullptr;
            ASSERT_EQ(lm::sArt->DuplicateArt(edit, result, &copy), 0);
            // The main copy stays where the edit art is and keeps full opacity.
            if (c.isMain) continue;
            // A pure translation, with the identity in the first four fields and the copy's offset
            // in the last two.
            const LMArtMatrix move{1, 0, 0, 1, c.dx, c.dy};
            ASSERT_EQ(lm::sArt->TransformArt(copy, &move), 0);
            if (s.fDimCopies) {
                // Dimming applies only when fDimCopies is set, with the opacity taken from
                // DimOpacity of the percent.
                ASSERT_EQ(lm::sArt->SetArtOpacity(copy, lm::DimOpacity(s.fDimPercent)), 0);
            }
        }
    }

    // The same art, object for object, as the host answers for it.
    void ExpectSameArt(LMArtHandle a, LMArtHandle b, const std::string& where)
    {
        // Compares type, exact bounds and opacity, then recurses into children in order, extending
        // the where label with each child's index.
        int32_t ta = 0, tb = 0;
        ASSERT_EQ(lm::sArt->GetArtType(a, &ta), 0);
        ASSERT_EQ(lm::sArt->GetArtType(b, &tb), 0);
        ASSERT_EQ(ta, tb) << where;
        const LMRect ba = Bounds(a), bb = Bounds(b);
        EXPECT_TRUE(ba.left == bb.left && ba.top == bb.top && ba.right == bb.right && ba.bottom == bb.bottom)
            << where << ": " << ba.left << " " << ba.top << " / " << bb.left << " " << bb.top;
        double oa = 0, ob = 0;
        ASSERT_EQ(lm::sArt->GetArtOpacity(a, &oa), 0);
        ASSERT_EQ(lm::sArt->GetArtOpacity(b, &ob), 0);
        EXPECT_EQ(oa, ob) << where;
        // Path style is only compared for path art. Green is fixed at 0.5 in every random edit, so
        // red and blue are the channels that vary.
        if (ta == kLMPathArt) {
            LMPathStyle sa{}, sb{};
            ASSERT_EQ(lm::sPathStyle->GetPathStyle(a, &sa), 0);
            ASSERT_EQ(lm::sPathStyle->GetPathStyle(b, &sb), 0);
            EXPECT_EQ(sa.fillPaint, sb.fillPaint) << where;
            EXPECT_EQ(sa.fill.c.rgb.red, sb.fill.c.rgb.red) << where;
            EXPECT_EQ(sa.fill.c.rgb.blue, sb.fill.c.rgb.blue) << where;
        }
        auto ka = Children(a), kb = Children(b);
        ASSERT_EQ(ka.size(), kb.size()) << where;
        for (size_t i = 0; i < ka.size(); ++i) ExpectSameArt(ka[i], kb[i], where + "/" + std::to_string(i));
    }

    LMArtHandle twin = nullptr, twinBacking = nullptr;
};

TEST_F(RepeatedPreview, RepeatsShowWhatRealCopiesWouldAfterRandomEdits)
{
    // A fixed seed makes the 120-step sequence of edits the same on every run.
    std::mt19937 random(27);
    // pick returns 0..n-1, and it must be given a positive n.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    lm::PatternEditSettings s = Settings(0, 3, 3);
    LMArtHandle layer = nullptr;
    // A scratch group with no parent that receives the expanded duplicates used for comparison.
    ASSERT_EQ(lm::sArt->NewArt(kLMArtGroupType, nullptr, &layer), 0);
    for (int step = 0; step < 120; ++step) {
        const std::string where = "step " + std::to_string(step);
        auto mine = Children(EditArt(group)), theirs = Children(EditArt(twin));
        ASSERT_EQ(mine.size(), theirs.size());
        // The first child is the backing tile: edits touch the art after it.
        const size_t n = mine.size() > 1 ? 1 + size_t(pick(int(mine.size()) - 1)) : 0;
        switch (pick(6)) {
        case 0: {
            const double x = pick(60) - 20, y = pick(40) - 10;
            // The new rectangle is made in the group and then duplicated into the twin, so both
            // edit arts stay equal.
            LMArtHandle added = Rect(EditArt(group), {x, y + 5 + pick(20), x + 5 + pick(20), y}), copy = nullptr;
            ASSERT_EQ(lm::sArt->DuplicateArt(added, EditArt(twin), &copy), 0);
            break;
        }
        case 1:
            if (n) {
                // Each axis either keeps its scale or changes it: x may halve, and y may become
                // -2, which flips it.
                const LMArtMatrix m{pick(2) ? 1.0 : 0.5,  0, 0, pick(2) ? 1.0 : -2.0, double(pick(30) - 15),
                                    double(pick(30) - 15)};
                ASSERT_EQ(lm::sArt->TransformArt(mine[n], &m), 0);
                ASSERT_EQ(lm::sArt->TransformArt(theirs[n], &m), 0);
            }
            break;
        case 2:
            if (n) {
                LMPathStyle style{};
                ASSERT_EQ(lm::sPathStyle->GetPathStyle(mine[n], &style), 0);
                style.fillPaint = 1;
                style.fill.kind = kLMThreeColor;
                style.fill.c.rgb = {pick(10) / 10.0, 0.5, pick(10) / 10.0};
                ASSERT_EQ(lm::sPathStyle->SetPathStyle(mine[n], &style), 0);
                ASSERT_EQ(lm::sPathStyle->SetPathStyle(theirs[n], &style), 0);
            }
            break;
        case 3:
            // Deletion keeps at least one object besides the backing tile, so the edit art never
            // becomes empty.
            if (n && mine.size() > 2) {
                ASSERT_EQ(lm::sArt->DisposeArt(mine[n]), 0);
                ASSERT_EQ(lm::sArt->DisposeArt(theirs[n]), 0);
            }
            break;
        case 4: {
            // The whole edit group moved or scaled: previews follow without a rebuild.
            const LMArtMatrix m{pick(2) ? 1.0 : 2.0,  0, 0, pick(2) ? 1.0 : 0.5, double(pick(40) - 20),
                                double(pick(40) - 20)};
            // Both whole groups are transformed, and the builder's result is compared before any
            // rebuild. The existing repeats must follow the move.
            ASSERT_EQ(lm::sArt->TransformArt(group, &m), 0);
            ASSERT_EQ(lm::sArt->TransformArt(twin, &m), 0);
            LMArtHandle moved = nullptr;
            ASSERT_EQ(lm::sArt->DuplicateArt(ResultArt(group), layer, &moved), 0);
            ExpectSameArt(moved, ResultArt(twin), where + " transformed");
            ASSERT_EQ(lm::sArt->DisposeArt(moved), 0);
            break;
        }
        default:
            // Tile types 0..4, rows and columns 1..5, and editable locations 0..8 cover every
            // position of a 3 x 3 grid.
            s.fTileType = pick(5);
            s.fPreviewRows = int16_t(1 + pick(5));
            s.fPreviewCols = int16_t(1 + pick(5));
            s.fEditableCopyLoc = pick(9);
            s.fDimCopies = pick(2);
            s.fDimPercent = pick(100);
            s.fLeftInFront = pick(2);
            s.fTopInFront = pick(2);
            break;
        }
        // An ASSERT inside ExpectSameArt only returns from the helper, so this check stops the
        // test body as well.
        if (HasFatalFailure()) return;
        ASSERT_EQ(lm::BuildPreview(group, s), 0);
        BuildCopies(s);
        // Duplicated, the repeats become the copies the obvious path makes.
        LMArtHandle expanded = nullptr;
        // Duplicating the result expands each repeat into real art, which can then be compared
        // with the twin's copies.
        ASSERT_EQ(lm::sArt->DuplicateArt(ResultArt(group), layer, &expanded), 0);
        ExpectSameArt(expanded, ResultArt(twin), where);
        // Each repeat stands where its copy does.
        auto repeats = Children(ResultArt(group)), copies = Children(ResultArt(twin));
        ASSERT_EQ(repeats.size(), copies.size());
        for (size_t i = 0; i < repeats.size(); ++i) {
            const LMRect a = Bounds(repeats[i]), b = Bounds(copies[i]);
            EXPECT_TRUE(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom) << where;
        }
        ASSERT_EQ(lm::sArt->DisposeArt(expanded), 0);
        // Stops at the first failing step so that later steps do not pile up failures that follow
        // from it.
        if (HasFailure()) return;
    }
    EXPECT_TRUE(m.front()->s.checkInvariants());
}

TEST_F(PreviewBuilder, AFailingHostCallEndsTheBuildWithItsCode)
{
    // Registers a fault so that the named host call returns kLMOutOfMemoryErr; BuildPreview must
    // hand back that same code.
    lumarch::host::Host::instance().faults().add("PluginGroup.NewPluginArtRepeat", 2, kLMOutOfMemoryErr);
    EXPECT_EQ(lm::BuildPreview(group, Settings(0, 3, 3)), kLMOutOfMemoryErr);
    // The fault is cleared so that later tests run against a normal host.
    lumarch::host::Host::instance().faults().clear();
}

}  // namespace
