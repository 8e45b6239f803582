/*
 * These tests cover the host-specific controls, built from layout text or directly, and drive them
 * with the same tk::events calls and EventError rules as the plain controls. Each test checks what
 * a control accepts, what it stores or derives from that input, and what it refuses.
 */
#include <gtest/gtest.h>

#include "toolkit/Events.h"
#include "toolkit/HostControls.h"
#include "toolkit/resources/Layout.h"

namespace {

// The layout gives a fill colour but no stroke. In the 30×30 control, a click near the
// bottom-right corner makes stroke active and one near the top-left returns to fill. Each switch
// notifies, and a numeric value is refused.
TEST(HostControls, StrokeFillSelectorSwitchesTheActivePaint)
{
    auto layout = tk::Layout::parse("panel P {\n strokefill id=sf fill=\"#ff0000\" width=30 height=30\n}", "p.eve");
    layout.root->relayout();
    auto sf = layout.root->findAs<tk::UI_StrokeFillSelector>("sf");
    ASSERT_NE(sf, nullptr);
    EXPECT_FALSE(sf->stroke.has_value()) << "no stroke colour: None";
    int changes = 0;
    sf->NotifyWhenChanged([&](tk::UI_ControlView&) { ++changes; });
    tk::events::clickAt(*sf, {25, 25});
    EXPECT_TRUE(sf->strokeActive());
    tk::events::clickAt(*sf, {3, 3});
    EXPECT_FALSE(sf->strokeActive());
    EXPECT_EQ(changes, 2);
    EXPECT_THROW(sf->userSetValue(2.0), tk::EventError);
}

TEST(HostControls, ColorEditorTakesComponentsOfItsMode)
{
    tk::UI_ColorEditor editor;
    struct Case {
        tk::UI_ColorEditor::Mode mode;
        const char* input;
        const char* stored;  // null: refused
    } cases[] = {
        {tk::UI_ColorEditor::Mode::RGB, "1 0.5 0", "1 0.5 0"},
        {tk::UI_ColorEditor::Mode::RGB, "1 0.5", nullptr},
        {tk::UI_ColorEditor::Mode::RGB, "1 0.5 2", nullptr},
        {tk::UI_ColorEditor::Mode::CMYK, "0 1 1 0.25", "0 1 1 0.25"},
        {tk::UI_ColorEditor::Mode::Lab, "50 -100 120", "50 -100 120"},
        {tk::UI_ColorEditor::Mode::Lab, "50 -130 0", nullptr},
        {tk::UI_ColorEditor::Mode::Gray, "0.4", "0.4"},
        {tk::UI_ColorEditor::Mode::Gray, "grey", nullptr},
        {tk::UI_ColorEditor::Mode::HSB, "240 0.5 1", "240 0.5 1"},
        {tk::UI_ColorEditor::Mode::HSB, "361 0.5 1", nullptr},
        {tk::UI_ColorEditor::Mode::WebSafeRGB, "0.05 0.45 0.93", "0 0.4 1"},
        {tk::UI_ColorEditor::Mode::WebSafeRGB, "0.1 0.5 1.2", nullptr},
    };
    for (auto& c : cases) {
        editor.setMode(c.mode);
        if (c.stored) {
            editor.userSetValue(std::string(c.input));
            EXPECT_EQ(editor.value(), tk::Value(std::string(c.stored))) << c.input;
        } else {
            EXPECT_THROW(editor.userSetValue(std::string(c.input)), tk::EventError) << c.input;
        }
    }
    // preview() converts to RGB hex. CMYK 0 1 1 0 is pure red. HSB 240 0.5 1 keeps blue full and
    // raises the others to half (0x80). Zero saturation at brightness 0.5 gives gray #808080.
    editor.setMode(tk::UI_ColorEditor::Mode::CMYK);
    editor.userSetValue(std::string("0 1 1 0"));
    EXPECT_EQ(editor.preview().hex(), "#ff0000");
    editor.setMode(tk::UI_ColorEditor::Mode::HSB);
    for (auto [hsb, hex] :
         {std::pair{"0 1 1", "#ff0000"}, {"120 1 1", "#00ff00"}, {"240 0.5 1", "#8080ff"}, {"0 0 0.5", "#808080"}}) {
        editor.userSetValue(std::string(hsb));
        EXPECT_EQ(editor.preview().hex(), hex) << hsb;
    }
}

// Scrolling by 20 and relaying out puts "b" at y 0, so the content moves up by the scroll offset.
// An infinite offset is refused.
TEST(HostControls, ScrollViewShiftsItsChildren)
{
    auto layout = tk::Layout::parse(
        "panel P {\n scrollview id=s height=40 {\n  text id=a \"A\"\n  text id=b \"B\"\n }\n}", "p.eve");
    auto scroll = layout.root->findAs<tk::UI_ScrollView>("s");
    scroll->scrollTo({0, 20});
    layout.root->relayout();
    EXPECT_EQ(layout.root->find("b")->rect().y, 0) << "the second line moved to the top";
    EXPECT_THROW(scroll->scrollTo({0, 1.0 / 0.0}), tk::EventError);
}

}  // namespace
