// The fill and stroke swatch buttons, the Stroke: link and the stroke-weight field, and what
// they do, over any tree that holds them by their ids: the control-panel group's layout or
// the controls built in code that the Appearance panel shows.
#pragma once

#include "controlpanel/FillStrokeController.h"
#include "controlpanel/SwatchPopupOpener.h"
#include "controlpanel/SwatchTile.h"
#include "toolkit/Controls.h"
#include "toolkit/Node.h"

#include <optional>

namespace lm::controlpanel {

inline constexpr char kFillButton[] = "FillSwatch";
inline constexpr char kStrokeButton[] = "StrokeSwatch";
inline constexpr char kStrokeLink[] = "StrokePanel";
inline constexpr char kWeightField[] = "StrokeWidth";

// The four controls built in code: two popup-panel buttons, a hot-text "Stroke:" button and
// a stroke-unit number field from 0 to 1000 with 3 decimals that does not keep the focus.
tk::NodePtr BuildFillStrokeControls();

class FillStrokeControls {
public:
    // Wires the controls `root` holds; they may move to another tree afterwards.
    FillStrokeControls(tk::UI_Node& root, SwatchPopupOpener& popups, FillStrokeController& controller);
    FillStrokeControls(const FillStrokeControls&) = delete;
    FillStrokeControls& operator=(const FillStrokeControls&) = delete;

    // Rereads the selection's paint; a failing query leaves the controls as they are.
    void Refresh();
    void ShowStrokeWeight(double points);
    void ClearStrokeWeight();
    // Takes the "strokeUnits" preference when it differs from the unit the field has.
    void ReadStrokeUnits();

    std::optional<double> ShownWeight() const { return shown_; }
    int32_t Units() const { return units_; }
    const SwatchLook& FillLook() const { return fill_; }
    const SwatchLook& StrokeLook() const { return stroke_; }

private:
    void SwatchClicked(int32_t side, tk::UI_Node& button, int modifiers);
    void WeightEntered();
    void Display();

    // Held here too: a control lent to another tree lives as long as these controls.
    boost::intrusive_ptr<tk::UI_Button> fillButton_, strokeButton_, link_;
    boost::intrusive_ptr<tk::UI_NumberEdit> field_;
    SwatchPopupOpener& popups_;
    FillStrokeController& controller_;
    SwatchLook fill_, stroke_{{}, false, true};
    std::optional<double> shown_;  // points
    int32_t units_ = -1;
};

}  // namespace lm::controlpanel
