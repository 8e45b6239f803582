// The fill/stroke controls lent to the host's Appearance panel: built in code and registered
// under their names while the link lives; the host reaches the link through the fill
// registration.
#pragma once

#include "controlpanel/FillStrokeControls.h"
#include "lmsdk/LMAppearanceSuite.h"

namespace lm {

class AppearanceLink {
public:
    // Registers the controls with `appearance`, which the link keeps to take them back.
    AppearanceLink(LMPluginRef plugin, const LMAppearancePaletteSuite& appearance,
                   controlpanel::SwatchPopupOpener& popups);
    ~AppearanceLink();
    AppearanceLink(const AppearanceLink&) = delete;
    AppearanceLink& operator=(const AppearanceLink&) = delete;

    controlpanel::FillStrokeControls& controls() { return controls_; }
    // What the host asks for behind a control: the popups or the Stroke panel.
    LMErr Open(int32_t kind);

private:
    LMPluginRef plugin_;
    const LMAppearancePaletteSuite& appearance_;
    controlpanel::SwatchPopupOpener& popups_;
    controlpanel::FillStrokeController controller_;
    tk::NodePtr row_;
    controlpanel::FillStrokeControls controls_;
};

}  // namespace lm
