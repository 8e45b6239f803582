// The touch swatch panels: the view switch, Delete's transient message, the colour-themes
// view behind its environment variable.
#include "controlpanel/TouchSwatchPanel.h"
#include "ControlPanelFixture.h"
#include "toolkit/Events.h"
#include "toolkit/SelectionView.h"

#include <cstdlib>

using namespace lumarch::testing;
using lm::controlpanel::TouchSwatchPanel;

namespace {

struct ScriptedCommands : lm::controlpanel::TouchSwatchCommands {
    swatches::Outcome next;
    std::vector<size_t> deleted;  // selection sizes
    swatches::Outcome Delete(const swatches::ViewState& view) override
    {
        deleted.push_back(view.selection.size());
        return next;
    }
};

class TouchPanelTest : public ControlPanelTest {
protected:
    TouchPanelTest()
    {
        for (const char* name : {"Red", "Green"}) {
            LMSwatchHandle w = nullptr;
            EXPECT_EQ(lm::sSwatchList->InsertNthSwatch(nullptr, -1, &w), 0);
            EXPECT_EQ(lm::sSwatchList->SetSwatchName(w, name), 0);
            LMColor c = Rgb(1, 0, 0);
            EXPECT_EQ(lm::sSwatchList->SetSwatchColor(w, &c), 0);
        }
    }
    ~TouchPanelTest() override { unsetenv("ENABLETINTARA_INTWS"); }
    lm::controlpanel::TouchSwatchSource source;
    ScriptedCommands commands;
};

}  // namespace

TEST_F(TouchPanelTest, TheViewSwitchGivesTheTouchListOrLargeThumbnails)
{
    TouchSwatchPanel panel(nullptr, source, commands);
    auto& root = *panel.GetRoot();
    EXPECT_EQ(panel.ViewStyle(), lm::controlpanel::kLargeThumbnails) << "thumbnails first";
    tk::events::setValue(root, "DisplayViewSwitch", 0.0);
    EXPECT_EQ(panel.ViewStyle(), lm::controlpanel::kTouchList);
    auto* tree = root.findAs<tk::UI_SelectionView>("multicolumntree");
    EXPECT_TRUE(tree->isShown());
    EXPECT_EQ(tree->itemSize(), 31);
    EXPECT_EQ(tree->rowRect(1).h, 31);
    EXPECT_EQ(tree->items().size(), 4u) << "[None], [Registration], Red, Green";
    tk::events::setValue(root, "DisplayViewSwitch", 1.0);
    auto* grid = root.findAs<tk::UI_SelectionView>("gridView");
    EXPECT_TRUE(grid->isShown());
    EXPECT_FALSE(tree->isShown());
    EXPECT_EQ(grid->itemSize(), 29);

    lm::controlpanel::MinimizedTouchSwatchPanel strip(nullptr, source, commands);
    EXPECT_EQ(strip.ViewStyle(), lm::controlpanel::kTileStrip);
    EXPECT_EQ(strip.GetRoot()->findAs<tk::UI_SelectionView>("tileStrip")->itemSize(), 25);
}

TEST_F(TouchPanelTest, DeleteShowsItsTransientMessageOnlyWhenSomethingWentAway)
{
    TouchSwatchPanel panel(nullptr, source, commands);
    auto& root = *panel.GetRoot();
    tk::events::click(root, "DeleteSwatch", 0);
    EXPECT_TRUE(commands.deleted.empty()) << "nothing selected, nothing to delete";

    tk::events::selectRows(root, "gridView", {2});
    commands.next.error = kLMCantHappenErr;  // the command has reported it
    tk::events::click(root, "DeleteSwatch", 0);
    EXPECT_TRUE(HostCalls::get().transients.empty());

    commands.next = {};
    commands.next.done = true;
    tk::events::click(root, "DeleteSwatch", 0);
    EXPECT_EQ(commands.deleted, (std::vector<size_t>{1, 1}));
    EXPECT_EQ(HostCalls::get().transients,
              std::vector<std::string>{"$$$/Palettor/TWSSwatchPanel/DeleteSwatchSoftMessage=Swatch Deleted"});
}

TEST_F(TouchPanelTest, TheColourThemesViewNeedsANonZeroNumberInItsVariable)
{
    for (auto [value, built] :
         {std::pair<const char*, bool>{nullptr, false}, {"0", false}, {"yes", false}, {"1", true}, {"7", true}}) {
        if (value) setenv("ENABLETINTARA_INTWS", value, 1);
        else unsetenv("ENABLETINTARA_INTWS");
        TouchSwatchPanel panel(nullptr, source, commands);
        EXPECT_EQ(panel.HasColorThemesView(), built) << (value ? value : "unset");
        EXPECT_EQ(panel.GetCellNumber("isSwatchView"), 1);
    }
}
