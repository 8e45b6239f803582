// The fill/stroke group: its buttons, the stroke-weight field with units, mixed states.
#include "controlpanel/FillStrokeGroup.h"
#include "ControlPanelFixture.h"
#include "controlpanel/FillStrokeControls.h"
#include "controlpanel/SwatchTile.h"
#include "lmsdk/LMColorConversionSuite.h"
#include "toolkit/Controls.h"
#include "toolkit/Events.h"

#include <cmath>

using namespace lumarch::testing;
using lm::controlpanel::FillStrokeControlGroup;
using lm::controlpanel::FillStrokeController;

namespace {

// Records swatch popups separately from the host colour panels, which go to HostCalls.
struct RecordingPopups : lm::controlpanel::SwatchPopupOpener {
    std::vector<std::string> opened;
    void OpenFillPopup(tk::UI_Node*) override { opened.push_back("fill popup"); }
    void OpenStrokePopup(tk::UI_Node*) override { opened.push_back("stroke popup"); }
};

class FillStrokeGroupTest : public ControlPanelTest {
protected:
    // Built on first use, so a test can set up the selection before the group first reads it.
    FillStrokeControlGroup& Group()
    {
        if (!group) group = std::make_unique<FillStrokeControlGroup>(nullptr, popups, controller);
        return *group;
    }
    // Assumes the StrokeWidth field exists; findAs's result is dereferenced unchecked.
    tk::UI_NumberEdit& Field() { return *Group().GetRoot()->findAs<tk::UI_NumberEdit>("StrokeWidth"); }

    RecordingPopups popups;
    FillStrokeController controller;
    std::unique_ptr<FillStrokeControlGroup> group;
};

}  // namespace

// A plain click opens the plug-in's own popup; with shift the host colour panel opens instead, 1
// for fill and 2 for stroke, as a popup.
TEST_F(FillStrokeGroupTest, SwatchButtonsOpenThePopupOrWithShiftTheColourPanel)
{
    struct Case {
        const char* button;
        int modifiers;
        const char* popup;
        const char* colorPanel;
    };
    for (auto c : {Case{"FillSwatch", 0, "fill popup", nullptr}, Case{"StrokeSwatch", 0, "stroke popup", nullptr},
                   Case{"FillSwatch", tk::kModShift, nullptr, "color 1 popup"},
                   Case{"StrokeSwatch", tk::kModShift, nullptr, "color 2 popup"}}) {
        // Both records are cleared per case so each holds only this click's effect.
        popups.opened.clear();
        HostCalls::get().opened.clear();
        tk::events::click(*Group().GetRoot(), c.button, c.modifiers);
        EXPECT_EQ(popups.opened, c.popup ? std::vector<std::string>{c.popup} : std::vector<std::string>{})
            << c.button << " " << c.modifiers;
        EXPECT_EQ(HostCalls::get().opened,
                  c.colorPanel ? std::vector<std::string>{c.colorPanel} : std::vector<std::string>{});
    }
    tk::events::click(*Group().GetRoot(), "StrokePanel", 0);
    EXPECT_EQ(HostCalls::get().opened.back(), "stroke panel");
}

TEST_F(FillStrokeGroupTest, TypedWeightsAreConvertedToPointsAndTheShownOneSendsNothing)
{
    Select({AddPath(1)});
    Group();
    EXPECT_EQ(tk::toNumber(Field().value()), 1);

    // Typing the weight already shown sends nothing and records no undo text.
    tk::events::typeText(*Group().GetRoot(), "StrokeWidth", "1");
    EXPECT_TRUE(HostCalls::get().weightsSent.empty()) << "the weight already shown";
    EXPECT_TRUE(HostCalls::get().undoTexts.empty()) << "no undo texts for nothing";

    // 2 mm is 2 × 72 / 25.4 = 5.6693 points, kept to three decimals as 5.669, which is sent and
    // then shown.
    tk::events::typeText(*Group().GetRoot(), "StrokeWidth", "2 mm");
    ASSERT_EQ(HostCalls::get().weightsSent.size(), 1u);
    EXPECT_DOUBLE_EQ(HostCalls::get().weightsSent[0], 5.669);
    EXPECT_EQ(HostCalls::get().undoTexts, std::vector<std::string>{"$$$/Palettor/Str/UndoStroke=Undo Stroke"});
    EXPECT_EQ(Group().ShownWeight(), 5.669);

    // An unknown unit makes the event helper throw rather than sending a weight.
    EXPECT_THROW(tk::events::typeText(*Group().GetRoot(), "StrokeWidth", "2 furlongs"), tk::EventError);
    tk::events::typeText(*Group().GetRoot(), "StrokeWidth", "5000");
    // 5000 is above the field's 1000 maximum, so 1000 is sent.
    EXPECT_EQ(HostCalls::get().weightsSent.back(), 1000) << "the field holds weights to 1000 points";
}

// Path a has red 1 and weight 1, path b red 0 and weight 3, both stroked gray 1, so fill and
// weight are mixed while the stroke is not.
TEST_F(FillStrokeGroupTest, DifferentWeightsOrPaintsShowMixed)
{
    auto a = AddPath(1), b = AddPath(3, 0);
    Select({a, b});
    Group().Refresh();
    EXPECT_TRUE(Field().isMixed());
    // A mixed field shows no text.
    EXPECT_EQ(Field().formatted(), "");
    EXPECT_TRUE(Group().FillLook().mixed);
    EXPECT_FALSE(Group().StrokeLook().mixed);

    // With nothing selected the group shows the paint for new art.
    Select({});
    Group().Refresh();
    EXPECT_FALSE(Field().isMixed());
    EXPECT_EQ(Group().ShownWeight(), m.front()->s.newArtStyle().strokeWeight);
    // The fill swatch of the paint for new art is labelled Gray 0%.
    EXPECT_EQ(Group().GetRoot()->find("FillSwatch")->text(), "Gray 0%");
}

TEST_F(FillStrokeGroupTest, TheStrokeUnitFollowsThePreferenceOnTheNextRefresh)
{
    // A 72-point weight shows as 72 pt, then as 1 in once inches are read.
    Select({AddPath(72)});
    Group();
    EXPECT_EQ(Field().units, "pt");
    HostCalls::get().strokeUnits = kLMUnitsInches;
    // The unit is read from the preference only on Refresh.
    EXPECT_EQ(Field().units, "pt") << "nothing changes until the group looks again";
    Group().Refresh();
    EXPECT_EQ(Field().units, "in");
    EXPECT_EQ(tk::toNumber(Field().value()), 1);
    tk::events::typeText(*Group().GetRoot(), "StrokeWidth", "0.5");
    // 0.5 in is 0.5 × 72 = 36 points.
    EXPECT_EQ(HostCalls::get().weightsSent.back(), 36);
}

TEST_F(FillStrokeGroupTest, AFailingPaintQueryLeavesTheControls)
{
    Select({AddPath(4)});
    Group();
    // With the paint query failing, Refresh keeps the 4-point weight instead of showing the newly
    // selected 9-point path.
    lumarch::host::Host::instance().faults().add("PaintStyle.GetCurrentPaint", 1, kLMCantHappenErr);
    Select({AddPath(9)});
    Group().Refresh();
    EXPECT_EQ(Group().ShownWeight(), 4);
}

TEST_F(FillStrokeGroupTest, AChosenSwatchPaintsOnlyItsSide)
{
    auto path = AddPath(2);
    Select({path});
    LMSwatchHandle blue = nullptr;
    ASSERT_EQ(lm::sSwatchList->InsertNthSwatch(nullptr, -1, &blue), 0);
    LMColor color = Rgb(0, 0, 1);
    ASSERT_EQ(lm::sSwatchList->SetSwatchColor(blue, &color), 0);
    // Applying to the fill side sets the fill to the swatch's RGB blue, while the stroke keeps its
    // gray kind and 2-point weight.
    ASSERT_EQ(controller.ApplySwatch(kLMFillSide, blue), 0);
    EXPECT_EQ(HostCalls::get().undoTexts, std::vector<std::string>{"$$$/Palettor/Str/16812=Undo Apply Swatch"});
    auto& style = m.front()->s.find<lumarch::doc::Art>(path)->style;
    EXPECT_EQ(style.fill.kind, kLMThreeColor);
    EXPECT_EQ(style.fill.v[2], 1);
    EXPECT_EQ(style.stroke.kind, kLMGrayColor) << "the stroke keeps its paint";
    EXPECT_EQ(style.strokeWeight, 2);
}

TEST_F(FillStrokeGroupTest, ControlsBuiltInCodeKeepWorkingWhenLentToAnotherTree)
{
    Select({AddPath(2)});
    // Controls built in code get the same limits: 0 to 1000 points with three decimals.
    auto row = lm::controlpanel::BuildFillStrokeControls();
    auto controls = std::make_unique<lm::controlpanel::FillStrokeControls>(*row, popups, controller);
    auto* field = row->findAs<tk::UI_NumberEdit>("StrokeWidth");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->minimum, 0);
    EXPECT_EQ(field->maximum, 1000);
    EXPECT_EQ(field->decimals, 3);

    // Another tree takes every control, then drops them: the controls stay the plug-in's.
    {
        // The other tree lives only inside this block, so it is destroyed at the brace after it
        // has taken every control.
        tk::NodePtr other(new tk::UI_Node(tk::NodeKind::Container));
        for (const char* id : {"FillSwatch", "StrokePanel", "StrokeSwatch", "StrokeWidth"}) {
            tk::NodePtr node = row->find(id);
            ASSERT_NE(node, nullptr) << id;
            other->addChild(node);
        }
        tk::events::click(*other, "StrokePanel", 0);
        EXPECT_EQ(HostCalls::get().opened.back(), "stroke panel");
        // Typing 3 over the shown 2 sends one weight, checked after the block.
        tk::events::typeText(*other, "StrokeWidth", "3");
    }
    EXPECT_EQ(HostCalls::get().weightsSent, std::vector<double>{3});
    // After the other tree is gone, the controls still refresh from a new 5-point selection and
    // update the field.
    Select({AddPath(5)});
    controls->Refresh();
    EXPECT_EQ(controls->ShownWeight(), 5);
    EXPECT_EQ(tk::toNumber(field->value()), 5);
}

// A Lab ink has no process values of its own: the button shows the host's conversion of it,
// not a gray of its lightness.
TEST_F(FillStrokeGroupTest, LabInksShowInTheirColour)
{
    LMColor teal = Custom("Lab Teal", kLMCustomLabColor, kLMCustomSpotColor, {60, -40, -10});
    const double lab[4] = {60, -40, -10, 0};
    double rgb[4] = {0, 0, 0, 0};
    // The expected colour comes from the host's own Lab-to-RGB conversion of the same values.
    ASSERT_EQ(lm::sColorConversion->Convert(kLMSpaceLab, lab, kLMSpaceRGB, rgb), 0);
    for (double tint : {0.0, 0.5}) {
        teal.c.c.tint = tint;
        auto shown = lm::controlpanel::ScreenColor(teal);
        ASSERT_TRUE(shown);
        // A tint mixes each channel toward white: at tint 0.5 a channel of 0.2 shows as 0.2 + 0.8
        // × 0.5 = 0.6, and tint 0 shows the conversion itself.
        EXPECT_NEAR(shown->r, rgb[0] + (1 - rgb[0]) * tint, 1e-6) << tint;
        EXPECT_NEAR(shown->g, rgb[1] + (1 - rgb[1]) * tint, 1e-6) << tint;
        EXPECT_NEAR(shown->b, rgb[2] + (1 - rgb[2]) * tint, 1e-6) << tint;
    }
    // Green must exceed red by more than 0.2, so a gray could not pass.
    EXPECT_GT(rgb[1], rgb[0] + 0.2) << "the conversion gives a green-blue, not a gray";
}
