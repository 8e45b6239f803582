// The touch swatch panels: the view switch, Delete's transient message, the colour-themes
// view behind its environment variable.
#include "controlpanel/TouchSwatchPanel.h"
#include "ControlPanelFixture.h"
#include "panel/ViewStyles.h"
#include "toolkit/Events.h"
#include "toolkit/SelectionView.h"

#include <cstdlib>

using namespace lumarch::testing;
using lm::controlpanel::TouchSwatchPanel;

namespace {

// Stands in for the panel's commands: Delete records the selection it was given, its size and its
// contents, and returns whatever outcome the test put in next. Setting next before a click decides
// what the panel sees back, and the two bool arguments are ignored.
struct ScriptedCommands : lm::controlpanel::TouchSwatchCommands {
    swatches::Outcome next;
    // One entry per Delete call, holding that call's selection count; two single-row deletes leave
    // {1, 1}.
    std::vector<size_t> deleted;  // selection sizes
    std::vector<swatches::Entry> lastSelection;
    swatches::Outcome Delete(const swatches::ViewState& view, bool, bool) override
    {
        deleted.push_back(view.selection.size());
        lastSelection = view.selection;
        return next;
    }
};

// Before each test the constructor appends two swatches, "Red" and "Green", to the document's
// list. The destructor clears the colour-themes variable so a value set in one test cannot reach
// the next, since the environment belongs to the whole process.
class TouchPanelTest : public ControlPanelTest {
protected:
    TouchPanelTest()
    {
        for (const char* name : {"Red", "Green"}) {
            LMSwatchHandle w = nullptr;
            // Index -1 places the swatch after the entries already present; the item counts below
            // rely on Red coming before Green.
            EXPECT_EQ(lm::sSwatchList->InsertNthSwatch(nullptr, -1, &w), 0);
            EXPECT_EQ(lm::sSwatchList->SetSwatchName(w, name), 0);
            // Both swatches get the same colour, because these tests look only at names and
            // counts.
            LMColor c = Rgb(1, 0, 0);
            EXPECT_EQ(lm::sSwatchList->SetSwatchColor(w, &c), 0);
        }
    }
    ~TouchPanelTest() override { unsetenv("ENABLETINTARA_INTWS"); }
    // Handed by reference to every panel a test builds; as a fixture member it lives longer than
    // the panels, which are locals of the test body.
    ScriptedCommands commands;
};

}  // namespace

TEST_F(TouchPanelTest, TheViewSwitchGivesTheTouchListOrLargeThumbnails)
{
    TouchSwatchPanel panel(nullptr, commands);
    auto& root = *panel.GetRoot();
    // The panel opens in large thumbnails; switch value 0.0 selects the touch list and 1.0 the
    // grid.
    EXPECT_EQ(panel.ViewStyle(), lm::controlpanel::kLargeThumbnails) << "thumbnails first";
    tk::events::setValue(root, "DisplayViewSwitch", 0.0);
    EXPECT_EQ(panel.ViewStyle(), lm::controlpanel::kTouchList);
    auto* tree = root.findAs<tk::UI_SelectionView>("multicolumntree");
    EXPECT_TRUE(tree->isShown());
    // The three views have item sizes 31 (touch list), 29 (grid) and 25 (minimized strip), and the
    // test checks each view by its size.
    EXPECT_EQ(tree->itemSize(), 31);
    EXPECT_EQ(tree->rowRect(1).h, 31);
    // The two built-in entries come first, then the fixture's two swatches, which gives four rows.
    EXPECT_EQ(tree->items().size(), 4u) << "[None], [Registration], Red, Green";
    tk::events::setValue(root, "DisplayViewSwitch", 1.0);
    auto* grid = root.findAs<tk::UI_SelectionView>("gridView");
    EXPECT_TRUE(grid->isShown());
    EXPECT_FALSE(tree->isShown());
    EXPECT_EQ(grid->itemSize(), 29);

    // The minimized panel, built on the same commands, has only the tile-strip view.
    lm::controlpanel::MinimizedTouchSwatchPanel strip(nullptr, commands);
    EXPECT_EQ(strip.ViewStyle(), lm::controlpanel::kTileStrip);
    EXPECT_EQ(strip.GetRoot()->findAs<tk::UI_SelectionView>("tileStrip")->itemSize(), 25);
}

TEST_F(TouchPanelTest, DeleteShowsItsTransientMessageOnlyWhenSomethingWentAway)
{
    TouchSwatchPanel panel(nullptr, commands);
    auto& root = *panel.GetRoot();
    // With no row selected the click never reaches Delete, so deleted stays empty.
    tk::events::click(root, "DeleteSwatch", 0);
    EXPECT_TRUE(commands.deleted.empty()) << "nothing selected, nothing to delete";

    // Selects one row, so each Delete after this point sees a selection of size 1.
    tk::events::selectRows(root, "gridView", {2});
    // An outcome that carries an error must not produce a transient message.
    commands.next.error = kLMCantHappenErr;  // the command has reported it
    tk::events::click(root, "DeleteSwatch", 0);
    EXPECT_TRUE(HostCalls::get().transients.empty());

    // The outcome is reset and marked done, so only this third click counts as a completed
    // deletion; deleted holds {1, 1}, one entry for the failed click and one for this one.
    commands.next = {};
    commands.next.done = true;
    tk::events::click(root, "DeleteSwatch", 0);
    EXPECT_EQ(commands.deleted, (std::vector<size_t>{1, 1}));
    // The transient is the localisation key, with its default text after the '='.
    EXPECT_EQ(HostCalls::get().transients,
              std::vector<std::string>{"$$$/Palettor/TWSSwatchPanel/DeleteSwatchSoftMessage=Swatch Deleted"});
}

// Only "1" and "7" build the colour-themes view; an unset variable, "0" and the non-number "yes"
// do not. In every case the panel still sets isSwatchView to 1.
TEST_F(TouchPanelTest, TheColourThemesViewNeedsANonZeroNumberInItsVariable)
{
    for (auto [value, built] :
         {std::pair<const char*, bool>{nullptr, false}, {"0", false}, {"yes", false}, {"1", true}, {"7", true}}) {
        // Overwrite flag 1 replaces the value from the previous iteration, and the panel is built
        // only after the variable is set or cleared.
        if (value) setenv("ENABLETINTARA_INTWS", value, 1);
        else unsetenv("ENABLETINTARA_INTWS");
        TouchSwatchPanel panel(nullptr, commands);
        EXPECT_EQ(panel.HasColorThemesView(), built) << (value ? value : "unset");
        EXPECT_EQ(panel.GetCellNumber("isSwatchView"), 1);
    }
}

TEST_F(TouchPanelTest, TheTouchListShowsColourGroupsWithTheirSwatchesAndDeletesAWholeGroup)
{
    // Builds a group "Brights" that holds one swatch, "Lime", beside the fixture's two ungrouped
    // swatches.
    LMSwatchGroupHandle group = nullptr;
    ASSERT_EQ(lm::sSwatchGroup->NewGroup(nullptr, &group), 0);
    ASSERT_EQ(lm::sSwatchGroup->SetGroupName(group, "Brights"), 0);
    LMSwatchHandle inside = nullptr;
    ASSERT_EQ(lm::sSwatchGroup->InsertNthSwatchInGroup(group, -1, &inside), 0);
    ASSERT_EQ(lm::sSwatchList->SetSwatchName(inside, "Lime"), 0);

    TouchSwatchPanel panel(nullptr, commands);
    auto& root = *panel.GetRoot();
    tk::events::setValue(root, "DisplayViewSwitch", 0.0);
    const auto items = root.findAs<tk::UI_SelectionView>("multicolumntree")->items();
    // The group header comes after the ungrouped swatches, and its swatch follows it.
    ASSERT_EQ(items.size(), 6u) << "[None], [Registration], Red, Green, the group and its swatch";
    EXPECT_TRUE(items[4].isGroup);
    EXPECT_EQ(items[4].text, "Brights");
    EXPECT_EQ(items[5].text, "Lime");
    // parent holds the row index of the header, which is 4.
    EXPECT_EQ(items[5].parent, 4);

    // Only colour groups: the group and what it holds.
    panel.SetVisibleKind(swatches::kShowGroups);
    // Under kShowGroups the list holds 2 entries: the header and Lime.
    EXPECT_EQ(panel.List().Count(), 2u);

    // The test switches back to all kinds before selecting, so row 4 is the header again, as in
    // the listing above.
    panel.SetVisibleKind(swatches::kShowAll);
    tk::events::selectRows(root, "multicolumntree", {4});
    commands.next.done = true;
    tk::events::click(root, "DeleteSwatch", 0);
    ASSERT_EQ(commands.deleted, std::vector<size_t>{1});
    // Selecting the header sends Delete one entry whose group field is the group's handle.
    EXPECT_EQ(commands.lastSelection.front().group, group) << "the header stands for its group";
}
