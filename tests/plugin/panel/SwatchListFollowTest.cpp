// A view that follows the swatch list's logged changes shows, after any sequence of changes,
// the rows, items and selection a view reading the whole list again shows.
#include "SwatchFixture.h"
#include "base/HostSuites.h"
#include "panel/SwatchRows.h"
#include "panel/ViewStyles.h"
#include "toolkit/SelectionView.h"

#include <random>

using namespace lumarch;
using namespace lumarch::testing;
using namespace panel;

namespace {

// Fixture for the follow tests: the constructor acquires the swatch list log suite into the global
// lm::sSwatchListLog, and the destructor sets it back to null, so a test that clears the pointer
// itself leaves nothing behind for the next one.
class SwatchListFollow : public SwatchTest {
protected:
    SwatchListFollow()
    {
        // A failed acquire is only recorded by EXPECT_EQ, so construction goes on and the test
        // then runs with whatever the pointer holds.
        EXPECT_EQ(host.suites().acquire(kLMSwatchListLogSuite, kLMSwatchListLogSuiteVersion,
                                        reinterpret_cast<const void**>(&lm::sSwatchListLog)),
                  0);
    }
    ~SwatchListFollow() override { lm::sSwatchListLog = nullptr; }

    // Every helper below reads the front document through this, so a document must be open before
    // any of them is called.
    doc::DocState& s() { return m.front()->s; }
    // Each call yields a name not handed out before by this fixture, e.g. W0, then W1, so a rename
    // always changes the name.
    std::string Name() { return "W" + std::to_string(serial++); }
    // Chooses one of four paint kinds evenly; gray and three-colour values are hundredths from 0
    // to 0.99, and the gradient and custom cases need at least one of each in the document, which
    // the test creates before its first call.
    doc::Paint RandomPaint()
    {
        doc::Paint p;
        switch (pick(4)) {
        case 0: p.kind = kLMGrayColor, p.v[0] = double(pick(100)) / 100; break;
        case 1: p.kind = kLMGradientColor, p.ref = s().gradients().front().id; break;
        case 2: p.kind = kLMCustomColor, p.ref = s().customs().back().id; break;
        default: p.kind = kLMThreeColor, p.v[0] = double(pick(100)) / 100;
        }
        return p;
    }
    // Uniform draw in [0, n-1], e.g. pick(4) gives 0 to 3; n = 0 returns 0 instead of a draw over
    // the whole size_t range that n - 1 would wrap to.
    size_t pick(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng) : 0; }
    // A swatch of the list, or 0.
    doc::Id AnySwatch() { return s().swatchCount() ? s().nthSwatch(pick(s().swatchCount())) : 0; }
    // Indexes groups() with no size check, so it relies on the list having at least one group.
    doc::Id AnyGroup() { return s().groups()[pick(s().groups().size())].id; }

    // One random change, in a message of its own so that it can be undone.
    void Step()
    {
        // The outer begin/end pair wraps every case, including the skipped ones.
        m.beginTransaction();
        const size_t what = pick(12);
        switch (what) {
        case 0:
        // Insertion has two of the twelve cases, so it is the likeliest change; the position runs
        // from 0 to the group size, so appending at the end is possible.
        case 1: {
            doc::Id g = AnyGroup();
            s().insertSwatch(g, pick(s().find<doc::SwatchGroup>(g)->swatches.size() + 1), Name(), RandomPaint());
            break;
        }
        case 2:
            // Cases 2 to 5 do nothing when the list has no swatch, since AnySwatch then returns 0.
            if (doc::Id w = AnySwatch()) s().removeSwatch(w);
            break;
        case 3:
            if (doc::Id w = AnySwatch()) s().setSwatchName(w, Name());
            break;
        case 4:
            if (doc::Id w = AnySwatch()) s().setSwatchColor(w, RandomPaint());
            break;
        case 5:
            // The position is drawn from 0 to 4 whatever the target group's size.
            if (doc::Id w = AnySwatch()) s().moveSwatch(w, AnyGroup(), pick(5));
            break;
        case 6: s().addGroup(Name()); break;
        case 7:
            // The main group is never renamed or removed here.
            if (doc::Id g = AnyGroup(); g != s().mainGroup().id) s().setGroupName(g, Name());
            break;
        case 8:
            // Half the removals pass true and half false.
            if (doc::Id g = AnyGroup(); g != s().mainGroup().id) s().removeGroup(g, pick(2) == 0);
            break;
        case 9: {
            const double values[4] = {double(pick(100)) / 100, 0.5, 0.5, 0};
            s().setCustomDefinition(s().customs().back().id, kLMCustomThreeColor, 0, values);
            break;
        }
        // Undo and redo must run outside an open transaction, so the current one is closed first
        // and a new one opened after, keeping the final endTransaction paired.
        case 10: m.endTransaction(), m.undo(*m.front()), m.beginTransaction(); break;
        default: m.endTransaction(), m.redo(*m.front()), m.beginTransaction(); break;
        }
        m.endTransaction();
    }

    // Reseeded for each seed in the test, so a failing seed can be replayed.
    std::mt19937 rng;
    int serial = 0;
};

// A missing colour prints as "-", so a row without a tile equals only another row without one.
std::string Hex(const std::optional<tk::Color>& c) { return c ? c->hex() : "-"; }
// Flattens stops into text so two vectors compare by position and colour in order; a red stop at 0
// gives "0.000000#ff0000 ".
std::string Stops(const std::vector<std::pair<double, tk::Color>>& stops)
{
    std::string out;
    for (auto& [at, color] : stops) out += std::to_string(at) + color.hex() + " ";
    return out;
}

// The ASSERT on counts returns before the loop would index past the shorter list; rows are then
// compared field by field, then the counts, items and selection of both views.
void ExpectSame(const SwatchList& followed, const SwatchList& read, const tk::UI_SelectionView& followedView,
                const tk::UI_SelectionView& readView, const std::string& where)
{
    ASSERT_EQ(followed.Count(), read.Count()) << where;
    for (size_t i = 0; i < read.Count(); ++i) {
        const Row &a = followed.Rows()[i], &b = read.Rows()[i];
        EXPECT_TRUE(a.entry.swatch == b.entry.swatch && a.entry.group == b.entry.group && a.display == b.display &&
                    a.kind == b.kind && a.group == b.group && a.swatch == b.swatch && a.header == b.header &&
                    a.selected == b.selected && a.name == b.name && Hex(a.tile) == Hex(b.tile) &&
                    Stops(a.gradient) == Stops(b.gradient) && a.tileImage == b.tileImage && a.typeIcon == b.typeIcon &&
                    a.modeIcon == b.modeIcon)
            << where << " row " << i << ": " << a.display << " / " << b.display;
    }
    EXPECT_EQ(followed.SelectedCount(), read.SelectedCount()) << where;
    ASSERT_EQ(followedView.items().size(), readView.items().size()) << where;
    for (size_t i = 0; i < readView.items().size(); ++i) {
        const auto &a = followedView.items()[i], &b = readView.items()[i];
        EXPECT_TRUE(a.text == b.text && a.parent == b.parent && a.isGroup == b.isGroup && a.open == b.open &&
                    Hex(a.color) == Hex(b.color) && a.image == b.image && a.columns == b.columns &&
                    a.toolTip == b.toolTip && a.mark == b.mark && Stops(a.gradient) == Stops(b.gradient))
            << where << " item " << i;
    }
    EXPECT_EQ(followedView.selection(), readView.selection()) << where;
}

TEST_F(SwatchListFollow, RandomChangesLeaveTheSameRowsAsReadingAgain)
{
    // Each of the 40 seeds builds a fresh document with one spot custom, one gradient and 12
    // swatches in the main group, and cycles the kind filter through seed % kVisibleKindCount.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        rng.seed(seed);
        m.newDocument("D" + std::to_string(seed), 2);
        Custom(("Spot " + std::to_string(seed)).c_str(), kLMCustomFourColor, kLMCustomSpotColor, {1, 0, 1, 0});
        NewGradient(nullptr);
        for (int i = 0; i < 12; ++i) s().insertSwatch(s().mainGroup().id, doc::kAtEnd, Name(), RandomPaint());
        const swatches::KindFilter filter = Kind(int32_t(seed % swatches::kVisibleKindCount)).filter;
        // followed is only ever patched through Follow; read is refreshed in full after each
        // change and serves as the reference.
        SwatchList followed, read;
        followed.SetFilter(filter);
        read.SetFilter(filter);
        ASSERT_EQ(followed.Refresh(), 0);
        ASSERT_EQ(read.Refresh(), 0);
        tk::UI_GridView followedView, readView;
        // Only the followed view is filled up front; the read view is filled anew at every step.
        FillView(followedView, nullptr, followed, false);
        int refills = 0;
        for (int step = 0; step < 60; ++step) {
            // The user picks a few rows now and then; both views start from that selection.
            if (pick(4) == 0 && followed.Count())
                followed.SelectRows({int(pick(followed.Count())), int(pick(followed.Count()))}),
                    followedView.setSelection(followed.SelectedRows());
            // Copying the selection before the change makes both lists start each step from the
            // same selected entries.
            read.SetSelectedEntries(followed.SelectedEntries());
            Step();
            read.Refresh();
            auto result = followed.Follow();
            // A refill rebuilds the view and is counted; otherwise the returned edits are applied
            // to the existing items.
            if (result.refill) ++refills, FillView(followedView, nullptr, followed, false);
            else ApplyEdits(followedView, result.edits, followed.GetViewStyle(), false);
            FillView(readView, nullptr, read, false);
            ExpectSame(followed, read, followedView, readView,
                       "seed " + std::to_string(seed) + " step " + std::to_string(step));
            // Stops at the first failing step so one divergence is not reported for all later
            // steps.
            if (HasFailure()) return;
        }
        // With 60 steps, fewer than 60 refills means at least one step was followed through edits.
        EXPECT_LT(refills, 60) << "seed " << seed << ": changes are followed";
    }
}

TEST_F(SwatchListFollow, ReadsAgainWithoutTheLogOrAfterAnotherDocument)
{
    m.newDocument("A", 2);
    AddSwatch("Red", Rgb(1, 0, 0));
    SwatchList list;
    ASSERT_EQ(list.Refresh(), 0);
    AddSwatch("Blue", Rgb(0, 0, 1));
    // Adding one swatch logs three edits, the first an insert; a second Follow with nothing new in
    // the log reports no change.
    auto followed = list.Follow();
    EXPECT_FALSE(followed.refill);
    ASSERT_EQ(followed.edits.size(), 3u) << "inserted, named, coloured";
    EXPECT_EQ(followed.edits[0].kind, RowEdit::Insert);
    EXPECT_FALSE(list.Follow().changed()) << "a second notice finds nothing new";

    // Opening another document makes it the front one, so Follow can only refill.
    m.newDocument("B", 2);
    EXPECT_TRUE(list.Follow().refill) << "the front document's list is another list";

    // With the log suite gone, Follow refills and the reread list ends with the new swatch.
    lm::sSwatchListLog = nullptr;
    AddSwatch("Green", Rgb(0, 1, 0));
    EXPECT_TRUE(list.Follow().refill);
    EXPECT_EQ(list.Rows()[list.Count() - 1].name, "Green");
}

}  // namespace
