// The fill/stroke group of the host's control panel: fill and stroke swatch buttons, the
// Stroke: link to the host's Stroke panel and the stroke-weight field, following the
// selection's paint.
#pragma once

#include "controlpanel/FillStrokeController.h"
#include "controlpanel/SwatchPopupOpener.h"
#include "controlpanel/SwatchTile.h"
#include "ui/LMUIBaseDockableDialog.h"

#include <optional>
#include <string>

namespace tk {
class UI_NumberEdit;
}

namespace lm::controlpanel {

inline constexpr char kFillStrokeGroupTitle[] = "$$$/Palettor/Str/FillStrokeControlGroupName=Fill and Stroke";

class FillStrokeGroup : public LMUIBaseControlPanelGroup {
public:
    // Throws lmui::Error when the window cannot be made.
    FillStrokeGroup(LMPluginRef plugin, int resourceId, std::string identifier, SwatchPopupOpener& popups,
                    FillStrokeController& controller);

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
    tk::UI_NumberEdit* Field() const;

    SwatchPopupOpener& popups_;
    FillStrokeController& controller_;
    SwatchLook fill_, stroke_{{}, false, true};
    std::optional<double> shown_;  // points
    int32_t units_ = -1;
};

// The group from its layout (resource 12100), under the group name "FillStroke".
class FillStrokeControlGroup : public FillStrokeGroup {
public:
    static constexpr int kResource = 12100;
    static constexpr const char* kGroupName = "FillStroke";
    FillStrokeControlGroup(LMPluginRef plugin, SwatchPopupOpener& popups, FillStrokeController& controller)
        : FillStrokeGroup(plugin, kResource, kGroupName, popups, controller)
    {}
};

}  // namespace lm::controlpanel
