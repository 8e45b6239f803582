// What the colour-group editor asks of a document and how the document takes it: one pass
// over the selected art, global colours changed through their definitions, and the whole
// change one undo step.
#include "colors/ColorGroupEditor.h"

#include "doc/DocumentServices.h"
#include "doc/Workspace.h"
#include "kernel/Host.h"
#include "lmsdk/LMArtSelectionSuite.h"
#include "lmsdk/LMColor.h"

#include <gtest/gtest.h>

using namespace lumarch;

namespace {

// An RGB paint with components from 0 to 1 in v[0..2]; ref and the fourth component keep their
// defaults, which expectPaint also compares.
doc::Paint rgb(double r, double g, double b)
{
    doc::Paint p;
    p.kind = kLMThreeColor;
    p.v[0] = r, p.v[1] = g, p.v[2] = b;
    return p;
}

// A gray paint with its single component in v[0]; the remaining fields keep their defaults.
doc::Paint gray(double g)
{
    doc::Paint p;
    p.kind = kLMGrayColor;
    p.v[0] = g;
    return p;
}

// Compares kind, ref and all four components, so a paint that changed model or points at another
// custom colour fails even when its values match; 1e-9 absorbs rounding from the hue arithmetic.
void expectPaint(const doc::Paint& actual, const doc::Paint& expected, const char* what)
{
    EXPECT_EQ(actual.kind, expected.kind) << what;
    EXPECT_EQ(actual.ref, expected.ref) << what;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual.v[i], expected.v[i], 1e-9) << what << ", component " << i;
}

// Each test gets a fresh host and a new document in the shared workspace. Members initialise in
// declaration order, so the services are registered before the document is created and s binds to
// that document's state.
class GroupEdit : public ::testing::Test {
protected:
    host::Host host;
    // The comma expression runs the registration during member initialisation; the stored int only
    // gives it a place to happen.
    int registered = (host::registerDocumentServices(host), 0);
    doc::Document& d = doc::workspace().model.newDocument("Groups", 1);
    doc::DocState& s = d.s;

    // Adds a rectangle to the first layer's group, with both fill and stroke painted, sets the
    // selected flag when asked, and returns its id.
    doc::Id addPath(const doc::Paint& fill, const doc::Paint& stroke, bool selected)
    {
        doc::Art a;
        a.type = doc::kPathArt;
        a.shape = doc::kRectShape;
        a.style = s.newArtStyle();
        a.style.fill = fill, a.style.fillPaint = true;
        a.style.stroke = stroke, a.style.strokePaint = true;
        a.parent = s.layers().front().group;
        const doc::Id id = s.addArt(a);
        if (selected) s.setAttrs(id, kLMArtSelected, kLMArtSelected);
        return id;
    }
    const doc::PathStyle& style(doc::Id id) { return s.find<doc::Art>(id)->style; }
    template <class F>
    void inOneStep(F change)
    {
        auto& model = doc::workspace().model;
        model.beginTransaction();
        change();
        model.setUndoTexts("Undo Edit Colors", "Redo Edit Colors");
        model.endTransaction();
    }
};

TEST_F(GroupEdit, SelectedArtIsRecoloredInOnePass)
{
    const doc::Id a = addPath(rgb(1, 0, 0), rgb(0, 1, 0), true);
    const doc::Id b = addPath(rgb(0, 1, 0), gray(1), true);
    const doc::Id unselected = addPath(rgb(1, 0, 0), rgb(1, 0, 0), false);
    // Red takes green's place and green blue's: red must not go on to blue.
    inOneStep([&] { s.recolorSelection({{rgb(1, 0, 0), rgb(0, 1, 0)}, {rgb(0, 1, 0), rgb(0, 0, 1)}}); });
    expectPaint(style(a).fill, rgb(0, 1, 0), "a's fill");
    expectPaint(style(a).stroke, rgb(0, 0, 1), "a's stroke");
    expectPaint(style(b).fill, rgb(0, 0, 1), "b's fill");
    expectPaint(style(b).stroke, gray(1), "b's stroke, no colour of the map");
    expectPaint(style(unselected).fill, rgb(1, 0, 0), "unselected art");
    // One undo reverts both art objects, which shows that the whole recolouring was a single step.
    ASSERT_TRUE(doc::workspace().model.undo(d));
    expectPaint(style(a).fill, rgb(1, 0, 0), "a's fill after undo");
    expectPaint(style(b).fill, rgb(0, 1, 0), "b's fill after undo");
}

TEST_F(GroupEdit, HueShiftChangesProcessSwatchesGlobalColoursAndArtAsOneStep)
{
    doc::CustomColor blue;
    blue.name = "Brand Blue";
    blue.model = kLMCustomThreeColor;
    blue.values[2] = 1;
    const doc::Id custom = s.addCustom(blue);
    const doc::Id group = s.addGroup("Mixed");
    doc::Paint global;
    global.kind = kLMCustomColor, global.ref = custom, global.tint = 0;
    const doc::Id red = s.insertSwatch(group, doc::kAtEnd, "Red", rgb(1, 0, 0));
    const doc::Id mid = s.insertSwatch(group, doc::kAtEnd, "Mid Gray", gray(0.5));
    const doc::Id brand = s.insertSwatch(group, doc::kAtEnd, "Brand", global);
    const doc::Id path = addPath(rgb(1, 0, 0), global, true);
    // A full copy of the state, compared after undo to show that swatches, custom colours and art
    // were all reverted together.
    const doc::DocState before = s;

    ui::WindowService windows;
    // With true here the editor includes art in its edit; the RecolorArt test passes false with
    // art selected and gets no art.
    colors::ColorGroupEditor editor(d, {group}, true, windows);
    auto& cells = editor.dialog().sheet();
    cells.set("hueShift", 120.0);
    cells.set("recolorArt", true);
    // The sheet values are set first and update follows; edit() is read only after that.
    cells.update();
    const colors::GroupEdit edit = editor.edit();

    // The gray has no hue to turn, so it is left out; the global colour changes once,
    // through its definition, and the art painted with it follows by itself.
    ASSERT_EQ(edit.swatches.size(), 1u);
    EXPECT_EQ(edit.swatches[0].first, red);
    ASSERT_EQ(edit.customs.size(), 1u);
    EXPECT_EQ(edit.customs[0].id, custom);
    // One art entry, for the single selected path, whose red fill has a hue to turn.
    ASSERT_EQ(edit.art.size(), 1u);

    inOneStep([&] { colors::applyGroupEdit(s, edit); });
    expectPaint(s.find<doc::Swatch>(red)->color, rgb(0, 1, 0), "red swatch");
    expectPaint(s.find<doc::Swatch>(mid)->color, gray(0.5), "gray swatch");
    expectPaint(s.find<doc::Swatch>(brand)->color, global, "the global swatch keeps its colour");
    const doc::CustomColor* changed = s.find<doc::CustomColor>(custom);
    EXPECT_EQ(changed->model, kLMCustomThreeColor);
    EXPECT_NEAR(changed->values[0], 1, 1e-9);  // blue turned a third is red
    EXPECT_NEAR(changed->values[2], 0, 1e-9);
    expectPaint(style(path).fill, rgb(0, 1, 0), "the art's fill");
    ASSERT_TRUE(doc::workspace().model.undo(d));
    // The whole document state, not just the changed items, must equal the copy taken before the
    // edit.
    EXPECT_TRUE(s == before);
}

TEST_F(GroupEdit, RecolorArtIsOnlyOfferedWithArtSelected)
{
    const doc::Id group = s.addGroup("Warm");
    s.insertSwatch(group, doc::kAtEnd, "Red", rgb(1, 0, 0));
    addPath(rgb(1, 0, 0), gray(1), true);
    ui::WindowService windows;
    colors::ColorGroupEditor editor(d, {group}, false, windows);
    auto& cells = editor.dialog().sheet();
    cells.set("hueShift", 120.0);
    cells.set("recolorArt", true);
    cells.update();
    // The swatch shift is still offered; only the art recolouring is withheld.
    EXPECT_EQ(editor.edit().swatches.size(), 1u);
    EXPECT_TRUE(editor.edit().art.empty());
}

// A document closed while its editor is open: the editor reads nothing of it any more,
// redrawing or finishing, and offers no change.
TEST_F(GroupEdit, AClosedDocumentLeavesTheEditorWithNothingToChange)
{
    const doc::Id group = s.addGroup("Warm");
    s.insertSwatch(group, doc::kAtEnd, "Red", rgb(1, 0, 0));
    ui::WindowService windows;
    colors::ColorGroupEditor editor(d, {group}, false, windows);
    // The editor keeps its reference to the closed document; the update and edit() that follow
    // exercise that case.
    doc::workspace().model.close(&d);
    auto& cells = editor.dialog().sheet();
    cells.set("hueShift", 120.0);
    cells.update();
    const colors::GroupEdit edit = editor.edit();
    EXPECT_TRUE(edit.swatches.empty());
    EXPECT_TRUE(edit.customs.empty());
}

}  // namespace
