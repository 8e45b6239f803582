// The touch control bar's fill/stroke selector: it shows the selection's fill and stroke
// and opens the host's touch colour panel on the side the host reports as active.
#pragma once

#include "controlpanel/FillStrokeController.h"
#include "ui/LMUIBaseDockableDialog.h"

namespace lm::controlpanel {

class TouchFillStrokeControlGroup : public LMUIBaseControlPanelGroup {
public:
    static constexpr int kResource = 12101;
    static constexpr const char* kGroupName = "TouchFill";

    // Throws lmui::Error when the window cannot be made.
    TouchFillStrokeControlGroup(LMPluginRef plugin, FillStrokeController& controller);
    void Refresh();

private:
    void Pressed();
    FillStrokeController& controller_;
};

}  // namespace lm::controlpanel
