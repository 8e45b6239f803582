// New Color Group and Ungroup, Merge with its progress indicator, the colours the art uses
// (Select All Unused, Add Used Colors) and colour replacement.
#include "CommandFixture.h"

#include <algorithm>
#include <cstring>

using namespace lumarch::testing;
using namespace swatches;
using lumarch::doc::Id;

namespace {

// Runs the group commands with no set-up beyond the shared command fixture.
class Groups : public CommandTest {};

TEST_F(Groups, NewColorGroupRefusals)
{
    AddSwatch("Dots", NewPattern("Dots"));
    AddSwatch("Blend", NewGradient("Blend"));
    AddSwatch("Teal", Rgb(0, 0.5, 0.5));
    // The document now holds the main list plus "Cool", so a count of two groups afterwards means
    // the command made nothing.
    S().addGroup("Cool");
    // Each case gives the swatches to select, whether the "Cool" group is selected too, and the
    // one alert expected. Patterns alone, None and Registration alone, a mix of both, and a
    // selected group each give a different message.
    struct Case {
        std::vector<const char*> swatches;
        bool group;
        const char* alert;
    } cases[] = {
        {{"Dots"}, false, "error: Color groups cannot contain pattern or gradient swatches."},
        {{"[None]", "[Registration]"},
         false,
         "error: Color groups cannot contain the None color or the Registration color."},
        {{"Blend", "[None]"},
         false,
         "error: Color groups cannot contain patterns, gradients, the None color or the Registration color."},
        {{"Teal"},
         true,
         "error: Color groups cannot contain other color groups. To combine color groups, move the colors from one "
         "into the other, and then delete the empty group."},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.alert);
        std::vector<Entry> selection;
        for (auto* n : c.swatches) selection.push_back(E(n));
        if (c.group) selection.push_back(G("Cool"));
        Outcome out = NewColorGroup(View(selection), false);
        EXPECT_FALSE(out.done);
        EXPECT_EQ(S().groups().size(), 2u) << "nothing made";
        EXPECT_EQ(AlertKinds(), (std::vector<std::string>{c.alert}));
        // take() empties the alert log, so the next case sees only its own alert.
        m.alerts.take();
    }
}

TEST_F(Groups, NewColorGroupMovesWhatItMayAndSaysWhatStayedOut)
{
    AddSwatch("Ink", Custom("Ink", kLMCustomFourColor, kLMCustomSpotColor, {0, 1, 0, 0}));
    AddSwatch("Blend", NewGradient("Blend"));
    // With the second argument true, the command asks for a name. This queued answer supplies
    // "Inks", which then shows up as the prefix in Names().
    windows.queueAnswer({{{"type", "ColorGroupNameTextEdit", "Inks", {}, 0, -1}}, {}, true});
    Outcome out = NewColorGroup(View({E("Ink"), E("Blend")}), true);
    ASSERT_TRUE(out.done);
    // The gradient is refused and stays in the main list, while the spot ink moves into the new
    // group. The warning below reports the refusal.
    EXPECT_EQ(Names(), (std::vector<std::string>{"[None]", "[Registration]", "Blend", "Inks/Ink"}));
    ASSERT_TRUE(out.select && out.select->size() == 1 && out.select->front().isGroup());
    EXPECT_EQ(AlertKinds(), (std::vector<std::string>{
                                "warning: Color groups cannot contain patterns, gradients, the None color or the "
                                "Registration color. The disallowed swatches were not moved to the new group."}));
    EXPECT_EQ(UndoText(), "Undo New Color Group");
}

TEST_F(Groups, NewColorGroupFromArtTakesAtMost250Colours)
{
    // All 260 rectangles are selected and get distinct reds i/300. With an empty swatch selection,
    // the command takes its colours from the art and stops after 250 of them.
    for (int i = 0; i < 260; ++i) AddArt(Rgb(i / 300.0, 0, 0), None(), true);
    Outcome out = NewColorGroup(View({}), false);
    ASSERT_TRUE(out.done);
    ASSERT_EQ(S().groups().size(), 2u);
    EXPECT_EQ(S().groups()[1].name, "Color Group 1");
    EXPECT_EQ(S().groups()[1].swatches.size(), 250u);
    // Index 2 is the group's first swatch, because the main list starts with [None] and
    // [Registration]. The first art, with i = 0, is pure black.
    EXPECT_EQ(Names()[2], "Color Group 1/R=0 G=0 B=0") << "in the order the art paints";
}

TEST_F(Groups, UngroupPutsTheSwatchesBackAndSelectsThem)
{
    S().addGroup("Warm");
    AddTo("Warm", "Red", Rgb(1, 0, 0));
    AddTo("Warm", "Orange", Rgb(1, 0.5, 0));
    AddSwatch("Teal", Rgb(0, 0.5, 0.5));
    Outcome out = Ungroup(View({G("Warm")}));
    ASSERT_TRUE(out.done);
    EXPECT_EQ(S().groups().size(), 1u);
    // The ungrouped swatches are appended after Teal in the main list, keeping their order from
    // the group.
    EXPECT_EQ(Names(), (std::vector<std::string>{"[None]", "[Registration]", "Teal", "Red", "Orange"}));
    ASSERT_EQ(out.select->size(), 2u);
    EXPECT_EQ(out.select->front().swatch, Swatch("Red"));
    EXPECT_EQ(UndoText(), "Undo Ungroup Colors");
}

class MergeTest : public CommandTest {
protected:
    void SetUp() override
    {
        // The blue component is the name length over 4: Navy gives 1, while Sky, Ice and Sea each
        // give 0.75.
        for (const char* n : {"Navy", "Sky", "Ice", "Sea"})
            AddSwatch(n, Custom(n, kLMCustomThreeColor, 0, {0, 0, double(std::strlen(n)) / 4}));
        for (const char* n : {"Sky", "Ice", "Sea"}) AddArt(ColorOf(n), None());
        // Only the Navy rectangle is selected, and its id is kept for the checks.
        kept = AddArt(ColorOf("Navy"), None(), true);
    }
    std::vector<Entry> All() { return {E("Navy"), E("Sky"), E("Ice"), E("Sea")}; }
    Id kept = 0;
};

TEST_F(MergeTest, MergeRepaintsTheArtWithTheKeptColourAndDeletesTheRest)
{
    Outcome out = Merge(View(All()));
    ASSERT_TRUE(out.done);
    EXPECT_EQ(Names(), (std::vector<std::string>{"[None]", "[Registration]", "Navy"}));
    Id navy = S().byName<lumarch::doc::CustomColor>("Navy")->id;
    for (Id id : S().children(S().layers().front().group))
        EXPECT_EQ(S().find<lumarch::doc::Art>(id)->style.fill.ref, navy);
    auto runs = m.progress.takeRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].title, "Merge Swatches");
    // The total is three, the number of swatches merged besides Navy.
    EXPECT_EQ(runs[0].total, 3);
    EXPECT_EQ(UndoText(), "Undo Merge Swatches");
}

TEST_F(MergeTest, MergeStoppedHalfWayLeavesTheDocumentAsItWas)
{
    // Closes the set-up message first, so the copy taken next is compared only against what the
    // cancelled merge does.
    NextMessage();
    lumarch::doc::DocState before = S();
    // The progress run is stopped after one step, so done reads 1 and the document must be rolled
    // back in full.
    m.progress.stopNextAfter(1);
    Outcome out = Merge(View(All()));
    EXPECT_EQ(out.error, kLMUserCanceledErr);
    EXPECT_TRUE(S() == before);
    EXPECT_TRUE(m.alerts.log().empty()) << "a stop is no error";
    // A cancelled merge sends no swatch-list-changed notification.
    EXPECT_EQ(CountingNotifier::listChanges(), 0);
    auto runs = m.progress.takeRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].stopped);
    EXPECT_EQ(runs[0].done, 1);
}

TEST_F(MergeTest, MergeRefusesLockedColoursAndProcessPaint)
{
    // Locking Ice makes the merge refuse with a warning. The six names are the two fixed entries
    // plus the four swatches.
    S().setCustomLocked(S().byName<lumarch::doc::CustomColor>("Ice")->id, true);
    Merge(View(All()));
    EXPECT_EQ(Names().size(), 6u);
    EXPECT_EQ(m.alerts.take().at(0).kind, "warning");

    S().setCustomLocked(S().byName<lumarch::doc::CustomColor>("Ice")->id, false);
    // With an art painted with a process red selected, the merge beeps instead of warning.
    S().selectOnly({AddArt(Rgb(1, 0, 0), None())});
    Merge(View(All()));
    EXPECT_EQ(Names().size(), 6u);
    EXPECT_EQ(m.alerts.take().at(0).kind, "beep") << "a process paint cannot be kept";
}

class UsedColors : public CommandTest {};

TEST_F(UsedColors, SelectAllUnusedLooksAtArtPatternBrushesAndGraphicStyles)
{
    LMColor ink = Custom("Ink", kLMCustomFourColor, kLMCustomSpotColor, {0, 1, 0, 0});
    AddSwatch("Ink", ink);
    AddSwatch("Red", Rgb(1, 0, 0));
    AddSwatch("Blue", Rgb(0, 0, 1));
    AddSwatch("Dots", NewPattern("Dots"));
    AddSwatch("Grid", NewPattern("Grid"));
    AddSwatch("Green", Rgb(0, 1, 0));
    LMColor halfInk = ink;
    halfInk.c.c.tint = 0.5;
    // The ink at half tint still counts as using Ink, and the red stroke counts as using Red.
    AddArt(halfInk, Rgb(1, 0, 0));
    // A brush built on the Dots pattern marks Dots as used. The graphic style fills with blue 1,
    // which marks Blue as used.
    S().addBrush({"Dotted", S().byName<lumarch::doc::Pattern>("Dots")->id});
    lumarch::doc::GraphicStyle style;
    style.fill.kind = kLMThreeColor;
    style.fill.v[2] = 1;
    S().addStyle(style);

    Outcome out = SelectAllUnused(
        {E("[None]"), E("[Registration]"), E("Ink"), E("Red"), E("Blue"), E("Dots"), E("Grid"), E("Green")});
    ASSERT_TRUE(out.select);
    std::vector<LMSwatchHandle> selected;
    for (auto& e : *out.select) selected.push_back(e.swatch);
    // Only Grid and Green are left unused. [None] and [Registration] are never picked, even when
    // listed.
    EXPECT_EQ(selected, (std::vector<LMSwatchHandle>{Swatch("Grid"), Swatch("Green")}));

    // Without the colour-collection service the art's colours are not seen.
    lm::sBasic = nullptr;
    out = SelectAllUnused({E("Ink"), E("Red"), E("Green")});
    EXPECT_EQ(out.select->size(), 3u);
}

TEST_F(UsedColors, AddUsedColorsAddsEachNewColourOnceUpTo1000)
{
    // Art i = 0 is already pure black, so the 1005 blues hold 1005 distinct colours and the black
    // rectangle below adds none. The first call adds 1000 of them.
    for (int i = 0; i < 1005; ++i) AddArt(Rgb(0, 0, i / 1100.0), None());
    AddArt(Rgb(0, 0, 0), Rgb(0, 0, 0));
    Outcome out = AddUsedColors(View({}), AddUsedOptions{});
    ASSERT_TRUE(out.done);
    EXPECT_EQ(Names().size(), 2u + 1000u);
    EXPECT_EQ(UndoText(), "Undo Add Used Colors");
    // Global by default, except pure black.
    EXPECT_EQ(ColorOf("R=0 G=0 B=0").kind, kLMThreeColor);
    EXPECT_EQ(KindOf(ColorOf("R=0 G=0 B=1")), SwatchKind::Global);

    // Everything there already: no step.
    CountingNotifier::listChanges() = 0;
    AddUsedOptions again;
    again.global = false;
    out = AddUsedColors(View({}), again);
    EXPECT_EQ(Names().size(), 2u + 1000u + 5u);
    out = AddUsedColors(View({}), again);
    EXPECT_FALSE(out.done);
    EXPECT_EQ(CountingNotifier::listChanges(), 1);
}

TEST_F(UsedColors, AddSelectedColorsWalksTheSelectionAndKeepsTintsApartWhenAsked)
{
    LMColor ink = Custom("Ink", kLMCustomFourColor, kLMCustomSpotColor, {0, 1, 0, 0});
    LMColor tint = ink;
    tint.c.c.tint = 0.25;
    AddArt(Rgb(1, 0, 0), None());
    // Only the tinted ink is selected. With tints on, the 0.25 tint becomes a swatch of its own,
    // so the list holds the two fixed entries plus one.
    AddArt(tint, None(), true);
    AddUsedOptions selectedOnly;
    selectedOnly.selectedOnly = true;
    selectedOnly.tints = true;
    AddUsedColors(View({}), selectedOnly);
    ASSERT_EQ(Names().size(), 3u);
    EXPECT_EQ(S().find<lumarch::doc::Swatch>(S().groups()[0].swatches[2])->color.tint, 0.25);

    S().selectOnly({});
    Outcome out = AddUsedColors(View({}), selectedOnly);
    EXPECT_FALSE(out.done) << "selected only, and nothing selected";
}

TEST_F(UsedColors, ReplaceColorsAppliesThePairsInOrder)
{
    Id art = AddArt(Rgb(1, 0, 0), None());
    // The pairs are applied in order: red becomes green, then green becomes blue, so the red art
    // ends up blue.
    LMColor pairs[] = {Rgb(1, 0, 0), Rgb(0, 1, 0), Rgb(0, 1, 0), Rgb(0, 0, 1)};
    EXPECT_EQ(ReplaceColors(pairs, 2), 0);
    EXPECT_EQ(S().find<lumarch::doc::Art>(art)->style.fill.v[2], 1);
    EXPECT_FALSE(ReplacingColors());
    // Any count above kMaxReplacePairs, and a null pair array, are both rejected before anything
    // is replaced.
    EXPECT_EQ(ReplaceColors(pairs, kMaxReplacePairs + 1), kLMBadParameterErr);
    EXPECT_EQ(ReplaceColors(nullptr, 1), kLMBadParameterErr);
}

}  // namespace
