// What exists while the application runs: made when the host says the application has
// started, let go when it shuts down, or when the plug-in shuts down without being told.
// Members go in reverse order, so whatever opens a popup goes before the popups, and each
// window is unregistered through the window service it was registered with.
#pragma once

#include "controlpanel/FillStrokeController.h"
#include "controlpanel/FillStrokeGroup.h"
#include "controlpanel/SwatchPopupOpener.h"
#include "controlpanel/TouchFillStrokeControlGroup.h"
#include "controlpanel/TouchSwatchPanel.h"
#include "lmsdk/LMMessage.h"
#include "lmsdk/LMTouchColorPanelSuite.h"
#include "panel/SwatchesMainPanel.h"
#include "shell/AppearanceLink.h"
#include "shell/SwatchesPanelPort.h"
#include "themes/panel/TintaraColorThemePanel.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <memory>
#include <string>

namespace lm {

class RunningParts final : public controlpanel::SwatchPopupOpener {
public:
    // The kind the touch colour panel knows the plug-in's swatch panels by.
    static constexpr int32_t kTouchPanelKind = 1;

    // Makes the Swatches panel, and the fill and stroke popups when the host has a control
    // panel; a view that cannot be made (no window service) stays null.
    explicit RunningParts(LMPluginRef plugin);
    ~RunningParts() override;
    RunningParts(const RunningParts&) = delete;
    RunningParts& operator=(const RunningParts&) = delete;

    // The controls of the control-panel groups, built when the host asks for them; a group
    // already built stays. Each answers the failure to build its window.
    LMErr BuildFillStrokeGroup();
    LMErr BuildTouchFillGroup();
    // The touch colour panel became available: new touch panels, lent to it.
    void MakeTouchPanels();

    void OpenFillPopup(tk::UI_Node* button) override;
    void OpenStrokePopup(tk::UI_Node* button) override;

    // Each swatch view there is: the Swatches panel, then the fill and the stroke popup.
    template <class F>
    void ForEachView(F&& f) const
    {
        if (swatches) f(*swatches);
        if (fillPopup) f(*fillPopup);
        if (strokePopup) f(*strokePopup);
    }
    // The fill/stroke displays: the control-panel group and the appearance link.
    template <class F>
    void ForEachFillStroke(F&& f) const
    {
        if (fillStrokeGroup) f(fillStrokeGroup->Controls());
        if (appearance) f(appearance->controls());
    }
    // A swatch view's state as scripts dump it: "CorvaneSwatch_", or the popup of `side`.
    std::string PanelState(const std::string& panel, const std::string& side) const;

    const LMPluginRef plugin;
    boost::intrusive_ptr<panel::SwatchesDockedPanel> swatches;
    boost::intrusive_ptr<panel::SwatchesPopupPanel> fillPopup, strokePopup;
    // How the libraries suite reaches the Swatches panel.
    std::unique_ptr<SwatchesPanelPort> swatchesPort;
    controlpanel::FillStrokeController fillStrokeController, touchFillController;
    std::unique_ptr<controlpanel::FillStrokeControlGroup> fillStrokeGroup;
    std::unique_ptr<controlpanel::TouchFillStrokeControlGroup> touchFillGroup;
    controlpanel::TouchSwatchCommands touchCommands;
    std::unique_ptr<controlpanel::TouchSwatchPanel> touchPanel, minimisedTouchPanel;
    std::unique_ptr<TintaraColorThemePanel> colorThemes;
    std::unique_ptr<AppearanceLink> appearance;

private:
    void ForgetTouchPanels();
    // The touch colour panel the touch panels were lent to, told when they go.
    const LMTouchColorPanelSuite* lentTo_ = nullptr;
};

}  // namespace lm
