// Controls made for the drawing host: scroll view, grid view rows, the fill and stroke
// selector, the colour editor, pattern swatches and the popup panel button.
#pragma once

#include <optional>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Dialog.h"

namespace tk {

// Children laid out in a column and shifted by the scroll position.
class TK_API UI_ScrollView : public UI_Container {
public:
    UI_ScrollView() : UI_Container(NodeKind::ScrollView) {}
    void scrollTo(Point offset);
    Point scrollPosition() const { return scroll_; }
    Point naturalSize() const override { return {100, 60}; }

private:
    Point scroll_;
};

// One line of tiles in a grid of controls.
class TK_API UI_GridViewRow : public UI_Container {
public:
    UI_GridViewRow() { setFlow(Flow::Row); }
};

// Shows the fill and the stroke; the value is the active one (0 fill, 1 stroke).
// A click on the other square makes it active. No colour means None.
class TK_API UI_StrokeFillSelector : public UI_ControlView {
public:
    UI_StrokeFillSelector() : UI_ControlView(NodeKind::StrokeFill) { setValue(0.0); }
    std::optional<Color> fill, stroke;
    bool smallMode = true;
    bool strokeActive() const { return toNumber(value()) == 1; }
    void onClick(Point local, int modifiers) override;
    Point naturalSize() const override { return smallMode ? Point{30, 30} : Point{44, 44}; }

protected:
    Value acceptUserValue(Value v) override;
};

// Edits one colour: the value is its components as text ("0.1 0.2 0.3"), 0 to 1 except
// Lab (L 0 to 100, a and b -128 to 127).
class TK_API UI_ColorEditor : public UI_ControlView {
public:
    // HSB: hue in degrees (0 to 360), saturation and brightness 0 to 1. Web Safe RGB takes
    // RGB components and keeps each at the nearest of the six web-safe levels.
    enum class Mode { Gray, RGB, CMYK, Lab, HSB, WebSafeRGB };
    UI_ColorEditor() : UI_ControlView(NodeKind::ColorEditor) { setMode(Mode::RGB); }
    void setMode(Mode mode);  // resets the components to the mode's default
    Mode mode() const { return mode_; }
    static size_t channels(Mode mode);
    // The range of one component.
    static std::pair<double, double> range(Mode mode, size_t component);
    std::vector<double> components() const;
    // An approximate screen colour, for the preview.
    Color preview() const;
    Point naturalSize() const override { return {180, 14.0 * static_cast<double>(channels(mode_)) + 4}; }

protected:
    Value acceptUserValue(Value v) override;

private:
    Mode mode_ = Mode::RGB;
};

// A swatch tile that shows a pattern by name.
class TK_API UI_PatternSwatch : public UI_Swatch {
public:
    std::string pattern;
};

// A button that opens a popup modal panel under itself.
class TK_API UI_PopupPanelButton : public UI_Button {
public:
    void setPanel(boost::intrusive_ptr<UI_Dialog> panel) { panel_ = std::move(panel); }
    UI_Dialog* panel() const { return panel_.get(); }
    void onClick(Point local, int modifiers) override;

private:
    boost::intrusive_ptr<UI_Dialog> panel_;
};

}  // namespace tk
