/*
 * Tests LMUIBasePanel through UiTestHost's TestPanel. A panel is built from the test resources,
 * registered and shown, then read back through the ui verbs as JSON trees and SVG pictures.
 * Injected clicks, menu choices, typing and drags travel through the verbs into the panel's
 * controls and cell sheet. The sheet's cells in turn enable, check and show controls. Further
 * tests cover host events, sheet batching, resource errors, drag and drop between two panels, and
 * the plug-in's image table with its dark variants.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <rapidjson/document.h>

#include "UiTestHost.h"
#include "toolkit/Events.h"
#include "toolkit/Render.h"
#include "ui/LMUIResources.h"
#include "ui/LMUITheme.h"

namespace {

using Panels = UiTestHost;

// Parses a verb's output. Malformed JSON is reported as a non-fatal failure, and the document is
// still returned.
rapidjson::Document parse(const std::string& json)
{
    rapidjson::Document d;
    d.Parse(json.c_str());
    EXPECT_FALSE(d.HasParseError()) << json;
    return d;
}

// Searches a ui.tree node and its children depth first for the first node whose id matches. Every
// node visited is expected to carry an id member.
const rapidjson::Value* findNode(const rapidjson::Value& node, const char* id)
{
    if (node["id"] == id) return &node;
    if (node.HasMember("children"))
        for (auto& c : node["children"].GetArray())
            if (auto f = findNode(c, id)) return f;
    return nullptr;
}

TEST_F(Panels, PanelFromResourcesRegistersShowsAndRenders)
{
    boost::intrusive_ptr<TestPanel> panel(new TestPanel("TestSwatches_"));
    EXPECT_EQ(panel->GetRoot()->nodeId(), "TestSwatches_");
    ASSERT_NE(panel->GetFlyoutMenu(), nullptr);
    // The flyout is built from the panel's resources with seven entries.
    EXPECT_EQ(panel->GetFlyoutMenu()->items.size(), 7u);

    auto panels = parse(verb("ui.panels", "{}"));
    ASSERT_EQ(panels["panels"].Size(), 1u);
    auto& p = panels["panels"][0];
    EXPECT_STREQ(p["id"].GetString(), "TestSwatches_");
    EXPECT_STREQ(p["title"].GetString(), "Test Swatches");
    EXPECT_FALSE(p["shown"].GetBool());
    // 230 by 111 is the panel's size from its resources, before any resize.
    EXPECT_EQ(p["width"].GetDouble(), 230);
    EXPECT_EQ(p["height"].GetDouble(), 111);
    EXPECT_EQ(service.windowMenuItems(), std::vector<std::string>{"TestSwatches_"});

    panel->Show();
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(service.find("TestSwatches_")->shown);

    // Row 0 of each view is [None], so rows 2 and 4 are Orange and Green. Selecting them sets
    // selectedCount to 2, which enables deleteButton.
    verb("ui.select", R"({"panel": "TestSwatches_", "id": "gridView", "rows": [2, 4]})");
    auto tree = parse(verb("ui.tree", R"({"panel": "TestSwatches_"})"));
    EXPECT_STREQ(tree["kind"].GetString(), "panel");
    EXPECT_STREQ(tree["text"].GetString(), "Test Swatches");
    auto grid = findNode(tree, "gridView");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ((*grid)["items"].Size(), 7u);
    // Item 1 is Red, 0.9, 0.1, 0.1. 0.9 × 255 = 229.5 rounds to 230, e6, and 0.1 × 255 = 25.5
    // rounds to 26, 1a.
    EXPECT_STREQ((*grid)["items"][1]["color"].GetString(), "#e61a1a");
    EXPECT_EQ((*grid)["selection"].Size(), 2u);
    auto del = findNode(tree, "deleteButton");
    EXPECT_TRUE((*del)["enabled"].GetBool());
    EXPECT_STREQ((*del)["tooltip"].GetString(), "Delete Swatch");
    EXPECT_STREQ((*del)["image"].GetString(), "SP_Delete_N");
    // showFind starts false, so the find field is hidden.
    EXPECT_FALSE((*findNode(tree, "SearchContainer"))["visible"].GetBool());
    EXPECT_STREQ(tree["flyout"][0]["text"].GetString(), "New Swatch...");

    std::string out = std::string(LUMARCH_BINARY_DIR) + "/test-panel.svg";
    verb("ui.svg", (R"({"panel": "TestSwatches_", "out": ")" + out + "\"}").c_str());
    std::ifstream in(out);
    std::stringstream svg;
    svg << in.rdbuf();
    EXPECT_NE(svg.str().find("Test Swatches</text>"), std::string::npos);
    // Blue is 0.1, 0.3, 0.9, and 0.3 × 255 = 76.5 rounds to 77, which is 4d.
    EXPECT_NE(svg.str().find("fill=\"#1a4de6\""), std::string::npos) << "blue tile";
}

TEST_F(Panels, InjectedEventsDriveSheetAndControls)
{
    boost::intrusive_ptr<TestPanel> panel(new TestPanel("TestSwatches_"));
    auto& root = *panel->GetRoot();

    // Nothing selected: delete is disabled in the panel and in the flyout.
    EXPECT_FALSE(root.find("deleteButton")->isEnabled());
    // UpdateFlyoutMenu enables item 5 only when selectedCount is above zero, and the verbs refuse
    // disabled items and buttons.
    EXPECT_NE(verbError("ui.menu", R"({"panel": "TestSwatches_", "item": 5})").find("disabled"), std::string::npos);
    EXPECT_NE(verbError("ui.click", R"({"panel": "TestSwatches_", "id": "deleteButton"})").find("disabled"),
              std::string::npos);

    // The modifiers value reaches the press handler unchanged.
    verb("ui.click", R"({"panel": "TestSwatches_", "id": "newButton", "modifiers": 2})");
    EXPECT_EQ(panel->newPresses, std::vector<int>{2});

    // A click with Shift extends the selection; the flyout then enables delete.
    verb("ui.click", R"({"panel": "TestSwatches_", "id": "gridView", "row": 1})");
    // Modifier 2 is Shift, so row 3 extends the selection from row 1 through row 2. The x and y
    // are taken within the row's rectangle: 15 is inside row 3 and 16 is past it.
    verb("ui.click", R"({"panel": "TestSwatches_", "id": "gridView", "row": 3, "x": 15, "y": 0, "modifiers": 2})");
    EXPECT_EQ(panel->grid->selection(), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(verbError("ui.click", R"({"panel": "TestSwatches_", "id": "gridView", "row": 3, "x": 16, "y": 0})")
                  .find("outside row 3"),
              std::string::npos)
        << "a point is within the row";
    // Row 70 is past the seven items.
    EXPECT_NE(verbError("ui.click", R"({"panel": "TestSwatches_", "id": "gridView", "row": 70})").find("not shown"),
              std::string::npos);
    EXPECT_NE(verbError("ui.click", R"({"panel": "TestSwatches_", "id": "newButton", "x": 1, "y": 1})")
                  .find("within a \"row\""),
              std::string::npos);
    // selectedCount follows the selection through onSelectionChanged. Item 5 is therefore enabled
    // now, and the choice reaches HandleFlyoutItem.
    EXPECT_EQ(panel->GetCellNumber("selectedCount"), 3);
    verb("ui.menu", R"({"panel": "TestSwatches_", "item": 5})");
    EXPECT_EQ(panel->chosen, std::vector<int>{5});

    // The find field appears through the flyout; the next opening shows its check mark.
    verb("ui.menu", R"({"panel": "TestSwatches_", "item": 13})");
    EXPECT_TRUE(root.find("SearchContainer")->isVisible());
    panel->GetFlyoutMenu()->open();
    EXPECT_TRUE(panel->GetFlyoutMenu()->findItem(13)->checked);
    verb("ui.type", R"({"panel": "TestSwatches_", "id": "FindTextBox", "text": "Gre"})");
    EXPECT_EQ(panel->GetCellString("findText"), "Gre");

    // The view switch shows the list in place of the grid.
    verb("ui.set", R"({"panel": "TestSwatches_", "id": "DisplayViewSwitch", "value": 1})");
    EXPECT_FALSE(panel->grid->isVisible());
    EXPECT_TRUE(panel->list->isVisible());
    EXPECT_NE(
        verbError("ui.set", R"({"panel": "TestSwatches_", "id": "DisplayViewSwitch", "value": 7})").find("no item"),
        std::string::npos);
    EXPECT_NE(verbError("ui.select", R"({"panel": "TestSwatches_", "id": "gridView", "rows": [1]})").find("hidden"),
              std::string::npos);

    verb("ui.dblclick", R"({"panel": "TestSwatches_", "id": "listView", "row": 4})");
    EXPECT_EQ(panel->doubleClicked, std::vector<int>{4});
    EXPECT_EQ(panel->list->selection(), std::vector<int>{4});

    std::string out = std::string(LUMARCH_BINARY_DIR) + "/test-panel-list.svg";
    verb("ui.svg", (R"({"panel": "TestSwatches_", "out": ")" + out + "\"}").c_str());
    std::ifstream in(out);
    std::stringstream svg;
    svg << in.rdbuf();
    EXPECT_NE(svg.str().find("stroke=\"#d22\""), std::string::npos)
        << "the None row's icon, found through the id table";
    // Orange is row 2 and is drawn. Violet, row 6, falls below the panel's height and is skipped.
    EXPECT_NE(svg.str().find(">Orange</text>"), std::string::npos);
    EXPECT_EQ(svg.str().find(">Violet</text>"), std::string::npos) << "rows below the visible rectangle are not drawn";

    // Lookup errors: an unknown panel, an unknown node, and a missing id.
    EXPECT_NE(verbError("ui.click", R"({"panel": "Nope", "id": "x"})").find("no panel"), std::string::npos);
    EXPECT_NE(verbError("ui.click", R"({"panel": "TestSwatches_", "id": "nothing"})").find("no node"),
              std::string::npos);
    EXPECT_NE(verbError("ui.click", R"({"panel": "TestSwatches_"})").find("missing \"id\""), std::string::npos);
}

TEST_F(Panels, HostEventsReachThePanel)
{
    boost::intrusive_ptr<TestPanel> panel(new TestPanel("TestSwatches_"));
    // A host resize sets the panel's size and lays its tree out again at that width.
    EXPECT_EQ(service.resize("TestSwatches_", 300, 200), kLMNoErr);
    float w = 0, h = 0;
    panel->GetSize(w, h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(panel->GetRoot()->rect().w, 300) << "the tree is laid out again at the new size";
    panel->Show();
    // A close from the host hides the panel and calls OnClose once.
    EXPECT_EQ(service.close("TestSwatches_"), kLMNoErr);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(panel->closes, 1);
    EXPECT_EQ(service.dock("TestSwatches_", "right"), kLMNoErr);
    EXPECT_EQ(service.find("TestSwatches_")->dock, "right");
    // Releasing the last reference destroys the panel, which removes its window from the service.
    panel.reset();
    EXPECT_EQ(service.find("TestSwatches_"), nullptr) << "released panels leave the host";
}

TEST_F(Panels, SheetBatchUpdatesOnceAndOnlyWhenWritten)
{
    boost::intrusive_ptr<TestPanel> panel(new TestPanel("TestSwatches_"));
    auto& sheet = *panel->GetRoot()->sheet();
    // updateCount counts sheet recalculations; an empty batch adds none.
    int before = sheet.updateCount();
    {
        LMUIAdamSheetBatch batch(*panel);
    }
    EXPECT_EQ(sheet.updateCount(), before);
    {
        // Three writes across an outer and an inner batch give one recalculation, when the outer
        // batch ends. Until then the controls keep their old state.
        LMUIAdamSheetBatch batch(*panel);
        batch.SetCellBool("showFind", true);
        batch.SetCellNumber("displayViewType", 1);
        {
            LMUIAdamSheetBatch inner(*panel);
            inner.SetCellString("findText", "x");
        }
        EXPECT_EQ(sheet.updateCount(), before) << "nested batches wait for the outermost";
        EXPECT_FALSE(panel->GetRoot()->find("SearchContainer")->isVisible());
    }
    EXPECT_EQ(sheet.updateCount(), before + 1);
    EXPECT_TRUE(panel->GetRoot()->find("SearchContainer")->isVisible());
    EXPECT_TRUE(panel->list->isVisible());
    EXPECT_THROW(panel->SetCellBool("showListMode", false), tk::SheetError) << "derived cells are read-only";

    // Id 903 builds a panel without a sheet, so constructing a batch for it throws with this
    // message.
    boost::intrusive_ptr<LMUIBasePanel> plain(new LMUIBasePanel(nullptr, 903, TestPanel::Options("Plain")));
    try {
        LMUIAdamSheetBatch batch(*plain);
        FAIL() << "a batch needs a sheet";
    } catch (const lmui::Error& e) {
        EXPECT_STREQ(e.what(), "Could not get Adam sheet for this dialog");
    }
}

TEST_F(Panels, BrokenResourcesFailConstructionWithFileLineAndReason)
{
    try {
        boost::intrusive_ptr<LMUIBasePanel> broken(new LMUIBasePanel(nullptr, 902, TestPanel::Options("Broken")));
        FAIL();
    } catch (const lmui::Error& e) {
        EXPECT_NE(std::string(e.what()).find("testPanel.eve:4: unknown cell 'findText'"), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(LMUIBasePanel(nullptr, 999, TestPanel::Options("Missing")), lmui::Error);
    EXPECT_TRUE(service.windows().empty()) << "a failed construction registers nothing";

    std::string error;
    // TryCreateDialog reports failure through a null result and the error string instead of
    // throwing.
    auto dialog = lmui::TryCreateDialog<LMUIBaseDialog>(error, nullptr, kTestPanelId, "NotADialog", "x");
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(error, "Cannot create dialog.");
}

TEST_F(Panels, DragAndDropBetweenPanelsDeliversTypedData)
{
    boost::intrusive_ptr<TestPanel> a(new TestPanel("PanelA")), b(new TestPanel("PanelB"));
    tk::RegisterDragType("Test Swatch Flavor");
    tk::RegisterDragType("Test Other Flavor");
    // The source puts the pressed row's text into the drag under the swatch flavour. It starts no
    // drag when the point hits no row.
    a->grid->setDragSource([&](tk::Point p, int, tk::DragData& data) {
        int row = a->grid->hitTest(p);
        if (row < 0) return false;
        data.add("Test Swatch Flavor", a->grid->items()[row].text);
        return true;
    });
    std::vector<std::string> heard;
    std::string dropped;
    // B's grid takes only the swatch flavour. It records each phase it sees and keeps the dropped
    // text. It answers move when Option is held and copy otherwise.
    b->grid->setDropTarget({{"Test Swatch Flavor"}, [&](const tk::DropEvent& e) {
                                heard.push_back(tk::dropPhaseName(e.phase));
                                if (e.phase == tk::DropPhase::Drop) dropped = *e.data->get("Test Swatch Flavor");
                                return tk::DropAnswer{true, (e.modifiers & tk::kModOption) ? "move" : "copy"};
                            }});

    // Across B's grid to its button row, which takes nothing: enter, over, leave, no drop.
    auto& bNew = *b->GetRoot()->find("newButton");
    // The path crosses B's grid, given as a waypoint, and ends on B's new button, which takes
    // nothing. B's grid hears enter, over and leave. The cursor goes grab, copy, no-drop, and is
    // back to arrow afterwards.
    auto passing = tk::events::dragAndDrop(*a->grid, a->grid->rowRect(2).center(), bNew, {5, 5}, 0, {b->grid});
    EXPECT_FALSE(passing.dropped);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "over", "leave"}));
    EXPECT_EQ(passing.cursors, (std::vector<std::string>{"grab", "copy", "no-drop"}));
    EXPECT_EQ(tk::CurrentCursor(), "arrow");

    heard.clear();
    // The verb drops A's row 2, Orange, on B's grid. Modifiers 4 is Option, so the cursor over the
    // target is move.
    auto out = parse(verb("ui.drag", R"({"from": {"panel": "PanelA", "id": "gridView", "row": 2},
                                         "to": {"panel": "PanelB", "id": "gridView"}, "modifiers": 4})"));
    EXPECT_TRUE(out["dropped"].GetBool());
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "over", "drop"}));
    EXPECT_EQ(dropped, "Orange");
    EXPECT_STREQ(out["cursors"][1].GetString(), "move");
    // Each cursor name shown during the drag has a cursor file in the resources.
    for (auto& c : out["cursors"].GetArray()) EXPECT_NE(resources.cursorPath(c.GetString()), "") << c.GetString();

    // A target is never told of data it does not take.
    heard.clear();
    // This source offers only the other flavour. B's grid is never called, and the cursor ends at
    // no-drop.
    a->grid->setDragSource([](tk::Point, int, tk::DragData& data) {
        data.add("Test Other Flavor", "?");
        return true;
    });
    auto refused = tk::events::dragAndDrop(*a->grid, {5, 5}, *b->grid, {5, 5});
    EXPECT_FALSE(refused.dropped);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(refused.cursors.back(), "no-drop");
    EXPECT_THROW(tk::events::dragAndDrop(*b->grid, {5, 5}, *a->grid, {5, 5}), tk::EventError) << "not a drag source";
}

TEST_F(Panels, ThePlugInsTableMapsItsImageNames)
{
    // The plug-in's own resources, not the fixture's, map layout image names to the toolkit's
    // icons.
    auto& resources = lmui::PluginResources();
    EXPECT_NE(resources.imagePath("NoneSmallIcon.png").find("SP_NoStroke_Xs_N.svg"), std::string::npos)
        << "mapped by the plug-in's table, drawn from the toolkit's icons";
    for (const char* tile : {"Pattern_Grid.png", "Pattern_Brick_Row.png", "Pattern_Brick_Col.png",
                             "Pattern_Hex_Row.png", "Pattern_Hex_Col.png"}) {
        std::string light = resources.imagePath(tile);
        // The dark name inserts _D before the four-character extension, so Pattern_Grid.png
        // becomes Pattern_Grid_D.png.
        std::string dark = resources.imagePath(std::string(tile).insert(std::string(tile).size() - 4, "_D"));
        EXPECT_FALSE(light.empty()) << tile;
        EXPECT_FALSE(dark.empty()) << tile;
        EXPECT_NE(light, dark) << tile;
    }
    // Resource id 16510's eve path ends in swatchPanel.eve; only the file name is compared.
    EXPECT_EQ(resources.pathFor(16510, "eve").substr(resources.pathFor(16510, "eve").rfind('/') + 1),
              "swatchPanel.eve");
}

TEST_F(Panels, EveryImageOfThePanelsHasItsDarkVariant)
{
    // The images the layouts name, and every icon the plug-in ships.
    std::set<std::string> names{"NoneSmallIcon"};
    const std::filesystem::path folder = std::string(LUMARCH_SOURCE_DIR) + "/plugin/resources";
    // Collects every image= name in the plug-in's layouts and every icon stem that is not itself a
    // dark variant. Each must resolve to a light image and a different dark one.
    static const std::regex image("image=([A-Za-z0-9_]+)");
    for (auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".eve") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string layout = text.str();
        for (std::sregex_iterator it(layout.begin(), layout.end(), image), end; it != end; ++it) names.insert((*it)[1]);
    }
    for (auto& entry : std::filesystem::directory_iterator(folder / "icons"))
        if (!entry.path().stem().string().ends_with("_D")) names.insert(entry.path().stem().string());
    // Requiring more than 40 names keeps an empty scan from passing the loop below with nothing
    // checked.
    ASSERT_GT(names.size(), 40u);
    auto& resources = lmui::PluginResources();
    for (const auto& name : names) {
        const std::string light = resources.imagePath(name), dark = resources.imagePath(name + "_D");
        EXPECT_FALSE(light.empty()) << name;
        EXPECT_FALSE(dark.empty()) << name << "_D";
        EXPECT_NE(light, dark) << name;
    }
}

// ThemedImage adds _D for dark and strips it for light. A name already in the right form comes
// back unchanged.
TEST(ThemedImage, NamesTheImageOfThePairForTheTheme)
{
    const struct {
        const char* name;
        bool dark;
        const char* image;
    } cases[] = {{"SP_New_Wi_N", true, "SP_New_Wi_N_D"},   {"SP_New_Wi_N_D", true, "SP_New_Wi_N_D"},
                 {"SP_New_Wi_N_D", false, "SP_New_Wi_N"},  {"SP_New_Wi_N", false, "SP_New_Wi_N"},
                 {"Pattern_Grid", true, "Pattern_Grid_D"}, {"", true, ""}};
    for (const auto& c : cases) EXPECT_EQ(lmui::ThemedImage(c.name, c.dark), c.image) << c.name << " " << c.dark;
}

}  // namespace
