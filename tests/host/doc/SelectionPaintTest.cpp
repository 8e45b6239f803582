// The selection's paint is worked out once per change and kept: after any sequence of
// edits, undos, redos and rollbacks it answers what a fresh walk of the art answers.
#include "DocFixture.h"

#include "doc/Workspace.h"
#include "lmsdk/LMArtSelectionSuite.h"
#include "lmsdk/LMArtSuite.h"
#include "lmsdk/LMPaintStyleSuite.h"

#include <random>

using namespace lumarch;
using namespace lumarch::testing;

namespace {

// Returns a side's paint only when that side is painted, and a default Paint otherwise. Two
// unpainted fills therefore compare equal whatever colour they still store: with fillPaint false
// and fill at 0.9, the fill side gives Paint{}.
doc::Paint shown(const doc::PathStyle& style, int32_t side)
{
    if (side == kLMFillSide) return style.fillPaint ? style.fill : doc::Paint{};
    return style.strokePaint ? style.stroke : doc::Paint{};
}

// The obvious answer, walking the whole selection every time.
struct Walked {
    // Each path art under the selected art, in selection order and then subtree order, so a
    // selected group contributes its inner paths.
    std::vector<doc::Id> paths;
    // Indexed directly by the kLMFillSide and kLMStrokeSide values.
    doc::DocState::SidePaint sides[2];
    // Over every path that carries the selected flag itself, wherever it is.
    bool anyFlaggedPath = false;
    // Set once a second flagged path's stroke weight differs from the first one's.
    bool weightsDiffer = false;
    // The stroke weight of the first flagged path found, or 0 when there is none.
    double weight = 0;
};

// Recomputes everything from scratch. The paint is taken from the selection's subtrees, but the
// stroke weight comes from a separate walk over every layer, keyed on each path's own selected
// flag.
Walked walk(const doc::DocState& s)
{
    Walked w;
    for (doc::Id id : s.selectedArt())
        for (doc::Id inner : s.subtree(id))
            if (s.find<doc::Art>(inner)->type == doc::kPathArt) w.paths.push_back(inner);
    for (int32_t side : {kLMFillSide, kLMStrokeSide}) {
        auto& out = w.sides[side];
        // With no path selected, the answer is the style new art would get, and that side is never
        // mixed.
        out.paint = shown(w.paths.empty() ? s.newArtStyle() : s.find<doc::Art>(w.paths.front())->style, side);
        // Mixed as soon as any path's shown paint differs from the first one's. With fills of 0.1
        // and 0.2 the paint is 0.1 and mixed is true.
        for (doc::Id id : w.paths) out.mixed = out.mixed || !(shown(s.find<doc::Art>(id)->style, side) == out.paint);
    }
    // Walks whole layer trees rather than selectedArt, so a flagged path counts even when its
    // group is not itself in the selection.
    for (auto& layer : s.layers())
        for (doc::Id id : s.subtree(layer.group)) {
            const doc::Art& a = *s.find<doc::Art>(id);
            if (a.type != doc::kPathArt || !(a.attrs & kLMArtSelected)) continue;
            // The first flagged path fixes the reference weight, and later ones are only compared
            // with it. Weights 1, 1, 2 give weight 1 and weightsDiffer true.
            if (!w.anyFlaggedPath) w.anyFlaggedPath = true, w.weight = a.style.strokeWeight;
            else w.weightsDiffer = w.weightsDiffer || a.style.strokeWeight != w.weight;
        }
    return w;
}

class SelectionPaint : public ::testing::Test {
protected:
    host::Host host;
    // The comma operator registers the document services on host before Suites is built from it.
    // Members start in declaration order, so this also happens before m asks doc::workspace() for
    // the model.
    Suites suites{(host::registerDocumentServices(host), host)};
    doc::Model& m = doc::workspace().model;

    // Only valid once a document exists, so each test calls newDocument first.
    doc::DocState& state() { return m.front()->s; }

    // Paints that differ only in their first component, so r alone tells two paints apart.
    doc::Paint rgbPaint(double r)
    {
        doc::Paint p;
        p.kind = kLMThreeColor;
        p.v[0] = r;
        return p;
    }
    // A rectangle path with the new-art style, whose fill is switched on and set to rgbPaint(r).
    // The new art's id is returned.
    doc::Id addPath(doc::Id parent, double r)
    {
        doc::Art a;
        a.type = doc::kPathArt;
        a.shape = doc::kRectShape;
        a.style = state().newArtStyle();
        a.style.fill = rgbPaint(r);
        a.style.fillPaint = true;
        a.parent = parent;
        return state().addArt(a);
    }
    // Checks the kept answers twice against one fresh walk: once on DocState directly, and once
    // through the plug-in suites. The after text labels every failure with the moment it was
    // taken.
    void expectAsWalked(const std::string& after)
    {
        const Walked w = walk(state());
        EXPECT_EQ(state().selectedPaths(), w.paths) << after;
        EXPECT_EQ(state().anySelected(), !state().selectedArt().empty()) << after;
        for (int32_t side : {kLMFillSide, kLMStrokeSide}) {
            EXPECT_EQ(state().currentPaint(side), w.sides[side]) << after << ", side " << side;
            LMColor color{};
            LMBool mixed = false;
            ASSERT_EQ(suites.paint->GetCurrentPaint(side, &color, &mixed), 0);
            EXPECT_EQ(bool(mixed), w.sides[side].mixed) << after << ", side " << side;
        }
        LMBool anyPath = false, differ = false;
        double width = -1;
        ASSERT_EQ(suites.path->GetSelectedStrokeWidth(&anyPath, &differ, &width), 0);
        EXPECT_EQ(bool(anyPath), w.anyFlaggedPath) << after;
        EXPECT_EQ(bool(differ), w.weightsDiffer) << after;
        // A single width is only expected when some flagged path exists and all flagged paths
        // agree.
        if (anyPath && !differ) {
            EXPECT_EQ(width, w.weight) << after;
        }
    }
};

TEST_F(SelectionPaint, PaintUndoneThenSelectionChangedIsAskedAfresh)
{
    m.newDocument("D", 1);
    doc::Id layer = state().layers().front().group;
    doc::Id a = addPath(layer, 0.1), b = addPath(layer, 0.2);
    state().selectOnly({a, b});
    expectAsWalked("two paths of different fills");
    m.beginTransaction();
    state().applyPaint(kLMFillSide, rgbPaint(0.9));
    m.endTransaction();
    expectAsWalked("both painted");
    // The undo has to succeed for the later checks to mean anything.
    ASSERT_TRUE(m.undo(*m.front()));
    expectAsWalked("the paint undone");
    state().selectOnly({b});
    expectAsWalked("one path selected");
    EXPECT_EQ(state().currentPaint(kLMFillSide).paint, rgbPaint(0.2));
}

// A random run of every kind of change that moves the selection or its paint, with the
// answers asked at random moments so that some are kept across changes and some are not.
TEST_F(SelectionPaint, AnyRunOfChangesAnswersAsAFreshWalk)
{
    m.newDocument("D", 1);
    // A fixed seed makes each run take the same 400 steps, so a failure reproduces.
    std::mt19937 random(27);
    auto pick = [&](size_t n) { return size_t(random() % n); };
    doc::Id layer = state().layers().front().group;
    doc::Art group;
    group.type = doc::kGroupArt;
    group.parent = layer;
    doc::Id inner = state().addArt(group);
    for (int i = 0; i < 6; ++i) addPath(i % 3 ? layer : inner, 0.1 * i);

    for (int step = 0; step < 400; ++step) {
        auto art = state().allArt();
        // The layer's own group is left out, and so is art no longer in a layer, so every pick
        // below is live art.
        std::erase_if(art, [&](doc::Id id) { return id == layer || !state().inLayer(id); });
        // Ops 0 to 5 change the document, 6 undoes, 7 redoes and 8 rolls back. Only ops 0 to 5 may
        // be wrapped in a transaction, half the time.
        const int op = int(pick(9));
        const bool inMessage = op < 6 && pick(2);
        if (inMessage) m.beginTransaction();
        switch (op) {
        case 0: {
            std::vector<doc::Id> chosen;
            for (doc::Id id : art)
                if (pick(2)) chosen.push_back(id);
            state().selectOnly(chosen);
            break;
        }
        // Three times in four this is a colour of 0, 0.25, 0.5 or 0.75 on a random side, and
        // otherwise a default Paint.
        case 1: state().applyPaint(int32_t(pick(2)), pick(4) ? rgbPaint(0.25 * double(pick(4))) : doc::Paint{}); break;
        case 2: state().applyStrokeWeight(double(pick(3))); break;
        case 3: {
            doc::Id id = art[pick(art.size())];
            // Picking a group leaves this step without any change.
            if (state().find<doc::Art>(id)->type != doc::kPathArt) break;
            doc::PathStyle style = state().find<doc::Art>(id)->style;
            style.stroke = rgbPaint(0.5);
            style.strokePaint = pick(2);
            state().setPathStyle(id, style);
            break;
        }
        case 4: addPath(pick(2) ? layer : inner, 0.3); break;
        case 5:
            // Art is only removed while more than four pieces remain, so the run never empties the
            // layer.
            if (art.size() > 4) {
                doc::Id id = art[pick(art.size())];
                // The inner group is never removed, so case 4 always has a live parent to add to.
                if (id != inner) state().removeArt(id);
            }
            break;
        case 6: m.undo(*m.front()); break;
        case 7: m.redo(*m.front()); break;
        case 8:
            // Changes a message makes and then takes back.
            m.beginTransaction();
            state().applyPaint(kLMFillSide, rgbPaint(0.75));
            if (pick(2)) expectAsWalked("inside a message that rolls back");
            state().selectAll(pick(2));
            // Rollback comes before endTransaction, so the paint and the selection change inside
            // this transaction are both taken back.
            m.rollback();
            m.endTransaction();
            break;
        }
        if (inMessage) {
            if (pick(3) == 0) expectAsWalked("inside a message at step " + std::to_string(step));
            m.endTransaction();
        }
        if (pick(2)) expectAsWalked("step " + std::to_string(step) + ", change " + std::to_string(op));
        // Stops at the first failure rather than repeating it over the remaining steps.
        if (HasFailure()) return;
    }
}

}  // namespace
