// The swatch commands against the reference host's document: what each changes, what it
// refuses, its undo texts and its list-change broadcast.
#include "CommandFixture.h"

using namespace lumarch::testing;
using namespace swatches;
using lumarch::doc::Id;

namespace {

// Alerts are logged as their kind, a colon and the text, and this is the logged form of the
// locked-colour warning.
constexpr const char* kLocked =
    "warning: Spot colors used in linked EPS or PDF files, legacy text, or non-native art cannot be deleted or "
    "changed.";

class Commands : public CommandTest {};

TEST_F(Commands, NewSwatchTakesTheSelectedFillAndAppendsIt)
{
    AddSwatch("Teal", Rgb(0, 0.5, 0.5));
    AddArt(Rgb(1, 0, 0), None(), true);
    Outcome out = NewSwatch(View({}), false, false, false);
    EXPECT_EQ(out.error, 0);
    // The new swatch is named after the fill's values on a 0–255 scale: Rgb(1, 0, 0) gives "R=255
    // G=0 B=0".
    EXPECT_EQ(Names().back(), "R=255 G=0 B=0");
    ASSERT_TRUE(out.select && out.select->size() == 1);
    EXPECT_EQ(out.select->front().swatch, Swatch("R=255 G=0 B=0"));
    EXPECT_FALSE(out.showKind);
    EXPECT_EQ(CountingNotifier::listChanges(), 1);
    EXPECT_EQ(UndoText(), "Undo New Swatch");
}

TEST_F(Commands, NewSwatchWithGlobalCheckedPaintsTheArtWithTheNewGlobalColour)
{
    Id art = AddArt(Rgb(1, 0, 0), None(), true);
    // The queued answer clicks the global checkbox and confirms. The new colour is therefore a
    // custom colour of the Global kind, and the art's fill points to it.
    windows.queueAnswer({{{"click", "GlobalCheckboxIdentifier", "", {}, 0, -1}}, {}, true});
    Outcome out = NewSwatch(View({}), true, false, false);
    ASSERT_EQ(out.error, 0);
    LMColor made = ColorOf("R=255 G=0 B=0");
    ASSERT_EQ(made.kind, kLMCustomColor);
    EXPECT_EQ(KindOf(made), SwatchKind::Global);
    auto& fill = S().find<lumarch::doc::Art>(art)->style.fill;
    EXPECT_EQ(fill.kind, kLMCustomColor);
    EXPECT_EQ(fill.ref, S().customs().back().id) << "the art uses the new swatch";
}

TEST_F(Commands, NewSwatchCancelledChangesNothing)
{
    AddArt(Rgb(1, 0, 0), None(), true);
    size_t before = Names().size();
    // The answer is a cancel, so the swatch list is unchanged and no list change is broadcast.
    windows.queueAnswer({{}, {}, false});
    Outcome out = NewSwatch(View({}), true, false, false);
    EXPECT_FALSE(out.done);
    EXPECT_EQ(Names().size(), before);
    EXPECT_EQ(CountingNotifier::listChanges(), 0);
}

TEST_F(Commands, AChangeThatMustAskIsRefusedWithNoOneToAsk)
{
    AddArt(Rgb(1, 0, 0), None(), true);
    const size_t before = Names().size();
    // With no prompts set, a command that would show a dialog does not run. It changes nothing and
    // shows no alert, as if it had been cancelled.
    swatches::SetPrompts(nullptr);
    EXPECT_FALSE(NewSwatch(View({}), true, false, false).done);
    EXPECT_FALSE(NewColorGroup(View({}), true).done);
    EXPECT_EQ(Names().size(), before);
    EXPECT_TRUE(m.alerts.log().empty()) << "a refusal as if cancelled, not a failure";
    EXPECT_EQ(CountingNotifier::listChanges(), 0);
}

TEST_F(Commands, NewSwatchGoesAfterTheLastSelectedSwatchOfAGroupButNeverPutsAPatternThere)
{
    S().addGroup("Warm");
    AddTo("Warm", "Red", Rgb(1, 0, 0));
    AddTo("Warm", "Orange", Rgb(1, 0.5, 0));
    AddArt(Rgb(0, 0, 1), None(), true);
    // With Red selected in Warm, the new swatch goes in right after Red. Its name comes from the
    // blue fill: Rgb(0, 0, 1) gives "R=0 G=0 B=255".
    NewSwatch(View({E("Red")}), false, false, false);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"[None]", "[Registration]", "Warm/Red", "Warm/R=0 G=0 B=255", "Warm/Orange"}));
    // A selected group takes the new swatch at its end.
    S().selectOnly({});
    LMColor green = Rgb(0, 1, 0);
    lm::sPaintStyle->ApplyColorToSelection(kLMFillSide, &green);
    NewSwatch(View({G("Warm")}), false, false, false);
    EXPECT_EQ(Names().back(), "Warm/R=0 G=255 B=0");

    LMColor pattern = NewPattern("Dots");
    AddArt(pattern, None(), true);
    swatches::ViewState view = View({E("Red")});
    view.filter.patterns = false;
    // Red in Warm is selected, but a pattern still goes into the main list, at index 2 after
    // [None] and [Registration]. The view is filtered to hide patterns, so it switches to show
    // them.
    Outcome out = NewSwatch(view, false, false, false);
    EXPECT_EQ(Names()[2], "Dots") << "patterns stay in the main list";
    EXPECT_EQ(out.showKind, kShowPatterns) << "the view switches to show the new kind";
}

TEST_F(Commands, DeleteRefusesWhenALockedSpotColourIsSelected)
{
    AddSwatch("Teal", Rgb(0, 0.5, 0.5));
    AddSwatch("Ink", Custom("Ink", kLMCustomFourColor, kLMCustomSpotColor, {0, 1, 0, 0}));
    S().setCustomLocked(S().byName<lumarch::doc::CustomColor>("Ink")->id, true);
    size_t before = Names().size();
    // One locked spot colour in the selection stops the whole delete, and unlocked Teal stays as
    // well.
    Delete(View({E("Teal"), E("Ink")}), true, false);
    EXPECT_EQ(Names().size(), before);
    EXPECT_EQ(AlertKinds(), (std::vector<std::string>{kLocked}));
    m.alerts.take();
    Delete(View({E("Teal"), E("Ink")}), false, true);
    EXPECT_EQ(Names().size(), before);
    EXPECT_EQ(AlertKinds(), (std::vector<std::string>{"beep: "})) << "quiet: a beep only";
    EXPECT_EQ(CountingNotifier::listChanges(), 0);
}

TEST_F(Commands, DeleteAsksAndHonoursTheAnswer)
{
    AddSwatch("Teal", Rgb(0, 0.5, 0.5));
    AddSwatch("Sea", Rgb(0, 0.3, 0.8));
    // Answer 1 declines the question and answer 0 accepts it. The four names are the two defaults
    // plus Teal and Sea.
    m.alerts.queueAnswers({1});
    Outcome no = Delete(View({E("Teal"), E("Sea")}), true, false);
    EXPECT_FALSE(no.done);
    EXPECT_EQ(Names().size(), 4u);
    EXPECT_EQ(AlertKinds(), (std::vector<std::string>{"yesno: Delete the swatch selection?"}));
    m.alerts.take();
    m.alerts.queueAnswers({0});
    Outcome yes = Delete(View({E("Teal"), E("Sea")}), true, false);
    EXPECT_TRUE(yes.done);
    EXPECT_EQ(Names(), (std::vector<std::string>{"[None]", "[Registration]"}));
    EXPECT_EQ(UndoText(), "Undo Delete Swatches");

    // Without asking, and with a group: the group goes with its swatches.
    S().addGroup("Cool");
    AddTo("Cool", "Ice", Rgb(0.8, 0.9, 1));
    Delete(View({G("Cool"), E("Ice")}), false, false);
    EXPECT_TRUE(S().groups().size() == 1 && Names().size() == 2);
    EXPECT_EQ(UndoText(), "Undo Delete Color Group");
}

TEST_F(Commands, DuplicateSkipsNoneAndRegistrationAndCopiesDefinitions)
{
    // Only [None] and [Registration] are selected, so nothing is copied. No undo step is made and
    // nothing is broadcast.
    Duplicate(View({E("[None]"), E("[Registration]")}));
    EXPECT_EQ(Names().size(), 2u);
    EXPECT_EQ(UndoSteps(), 0u);
    EXPECT_EQ(CountingNotifier::listChanges(), 0);

    AddSwatch("Brand", Custom("Brand", kLMCustomThreeColor, 0, {0.2, 0.4, 0.6}));
    AddSwatch("Ink", Custom("Ink", kLMCustomFourColor, kLMCustomSpotColor, {0, 1, 0, 0}));
    Outcome out = Duplicate(View({E("Brand"), E("Ink")}));
    ASSERT_TRUE(out.done);
    EXPECT_EQ(out.select->size(), 2u);
    auto names = Names();
    // There are the two defaults, the two originals and a copy of each. Each copy has its own
    // custom definition, and the spot copy stays spot.
    ASSERT_EQ(names.size(), 6u);
    EXPECT_NE(names[4], "Brand");
    EXPECT_NE(ColorOf(names[4].c_str()).c.c.color, ColorOf("Brand").c.c.color) << "its own definition";
    EXPECT_EQ(KindOf(ColorOf(names[5].c_str())), SwatchKind::Spot);
    EXPECT_EQ(UndoText(), "Undo New Swatches");

    S().addGroup("Color Group 1");
    lm::sSwatchGroup->MoveSwatch(Swatch("Brand"), G("Color Group 1").group, -1);
    Duplicate(View({G("Color Group 1")}));
    ASSERT_EQ(S().groups().size(), 3u);
    // A copied group takes the next free number after "Color Group 1".
    EXPECT_EQ(S().groups()[2].name, "Color Group 2");
    EXPECT_EQ(S().groups()[2].swatches.size(), 1u);
    EXPECT_EQ(UndoText(), "Undo Duplicate Color Group");
}

TEST_F(Commands, AFailureInsideTheChangeRollsBackAndSaysSo)
{
    AddSwatch("Teal", Rgb(0, 0.5, 0.5));
    AddSwatch("Sea", Rgb(0, 0.3, 0.8));
    NextMessage();
    // The fault fails the second SetSwatchColor, so the copy of Teal is made and then undone with
    // the rest. A failed change is not broadcast.
    lumarch::host::Host::instance().faults().add("SwatchList.SetSwatchColor", 2, lmFourCC("BOOM"));
    Outcome out = Duplicate(View({E("Teal"), E("Sea")}));
    EXPECT_EQ(out.error, lmFourCC("BOOM"));
    EXPECT_EQ(Names().size(), 4u) << "the first copy is rolled back too";
    EXPECT_EQ(AlertKinds(), (std::vector<std::string>{"error: Unknown swatch error!"}));
    EXPECT_EQ(CountingNotifier::listChanges(), 0);
}

TEST_F(Commands, SortByKindPutsEachKindInItsPlace)
{
    AddSwatch("Zebra Pattern", NewPattern("Zebra Pattern"));
    AddSwatch("Blend", NewGradient("Blend"));
    LMColor ink = Custom("Ink", kLMCustomFourColor, kLMCustomSpotColor, {0, 1, 0, 0});
    LMColor tint = ink;
    tint.c.c.tint = 0.25;
    AddSwatch("Ink", tint);
    AddSwatch("Ink", ink);
    AddSwatch("b", Rgb(0, 0, 1));
    AddSwatch("Amber", Custom("Amber", kLMCustomThreeColor, 0, {1, 0.7, 0}));
    AddSwatch("A", Gray(0.5));
    AddSwatch("Apple Pattern", NewPattern("Apple Pattern"));
    // The None and Registration swatches move to the front wherever they were.
    auto main = S().groups().front().swatches;
    // main is a copy of the list. Rotating it puts [None] and [Registration] last before the sort.
    std::rotate(main.begin(), main.begin() + 2, main.end());
    S().reorderSwatches(S().groups().front().id, main);

    Outcome out = Sort(View({}), SortOrder::ByKind);
    EXPECT_TRUE(out.done);
    // By kind, the two process colours come first, then global Amber, then Ink and its tint, then
    // the gradient, then the patterns by name. The tint was added before the plain Ink, yet it
    // ends after it.
    EXPECT_EQ(Names(), (std::vector<std::string>{"[None]", "[Registration]", "A", "b", "Amber", "Ink", "Ink", "Blend",
                                                 "Apple Pattern", "Zebra Pattern"}));
    EXPECT_EQ(S().find<lumarch::doc::Swatch>(S().groups().front().swatches[6])->color.tint, 0.25)
        << "a tint sorts by its display name, after its colour";
    EXPECT_EQ(CountingNotifier::listChanges(), 1);

    Sort(View({}), SortOrder::ByName);
    // Case is ignored when sorting by name, so "b" falls between "Apple Pattern" and "Blend". A
    // case-sensitive order would put it last.
    EXPECT_EQ(Names(), (std::vector<std::string>{"[None]", "[Registration]", "A", "Amber", "Apple Pattern", "b",
                                                 "Blend", "Ink", "Ink", "Zebra Pattern"}));
}

TEST_F(Commands, SortOrdersColourGroupsByNameAndLeavesTheirSwatches)
{
    S().addGroup("Pinks");
    S().addGroup("Blues");
    AddTo("Pinks", "Rose", Rgb(1, 0.5, 0.5));
    AddTo("Pinks", "Blush", Rgb(1, 0.8, 0.8));
    swatches::ViewState groupsOnly = View({});
    // Only the fifth filter flag is set, and the test expects the sort to reorder groups rather
    // than swatches. The main group stays first, Blues moves before Pinks, and Rose and Blush keep
    // their order.
    groupsOnly.filter = {false, false, false, false, true};
    Sort(groupsOnly, SortOrder::ByName);
    ASSERT_EQ(S().groups().size(), 3u);
    EXPECT_EQ(S().groups()[1].name, "Blues");
    EXPECT_EQ(Names(), (std::vector<std::string>{"[None]", "[Registration]", "Pinks/Rose", "Pinks/Blush"}));
}

}  // namespace
