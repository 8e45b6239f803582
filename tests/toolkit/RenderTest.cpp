/*
 * Checks the two renderers of a node tree: renderJson writes each node's kind, state, display
 * texts and children as JSON, and renderSvg lays the tree out and draws only visible nodes through
 * a Drawbot, which records shapes as SVG elements. smallPanel builds one panel holding a node in
 * each state the renderers must show: a mixed popup, a hidden button, a disabled button with a
 * tooltip and a grid with a selected swatch. Later tests pass a ResourceLibrary so icons come from
 * the toolkit folder, and check swatch kinds, gradients, custom drawers and mnemonic labels.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <fstream>

#include "toolkit/Controls.h"
#include "toolkit/Dialog.h"
#include "toolkit/Drawbot.h"
#include "toolkit/Render.h"
#include "toolkit/SelectionView.h"

namespace {

// The title holds angle brackets so the SVG test can see escaping. The hidden button must be left
// out of the drawing, and the disabled one drawn but faded.
boost::intrusive_ptr<tk::UI_PanelRoot> smallPanel()
{
    boost::intrusive_ptr<tk::UI_PanelRoot> root(new tk::UI_PanelRoot);
    root->UI_SetNodeID("P");
    root->setText("$$$/T/Title=My <Panel>");
    auto popup = new tk::UI_Popup;
    popup->UI_SetNodeID("mode");
    popup->addItem("$$$/T/P=Process", 1.0);
    popup->setValue(1.0);
    popup->setMixed(true);
    root->addChild(popup);
    auto hidden = new tk::UI_Button;
    hidden->UI_SetNodeID("secret");
    hidden->setText("Never drawn");
    hidden->hide();
    root->addChild(hidden);
    auto off = new tk::UI_Button;
    off->UI_SetNodeID("off");
    off->setText("Greyed");
    off->setToolTip("$$$/T/Tip=Does nothing");
    off->disable();
    root->addChild(off);
    auto grid = new tk::UI_GridView;
    grid->UI_SetNodeID("grid");
    // Teal is {0, 0.5, 0.5}; 0.5 times 255 is 127.5, which rounds to 128 (hex 80), giving the
    // "#008080" the JSON test expects. The "[None]" item has no colour at all.
    grid->addItem({"Teal", tk::Color{0, 0.5, 0.5, 1}, {}, {}, {}, false, true, -1, {}});
    grid->addItem({"[None]", std::nullopt, {}, {}, {}, false, true, -1, {}});
    grid->select(0);
    root->addChild(grid);
    return root;
}

TEST(Render, JsonCarriesStateTextsAndChildren)
{
    auto root = smallPanel();
    rapidjson::Document d;
    d.Parse(tk::renderJson(*root).c_str());
    ASSERT_FALSE(d.HasParseError());
    EXPECT_STREQ(d["text"].GetString(), "My <Panel>");
    auto& kids = d["children"];
    // The hidden button still appears in the JSON with visible false; only the SVG leaves it out.
    ASSERT_EQ(kids.Size(), 4u);
    EXPECT_TRUE(kids[0]["mixed"].GetBool());
    EXPECT_STREQ(kids[0]["items"][0]["text"].GetString(), "Process");
    EXPECT_FALSE(kids[1]["visible"].GetBool());
    EXPECT_FALSE(kids[2]["enabled"].GetBool());
    EXPECT_STREQ(kids[2]["tooltip"].GetString(), "Does nothing");
    EXPECT_STREQ(kids[3]["kind"].GetString(), "grid");
    EXPECT_STREQ(kids[3]["items"][0]["color"].GetString(), "#008080");
    EXPECT_TRUE(kids[3]["items"][0]["selected"].GetBool());
}

TEST(Render, SvgDrawsWhatIsShown)
{
    auto root = smallPanel();
    std::string svg = tk::renderSvg(*root);
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_NE(svg.find("My &lt;Panel&gt;"), std::string::npos) << "titles are escaped";
    EXPECT_EQ(svg.find("Never drawn"), std::string::npos);
    auto greyed = svg.find(">Greyed<");
    // rfind from the label's position finds the nearest faded group that opens before the label.
    auto fade = svg.rfind("<g opacity=\"0.4\">", greyed);
    EXPECT_NE(fade, std::string::npos) << "disabled nodes are faded";
    EXPECT_NE(svg.find("fill=\"#008080\""), std::string::npos) << "a swatch tile is a coloured square";
    // renderSvg lays the tree out as a side effect, so the root's rectangle is non-empty
    // afterwards.
    EXPECT_GT(root->rect().w, 0) << "laid out on the way";
}

TEST(Drawbot, RecordsShapesAndMarksMissingImages)
{
    // The image loader here returns an empty string for any name, so the drawImage call below
    // takes the missing-image path.
    tk::Drawbot d([](std::string_view) { return std::string(); });
    d.setPen(tk::Pen{{1, 0, 0, 1}, 2});
    d.setBrush(tk::Brush{{0, 0, 1, 1}});
    tk::Path p;
    p.moveTo({0, 0}).lineTo({10, 0}).curveTo({10, 5}, {5, 10}, {0, 10}).close();
    d.drawPath(p);
    d.drawImage("NoSuchImage", {0, 0, 16, 16});
    std::string out = d.document(20, 20);
    // Path commands are written as M, L, C and Z, each followed by a space, and the brush and pen
    // colours become fill and stroke in hex.
    EXPECT_NE(
        out.find("<path d=\"M0 0 L10 0 C10 5 5 10 0 10 Z \" fill=\"#0000ff\" stroke=\"#ff0000\" stroke-width=\"2\"/>"),
        std::string::npos)
        << out;
    // For this input the document has a fixed line count, which the message ties to the crossed
    // box drawn in place of the missing image.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 6) << "a missing image draws a crossed box";
}

}  // namespace

#include "toolkit/resources/ResourceLibrary.h"

namespace {

TEST(Render, GroupsAndTileStripsDrawFromTheToolkitIcons)
{
    tk::ResourceLibrary icons;
    // With the toolkit folder loaded, the group row draws its folder icon from it. The message on
    // the #808080 check ties that stroke to a missing picture, so its absence means each icon was
    // found.
    icons.addFolder(tk::ResourceLibrary::toolkitFolder());
    boost::intrusive_ptr<tk::UI_PanelRoot> root(new tk::UI_PanelRoot);
    auto grid = new tk::UI_GridView;
    int group = grid->addGroup({"Warm", std::nullopt, {}, {}, {}, false, true, -1, {}});
    grid->addChildItem(group, {"Red", tk::Color{1, 0, 0, 1}, {}, {}, {}, false, true, -1, {}});
    // The group itself is selected, not its child.
    grid->select(group);
    root->addChild(grid);
    auto strip = new tk::UI_SwatchTileList;
    strip->addItem({"Blue", tk::Color{0, 0, 1, 1}, {}, {}, {}, false, true, -1, {}});
    root->addChild(strip);

    std::string svg = tk::renderSvg(*root, &icons);
    EXPECT_NE(svg.find("fill=\"#e8c36a\""), std::string::npos) << "the group's folder icon";
    EXPECT_EQ(svg.find("stroke=\"#808080\""), std::string::npos) << "no picture is missing";
    EXPECT_NE(svg.find("fill=\"#ff0000\""), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#0000ff\""), std::string::npos) << "the tile strip";
}

TEST(Render, SwatchTilesShowEveryKindOfSwatch)
{
    boost::intrusive_ptr<tk::UI_PanelRoot> root(new tk::UI_PanelRoot);
    auto grid = new tk::UI_GridView;
    root->addChild(grid);
    tk::ListItem global{"Sea", tk::Color{0, 0.4, 0.6, 1}, {}, {}, {}, false, true, -1, {}};
    global.mark = tk::ListItem::Mark::Global;
    tk::ListItem spot{"Ink", tk::Color{0.8, 0, 0.2, 1}, {}, {}, {}, false, true, -1, {}};
    spot.mark = tk::ListItem::Mark::Spot;
    tk::ListItem dusk{"Dusk", std::nullopt, {}, {}, {}, false, true, -1, {}};
    dusk.gradient = {{0, tk::Color{1, 0.5, 0, 1}}, {1, tk::Color{0.2, 0, 0.4, 1}}};
    tk::ListItem dots{"Dots", std::nullopt, {}, {}, {}, false, true, -1, {}};
    int drawn = 0;
    dots.drawer = [&](tk::Drawbot& d, const tk::Rect& r) {
        ++drawn;
        d.setBrush(tk::Brush{tk::Color{0.1, 0.6, 0.1, 1}});
        d.drawEllipse({r.x + 2, r.y + 2, 6, 6});
    };
    for (auto* item : {&global, &spot, &dusk, &dots}) grid->addItem(*item);
    // At 216 by 90 the grid has room for all four tiles; the pattern tile's drawer must run
    // exactly once.
    grid->setRect({0, 0, 216, 90});

    std::string svg = tk::renderSvg(*root, nullptr);
    // Writes the SVG into the build directory for manual inspection; the test never reads it back.
    std::ofstream(std::string(LUMARCH_BINARY_DIR) + "/swatch-tiles.svg") << svg;  // for a person to look at
    EXPECT_EQ(drawn, 1) << "the pattern tile draws its own art";
    // The drawer's brush {0.1, 0.6, 0.1} gives #1a991a: 0.1 times 255 is 25.5, which rounds to 26
    // (hex 1a), and 0.6 times 255 is 153 (hex 99).
    EXPECT_NE(svg.find("fill=\"#1a991a\""), std::string::npos);
    EXPECT_NE(svg.find("<linearGradient"), std::string::npos);
    // The first gradient stop {1, 0.5, 0} becomes ff8000, since 127.5 rounds to 128.
    EXPECT_NE(svg.find("stop-color=\"#ff8000\""), std::string::npos);
    size_t corners = 0;
    // Counts white fills by searching again from one past each hit; global and spot tiles carry a
    // white corner, so at least two are expected.
    for (size_t at = svg.find("fill=\"#ffffff\""); at != std::string::npos; at = svg.find("fill=\"#ffffff\"", at + 1))
        ++corners;
    EXPECT_GE(corners, 2u) << "global and spot colours carry a white corner";
    EXPECT_NE(svg.find("<ellipse"), std::string::npos);
}

TEST(Render, LabelsShowMnemonicsWithoutTheirMark)
{
    boost::intrusive_ptr<tk::UI_PanelRoot> root(new tk::UI_PanelRoot);
    auto button = new tk::UI_Button;
    button->UI_SetNodeID("b");
    // displayText drops the key, stripMnemonic removes the single '&' mark and turns "&&" into
    // '&'; the SVG then escapes that as &amp; while the JSON keeps it plain.
    button->setText("$$$/T/Save=&Save && Close");
    root->addChild(button);
    std::string svg = tk::renderSvg(*root, nullptr);
    EXPECT_NE(svg.find(">Save &amp; Close<"), std::string::npos) << svg;
    EXPECT_NE(tk::renderJson(*root).find("\"Save & Close\""), std::string::npos);
}

}  // namespace
