/*
 * These tests cover the layout and sheet parsers and the resource library. tk::Layout::parse turns
 * layout text into a node tree whose controls carry cell bindings. tk::Sheet::parse builds the
 * cells, and layout.checkCells compares them with those bindings. ResourceLibrary maps numeric ids
 * and image names to files in the folders added to it. Every parse or lookup failure here is a
 * tk::ResourceError carrying the file, line and reason, and the tests check all three.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "toolkit/Controls.h"
#include "toolkit/Dialog.h"
#include "toolkit/SelectionView.h"
#include "toolkit/resources/ResourceError.h"
#include "toolkit/resources/ResourceLibrary.h"

namespace {

// Used both as parser input here and as the file written to disk for the ResourceLibrary test. It
// binds the cells showFind, findText, mode and tint.
const char* kLayout = R"(# a panel
panel Demo width=200 {
  subview id=search visible=showFind flow=row {
    findfield id=find bind=findText tooltip="$$$/Demo/Find=Find"
  }
  row { text "$$$/Demo/Mode=Mode:"; popup id=mode bind=mode { item "One" value=1; item "Two" value=2 enabled=false } }
  tree id=list columns=[0, 30, 20] itemsize=19 multiple=false height=90
  number id=n bind=tint min=0 max=100 decimals=1 units="%"
  radio id=r2 "Spot" bind=mode choice=2
  button id=ok "OK" action=ok enabled=false
}
)";

TEST(Layout, BuildsTheTreeWithBindings)
{
    auto layout = tk::Layout::parse(kLayout, "demo.eve");
    auto& root = *layout.root;
    EXPECT_EQ(layout.name, "Demo");
    EXPECT_EQ(root.fixedWidth(), 200);
    // The six top-level children are subview, row, tree, number, radio and button. The popup
    // belongs to the row.
    ASSERT_EQ(root.children().size(), 6u);

    auto search = root.find("search");
    EXPECT_EQ(search->kind(), tk::NodeKind::SubView);
    EXPECT_EQ(search->flow(), tk::Flow::Row);
    EXPECT_EQ(search->bindings().visible, "showFind");
    EXPECT_EQ(root.find("find")->toolTip(), "$$$/Demo/Find=Find");

    auto mode = root.findAs<tk::UI_Popup>("mode");
    ASSERT_NE(mode, nullptr);
    ASSERT_EQ(mode->items().size(), 2u);
    EXPECT_EQ(mode->items()[1].value, tk::Value(2.0));
    EXPECT_FALSE(mode->items()[1].enabled);

    auto list = root.findAs<tk::UI_MultiColumnTree>("list");
    EXPECT_EQ(list->columnWidths(), (std::vector<double>{0, 30, 20}));
    EXPECT_EQ(list->fixedHeight(), 90);

    auto n = root.findAs<tk::UI_NumberEdit>("n");
    EXPECT_EQ(n->maximum, 100);
    EXPECT_EQ(n->units, "%");
    EXPECT_EQ(root.findAs<tk::UI_RadioButton>("r2")->choice(), tk::Value(2.0));
    EXPECT_EQ(root.findAs<tk::UI_Button>("ok")->action(), "ok");
    EXPECT_FALSE(root.find("ok")->isEnabled());

    auto sheet = tk::Sheet::parse("sheet S\ncell showFind = false\ncell findText = \"\"\ncell mode = 1", "s.zod");
    try {
        layout.checkCells(*sheet);
        FAIL();
    } catch (const tk::ResourceError& e) {
        EXPECT_EQ(e.line(), 8);
        EXPECT_NE(e.reason().find("unknown cell 'tint'"), std::string::npos);
    }
}

// Labels show a bound cell, here a derived one. Popup items may be separators or hidden by a cell.
// Layout honours align, fixed sizes and spacers.
TEST(Layout, LabelsConditionalItemsAlignmentAndSpacers)
{
    auto layout = tk::Layout::parse(R"(dialog D {
  text id=count bind=countText
  popup id=mode bind=mode {
    item "Lab" value=3
    separator
    item "CMYK" value=1 visible=cmykAllowed
  }
  text id=centred "Centred" align=center width=40
  row id=buttons height=30 {
    spacer
    button id=cancel "Cancel" width=50
    button id=ok "OK" width=50 align=end height=20
  }
}
)",
                                    "d.eve");
    auto sheet = tk::Sheet::parse("sheet D\ncell count = 3\ncell mode = 3\ncell cmykAllowed = false\n"
                                  "derived countText = count + \" swatches\"\n",
                                  "d.zod");
    layout.checkCells(*sheet);
    boost::intrusive_ptr<tk::UI_Dialog> root(static_cast<tk::UI_Dialog*>(layout.root.get()));
    root->attachSheet(sheet);
    EXPECT_EQ(root->find("count")->text(), "3 swatches") << "a label shows its cell";
    auto* mode = root->findAs<tk::UI_Popup>("mode");
    ASSERT_EQ(mode->items().size(), 3u);
    EXPECT_TRUE(mode->items()[1].separator);
    EXPECT_THROW(mode->chooseIndex(1), tk::EventError) << "a separator is never chosen";
    EXPECT_THROW(mode->chooseIndex(2), tk::EventError) << "CMYK is not offered";
    EXPECT_THROW(mode->userSetValue(1.0), tk::EventError);
    // After update, the CMYK item is offered. Choosing index 2 writes that item's value 1 into the
    // mode cell, and the label follows count.
    sheet->set("cmykAllowed", true);
    sheet->set("count", 4.0);
    sheet->update();
    mode->chooseIndex(2);
    EXPECT_EQ(tk::toNumber(sheet->get("mode")), 1);
    EXPECT_EQ(root->find("count")->text(), "4 swatches");

    // A fixed 200-wide rect makes the expected positions exact. The centred text's middle lands at
    // 100. The spacer pushes the buttons to the row's right edge. OK, 20 high, aligned to the end
    // of a 30-high row, sits at 30 − 20 = 10.
    root->setRect({0, 0, 200, 120});
    root->relayout();
    auto* centred = root->find("centred");
    EXPECT_NEAR(centred->rect().x + centred->rect().w / 2, 100, 1) << "centred in its column";
    auto* ok = root->find("ok");
    auto* buttons = root->find("buttons");
    EXPECT_NEAR(ok->rect().x + ok->rect().w, buttons->rect().w, 1) << "the spacer pushes the buttons to the right";
    EXPECT_NEAR(ok->rect().y, 10, 0.5) << "aligned to the bottom of its row";
}

TEST(Layout, MalformedFileNamesLineAndReason)
{
    struct Case {
        const char* text;
        int line;
        const char* reason;
    } cases[] = {
        {"view x {", 1, "starts with 'panel NAME {'"},
        {"panel P {\n  button id=b\n", 3, "missing '}'"},
        {"panel P {\n  slider id=s\n}", 2, "unknown control kind 'slider'"},
        {"panel P {\n  button id=b colour=red\n}", 2, "has no attribute 'colour'"},
        {"panel P {\n  text \"abc\n}", 2, "without closing quote"},
        {"panel P {\n  button id=b { text \"x\" }\n}", 2, "cannot hold children"},
        {"panel P {\n  number id=n\n  number decimals=x\n}", 3, "takes a number"},
        {"panel P {\n  item \"x\"\n}", 2, "'item' belongs in a popup"},
        {"panel P {\n  image bind=x\n}", 2, "has no value to bind"},
        {"panel P {\n  popup {\n    separator \"x\"\n  }\n}", 3, "a separator takes nothing"},
        {"panel P {\n  text align=middle\n}", 2, "align is start, center or end"},
        {"panel P {\n}\npanel Q {\n}", 3, "only one layout"},
        {"panel P {\n  button id=b action=maybe\n}", 2, "action is ok or cancel"},
        {"panel P {\n  swatch color=red\n}", 2, "#rrggbb"},
        {"panel P {\n  button id\n}", 2, "expected '='"},
    };
    for (auto& c : cases) {
        try {
            tk::Layout::parse(c.text, "broken.eve");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const tk::ResourceError& e) {
            EXPECT_EQ(e.file(), "broken.eve");
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
    // Two hundred nested, unclosed rows must be refused with ResourceError. EXPECT_THROW fails on
    // any other kind of failure.
    std::string deep = "panel P {\n";
    for (int i = 0; i < 200; ++i) deep += "row {\n";
    EXPECT_THROW(tk::Layout::parse(deep, "deep.eve"), tk::ResourceError);
}

TEST(ResourceLibrary, FindsResourcesByIdAndImagesByName)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::path(LUMARCH_BINARY_DIR) / "toolkit-test-resources";
    fs::remove_all(dir);
    fs::create_directories(dir / "icons");
    // Each temporary stream is closed at the end of its statement, so the files are complete
    // before the library reads them. The table maps id 7 to a layout and a sheet, and MyIcon.png
    // to Drawn.png. The icon is found as icons/Drawn.svg.
    std::ofstream(dir / "idtable.txt") << "# table\n7.eve demo.eve\n7.zod demo.zod\nMyIcon.png Drawn.png\n";
    std::ofstream(dir / "demo.eve") << kLayout;
    std::ofstream(dir / "demo.zod") << "sheet Demo\ncell x = oops(\n";
    std::ofstream(dir / "icons" / "Drawn.svg") << "<svg viewBox=\"0 0 16 16\"></svg>";

    tk::ResourceLibrary lib;
    lib.addFolder(dir.string());
    lib.addFolder(tk::ResourceLibrary::toolkitFolder());
    EXPECT_TRUE(lib.has(7, "eve"));
    EXPECT_FALSE(lib.has(7, "mnu"));
    EXPECT_EQ(lib.loadLayout(7).name, "Demo");
    try {
        lib.loadSheet(7);
        FAIL();
    } catch (const tk::ResourceError& e) {
        EXPECT_EQ(e.file(), (dir / "demo.zod").string());
        EXPECT_EQ(e.line(), 2);
    }
    EXPECT_THROW(lib.loadMenu(7), tk::ResourceError);
    EXPECT_EQ(lib.imagePath("MyIcon"), (dir / "icons" / "Drawn.svg").string());
    EXPECT_NE(lib.imagePath("SP_Global_Xs_N"), "") << "the toolkit's own icons";
    // A name that climbs out of the folder with ".." resolves to nothing.
    EXPECT_EQ(lib.imagePath("../../etc/passwd"), "");
    EXPECT_NE(lib.cursorPath("copy"), "");
    EXPECT_EQ(lib.cursorPath("nope"), "");

    std::ofstream(dir / "idtable.txt") << "7.eve\n";
    tk::ResourceLibrary bad;
    try {
        bad.addFolder(dir.string());
        FAIL();
    } catch (const tk::ResourceError& e) {
        EXPECT_EQ(e.line(), 1);
        EXPECT_NE(e.reason().find("no file name"), std::string::npos);
    }
    EXPECT_THROW(bad.addFolder((dir / "missing").string()), tk::ResourceError);
}

}  // namespace
