/*
 * Loads the panel's layout and sheet from resources and checks that mirroring ThemesPanelModel
 * into them shows the right view, boxes and tree rows. Each check follows the same order. First
 * the model changes, then Mirror copies its state into the sheet and widgets and relayouts.
 * Finally the test reads visibility, text and values back from widgets found by id.
 */
#include "FakeThemesHost.h"

#include "lmsdk/LMCloudSyncSuite.h"

#include "themes/panel/ThemesPanelView.h"
#include "toolkit/Render.h"
#include "toolkit/SelectionView.h"
#include "toolkit/resources/ResourceLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace lm::themes::test {
namespace {

// A single resource id is used to load both the layout and the sheet.
constexpr int kPanelResource = 16512;
// The six top-level view ids, in the order ShownViews reports them.
const char* kViews[] = {"DownloadMyThemesView", "ProgressView",  "ThemesView",
                        "NetworkBusyView",      "NoValidIdView", "NoAccessView"};

struct ThemesPanelViewTest : ::testing::Test {
    tk::ResourceLibrary resources;
    tk::Layout layout;
    tk::SheetPtr sheet;
    FakeThemesHost host;
    ThemesPanelModel model{host};

    void SetUp() override
    {
        resources.addFolder(std::string(LUMARCH_SOURCE_DIR) + "/plugin/resources");
        layout = resources.loadLayout(kPanelResource);
        sheet = resources.loadSheet(kPanelResource);
        layout.checkCells(*sheet);  // every binding names a cell of the sheet
        layout.root->attachSheet(sheet);
        // A fixed 230 by 300 rect gives relayout and the optional rendering a known size.
        layout.root->setRect({0, 0, 230, 300});
    }

    void Mirror()
    {
        MirrorIntoSheet(model, *sheet);
        MirrorIntoWidgets(model, *layout.root);
        layout.root->relayout();
    }

    std::vector<std::string> ShownViews()
    {
        std::vector<std::string> out;
        for (const char* v : kViews)
            if (layout.root->find(v)->isVisible()) out.push_back(v);
        return out;
    }

    bool Shown(const char* id) { return layout.root->find(id)->isVisible(); }

    tk::UI_MultiColumnTree& Tree() { return *layout.root->findAs<tk::UI_MultiColumnTree>("MultiColumnTree"); }
};

TEST_F(ThemesPanelViewTest, ExactlyTheModelsViewIsShown)
{
    Mirror();
    EXPECT_EQ(ShownViews(), std::vector<std::string>{"DownloadMyThemesView"});
    model.OnConnection(0);
    Mirror();
    EXPECT_EQ(ShownViews(), std::vector<std::string>{"ProgressView"});
    auto* progress = layout.root->findAs<tk::UI_ControlView>("ProgressRotatingAnimation");
    EXPECT_EQ(progress->skin(), "Palettor/V5TintaraProgressBarSkin");
    // The progress animation's value must grow after a progress tick.
    const double first = tk::toNumber(progress->value());
    model.OnTimer(PanelTimer::Progress);
    Mirror();
    EXPECT_GT(tk::toNumber(progress->value()), first);
    EXPECT_EQ(layout.root->find("ProgressText")->text(), kDownloadingText);
    model.OnDownloadFinished(kLMThemesConnectionRefused, {});
    Mirror();
    EXPECT_EQ(ShownViews(), std::vector<std::string>{"NetworkBusyView"});
    model.OnConnection(2);
    Mirror();
    EXPECT_EQ(ShownViews(), std::vector<std::string>{"NoAccessView"});
    // Without access, the sync action is disabled.
    EXPECT_FALSE(layout.root->find("SyncNow")->isEnabled());
    host.email.clear();
    FakeThemesHost other;
    other.email.clear();
    // A separate model with an empty address goes to the no-valid-id view. Mirroring into the
    // sheet alone is enough to switch which view is shown.
    ThemesPanelModel noId(other);
    noId.OnConnection(1);
    MirrorIntoSheet(noId, *sheet);
    EXPECT_EQ(ShownViews(), std::vector<std::string>{"NoValidIdView"});
}

TEST_F(ThemesPanelViewTest, ThemesViewShowsListOrErrorBoxByTheErrorCell)
{
    struct Case {
        const char* document;
        bool list, notRead, empty, warning;
    };
    // Error 0 shows the list, and 2 shows the list with the warning icon. 1 shows the
    // empty-account box, and 3 shows the not-read box with the warning. The one model is reused,
    // and each case reconnects and downloads again.
    const Case cases[] = {
        {R"({"themes": [{"name": "A", "swatches": []}]})", true, false, false, false},
        {R"({"themes": [{"name": "A", "swatches": []}, {"name": "B"}]})", true, false, false, true},
        {R"({"themes": []})", false, false, true, false},
        {R"({"themes": [)", false, true, false, true},
    };
    for (const auto& c : cases) {
        model.OnConnection(0);
        model.OnDownloadFinished(kLMNoErr, c.document);
        Mirror();
        EXPECT_TRUE(Shown("ThemesView")) << c.document;
        EXPECT_EQ(Shown("MultiColumnTree"), c.list) << c.document;
        EXPECT_EQ(Shown("NotReadBox"), c.notRead) << c.document;
        EXPECT_EQ(Shown("AccountEmptyBox"), c.empty) << c.document;
        EXPECT_EQ(Shown("WarningIcon"), c.warning) << c.document;
    }
}

TEST_F(ThemesPanelViewTest, TreeListsVisibleThemesAndTheNoResultsRow)
{
    model.OnConnection(0);
    model.OnDownloadFinished(kLMNoErr, R"({"themes": [
        {"name": "Ocean", "swatches": [{"mode": "rgb", "values": [0, 0, 1]}, {"mode": "cmyk", "values": [0, 0, 0, 1]}]},
        {"name": "Forest", "swatches": [{"mode": "rgb", "values": [0, 1, 0]}]}]})");
    Mirror();
    // Each theme gives a group row followed by one row per swatch: Ocean, its two swatches,
    // Forest, then its one swatch.
    ASSERT_EQ(Tree().items().size(), 5u);
    EXPECT_EQ(Tree().items()[0].text, "Ocean");
    EXPECT_TRUE(Tree().items()[0].isGroup);
    // Row 2 is Ocean's cmyk swatch with full black, drawn as #000000. Its parent is the group row
    // at index 0.
    EXPECT_EQ(Tree().items()[2].color->hex(), "#000000");
    EXPECT_EQ(Tree().items()[2].parent, 0);

    model.SetSearch("Desert");
    Mirror();
    ASSERT_EQ(Tree().items().size(), 1u);
    // With no match, the tree holds a single message row in place of themes.
    EXPECT_EQ(tk::displayText(Tree().items()[0].text), "  No Results Found");

    model.ToggleFindField();
    Mirror();
    EXPECT_FALSE(Shown("TintaraSearchContainer"));

    // Setting THEMES_PANEL_SVG to a file path writes an SVG rendering of the panel, with the
    // search bar back and the search cleared.
    if (const char* out = std::getenv("THEMES_PANEL_SVG")) {
        model.ToggleFindField();
        model.SetSearch("");
        Mirror();
        std::ofstream(out) << tk::renderSvg(*layout.root, &resources);
    }
}

}  // namespace
}  // namespace lm::themes::test
