/*
 * Tests the panel's rule functions, which take no host: ButtonStates turns a SelectionFacts into
 * an enabled flag, tip and image for each named button, UpdateFlyout writes enabled, checked and
 * text onto a tk::Menu, and swatches::ActionCodeOf maps a flyout item id to an action code. Each
 * case starts from Base(), a set of facts with five entries, delete, duplicate and merge allowed
 * and a new paint defined, and then changes only the facts that case is about. Flyout() builds a
 * menu that holds only ids, so every text, check and enabled state read back is written by
 * UpdateFlyout.
 */
#include "panel/PanelRules.h"

#include "toolkit/Menu.h"

#include <gtest/gtest.h>

using namespace panel;

namespace {

SelectionFacts Base()
{
    SelectionFacts f;
    f.entries = 5;
    f.mayDelete = f.mayDuplicate = f.mayMerge = true;
    f.newPaintDefined = true;
    return f;
}

tk::Menu Flyout()
{
    tk::Menu m;
    // Ids 7, 10, 14, 20, 23 and 24 are not in the menu; findItem is only asked for ids that are
    // listed here.
    for (int id : {1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 15, 16, 17, 18, 19, 21, 22, 25, 26}) {
        tk::MenuItem item;
        item.id = id;
        m.items.push_back(item);
    }
    return m;
}

TEST(PanelRules, OptionsButtonByTheSelection)
{
    struct Case {
        const char* what;
        SelectionFacts facts;
        bool enabled;
        const char* tip;
        const char* image;
    };
    // Copies Base and applies one change, so each case differs from Base only in the fields its
    // lambda sets.
    auto with = [](auto change) {
        SelectionFacts f = Base();
        change(f);
        return f;
    };
    // Each tip is a localisation key with its default text after the '='; the expected tip and
    // image follow the kind and count of the selected entries.
    const Case cases[] = {
        {"nothing selected", Base(), false, "$$$/Palettor/Str/16913=Swatch Options", "SP_OptionsView_Xs_N"},
        {"one colour", with([](auto& f) { f.selected = 1; }), true, "$$$/Palettor/Str/16913=Swatch Options",
         "SP_OptionsView_Xs_N"},
        {"one pattern", with([](auto& f) { f.selected = f.patterns = 1; }), true,
         "$$$/Swatches/Tooltips/EditPattern=Edit Pattern", "SP_OptionsView_Xs_N"},
        {"two gradients", with([](auto& f) { f.selected = f.gradients = 2; }), false,
         "$$$/Palettor/Str/16913=Swatch Options", "SP_OptionsView_Xs_N"},
        {"None among them", with([](auto& f) { f.selected = 2, f.noneOrRegistration = true; }), false,
         "$$$/Palettor/Str/16913=Swatch Options", "SP_OptionsView_Xs_N"},
        {"editing, nothing selected", with([](auto& f) { f.patternEditing = true; }), true,
         "$$$/Swatches/Tooltips/PatternOptions=Show Pattern Options", "SP_OptionsView_Xs_N"},
        {"editing, another pattern", with([](auto& f) { f.patternEditing = true, f.selected = f.patterns = 1; }), false,
         "$$$/Palettor/Str/16913=Swatch Options", "SP_OptionsView_Xs_N"},
        {"one group", with([](auto& f) { f.selected = f.groups = 1; }), true,
         "$$$/Swatches/Tooltips/EditColorGroup=Edit Color Group", "SP_LaunchLiveColor_Md_N"},
        {"one group, art", with([](auto& f) { f.selected = f.groups = 1, f.artSelected = true; }), true,
         "$$$/Swatches/Tooltips/EditApplyColorGroup=Edit or Apply Color Group", "SP_LaunchLiveColor_Md_N"},
        {"two groups", with([](auto& f) { f.selected = f.groups = 2; }), true,
         "$$$/Swatches/Tooltips/EditColorGroups=Edit Color Groups", "SP_LaunchLiveColor_Md_N"},
        {"two groups, art", with([](auto& f) { f.selected = f.groups = 2, f.artSelected = true; }), true,
         "$$$/Swatches/Tooltips/EditApplyColorGroups=Edit or Apply Color Groups", "SP_LaunchLiveColor_Md_N"},
    };
    for (auto& c : cases) {
        // at throws if the map has no OptionsButton entry, which makes a missing button fail the
        // test.
        auto b = ButtonStates(c.facts).at("OptionsButton");
        // The enabled flag, tip and image are compared together as one ButtonState.
        EXPECT_EQ(b, (ButtonState{c.enabled, c.tip, c.image})) << c.what;
    }
}

TEST(PanelRules, ButtonsWithoutADocumentAndWithOne)
{
    SelectionFacts none = Base();
    // Without a document, every editing button is off even though Base allows delete, duplicate
    // and merge; only LibMenuButton stays on.
    none.documentOpen = false;
    none.pushFeature = true;
    auto b = ButtonStates(none);
    for (auto id : {"NewButton", "DeleteButton", "NewGroupButton", "OptionsButton", "SwatchTypesButton",
                    "DisplayViewSwitch", "PushToDesignLibraryButton"})
        EXPECT_FALSE(b.at(id).enabled) << id;
    EXPECT_TRUE(b.at("LibMenuButton").enabled);

    SelectionFacts f = Base();
    f.selected = f.groups = 1;
    // Kind 2 with the dark theme makes both button images take the _D variant.
    f.visibleKind = 2;
    f.darkTheme = true;
    b = ButtonStates(f);
    // One group and no art selected leaves New Group off, while Delete stays on because Base
    // allows it.
    EXPECT_FALSE(b.at("NewGroupButton").enabled);  // a group is selected and no art
    EXPECT_TRUE(b.at("DeleteButton").enabled);
    EXPECT_EQ(b.at("SwatchTypesButton").image, "SP_ShowGradientSwatchesTri_Wi_N_D");
    EXPECT_EQ(b.at("PushToDesignLibraryButton").image, "SP_OpenDesignLirbrary_Wi_N_D");
    EXPECT_EQ(b.at("PushToDesignLibraryButton").tip, "$$$/NimbraLibraries/Tooltip/LibrariesPanel=Libraries Panel");
    // Removing the permission to delete and the defined new paint turns off Delete and New
    // respectively.
    f.mayDelete = false;
    f.newPaintDefined = false;
    b = ButtonStates(f);
    EXPECT_FALSE(b.at("DeleteButton").enabled);
    EXPECT_FALSE(b.at("NewButton").enabled);
}

TEST(PanelRules, SortByKindOnlyWhileColoursShow)
{
    // Kinds 0 through 4: item 12 is enabled only for kinds 0 and 1, while item 11 stays enabled
    // for every kind.
    for (int32_t kind = 0; kind < 5; ++kind) {
        SelectionFacts f = Base();
        f.visibleKind = kind;
        auto menu = Flyout();
        UpdateFlyout(menu, f);
        EXPECT_EQ(menu.findItem(12)->enabled, kind <= 1) << kind;
        EXPECT_TRUE(menu.findItem(11)->enabled);
    }
}

TEST(PanelRules, FlyoutTextsChecksAndTheNoDocumentRule)
{
    SelectionFacts f = Base();
    f.selected = 2;
    // The view style picks which of items 15 to 19 is checked: style 3 checks 15 + 3 = 18.
    f.viewStyle = 3;
    f.findShown = true;
    f.artSelected = true;
    auto menu = Flyout();
    UpdateFlyout(menu, f);
    // Two selected entries switch the duplicate and delete texts to their plural form, and art
    // selected switches item 9 to Add Selected Colors.
    EXPECT_EQ(menu.findItem(3)->text, "$$$/Palettor/Mnu/16500/DupSw2=&Duplicate Swatches");
    EXPECT_EQ(menu.findItem(5)->text, "$$$/Palettor/Mnu/16500/DelSw2=Dele&te Swatches");
    EXPECT_EQ(menu.findItem(9)->text, "$$$/Palettor/Mnu/16500/AddSel=&Add Selected Colors");
    EXPECT_TRUE(menu.findItem(13)->checked);
    for (int id = 15; id <= 19; ++id) EXPECT_EQ(menu.findItem(id)->checked, id == 18) << id;
    // Two loose swatches make no whole group, so item 6 is off.
    EXPECT_FALSE(menu.findItem(6)->enabled);  // no whole group

    // Selecting exactly one group switches item 5 to the group text and enables Color Group
    // Options on item 21.
    f.selected = f.groups = 1;
    UpdateFlyout(menu, f);
    EXPECT_EQ(menu.findItem(5)->text, "$$$/Palettor/Mnu/16500/DelCG=Dele&te Color Group");
    EXPECT_EQ(menu.findItem(21)->text, "$$$/Palettor/Mnu/16500/CGOpt=Color Group &Options...");
    EXPECT_TRUE(menu.findItem(21)->enabled);
    EXPECT_TRUE(menu.findItem(6)->enabled);

    f.documentOpen = false;
    UpdateFlyout(menu, f);
    // Without a document, only items above 22, which in Flyout are 25 and 26, stay enabled.
    for (auto& item : menu.items) EXPECT_EQ(item.enabled, item.id > 22) << item.id;
}

TEST(PanelRules, ActionCodes)
{
    // Each pair is a flyout item id and its action code; items 13, 21, 25 and 26 all map to 0.
    const std::pair<int, int32_t> codes[] = {{1, 1},  {2, 17},  {3, 2},   {4, 16},  {5, 3},  {6, 18}, {8, 11},
                                             {9, 9},  {11, 14}, {12, 13}, {13, 0},  {15, 6}, {16, 8}, {17, 7},
                                             {18, 5}, {19, 4},  {21, 0},  {22, 10}, {25, 0}, {26, 0}};
    for (auto [item, code] : codes) EXPECT_EQ(swatches::ActionCodeOf(item), code) << item;
}

}  // namespace
