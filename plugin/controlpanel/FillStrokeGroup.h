// The fill/stroke group of the host's control panel: fill and stroke swatch buttons, the
// Stroke: link to the host's Stroke panel and the stroke-weight field, following the
// selection's paint.
#pragma once

#include "controlpanel/FillStrokeControls.h"
#include "ui/LMUIBaseDockableDialog.h"

#include <optional>
#include <string>

namespace lm::controlpanel {

inline constexpr char kFillStrokeGroupTitle[] = "$$$/Palettor/Str/FillStrokeControlGroupName=Fill and Stroke";

class FillStrokeGroup : public LMUIBaseControlPanelGroup {
public:
    // Throws lmui::Error when the window cannot be made.
    FillStrokeGroup(LMPluginRef plugin, int resourceId, std::string identifier, SwatchPopupOpener& popups,
                    FillStrokeController& controller);

    FillStrokeControls& Controls() { return controls_; }
    void Refresh() { controls_.Refresh(); }
    void ShowStrokeWeight(double points) { controls_.ShowStrokeWeight(points); }
    void ClearStrokeWeight() { controls_.ClearStrokeWeight(); }
    void ReadStrokeUnits() { controls_.ReadStrokeUnits(); }

    std::optional<double> ShownWeight() const { return controls_.ShownWeight(); }
    int32_t Units() const { return controls_.Units(); }
    const SwatchLook& FillLook() const { return controls_.FillLook(); }
    const SwatchLook& StrokeLook() const { return controls_.StrokeLook(); }

private:
    FillStrokeControls controls_;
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
