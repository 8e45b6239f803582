/*
 * Owns the swatch views, control-panel groups and touch panels that exist while the application
 * runs, and tears them down in a fixed order. The constructor makes the Swatches panel with its
 * libraries-suite port, and makes the fill and stroke popups only when the control panel suite is
 * held. Groups are built later, on request, and touch panels when the touch colour panel appears.
 * Views are reference-counted and read their preferences when made and write them when released.
 */
#include "shell/RunningParts.h"

#include "base/HostSuites.h"
#include "lmsdk/LMErrors.h"
#include "ui/LMUIContext.h"

namespace lm {

namespace {

// Without a window service or resources there is no view; the plug-in goes on without.
template <class Panel>
boost::intrusive_ptr<Panel> MakeView(LMPluginRef plugin, uint32_t flags)
{
    // The view is only read after a successful construction, so a throwing constructor leaves
    // nothing half-made.
    boost::intrusive_ptr<Panel> view;
    try {
        view = new Panel(plugin, flags);
    } catch (const std::exception&) {
        return nullptr;
    }
    // Preferences are read only for a view that was made; the null return above skips this.
    view->ReadPreferences(sPreference);
    return view;
}

template <class Panel>
void Release(boost::intrusive_ptr<Panel>& view)
{
    // Preferences are written before this owner drops its reference, while the view still exists.
    if (view) view->WritePreferences(sPreference);
    view.reset();
}

template <class Group>
LMErr Build(std::unique_ptr<Group>& group, const std::function<std::unique_ptr<Group>()>& make)
{
    // A group already built is kept, so repeated requests from the host are cheap and return
    // success.
    if (group) return kLMNoErr;
    try {
        // If make throws, the assignment never happens and the group stays null, so a later call
        // tries again.
        group = make();
    } catch (const lmui::Error& e) {
        // No window service or a broken resource: the group stays without controls.
        return e.code() ? e.code() : kLMCantHappenErr;
    }
    // Exceptions other than lmui::Error are not caught here and reach the caller.
    return kLMNoErr;
}

}  // namespace

RunningParts::RunningParts(LMPluginRef plugin) : plugin(plugin)
{
    swatches = MakeView<panel::SwatchesDockedPanel>(plugin, 0);
    // The port holds a reference to the panel, so it is made only when the panel exists.
    if (swatches) swatchesPort = std::make_unique<SwatchesPanelPort>(*swatches);
    if (sControlPanel) {
        fillPopup = MakeView<panel::SwatchesPopupPanel>(plugin, 48);
        strokePopup = MakeView<panel::SwatchesPopupPanel>(plugin, 80);
    }
}

RunningParts::~RunningParts()
{
    appearance.reset();
    colorThemes.reset();
    ForgetTouchPanels();
    touchFillGroup.reset();
    fillStrokeGroup.reset();
    // The port refers to *swatches, so it must go before the Swatches panel is released below.
    swatchesPort.reset();
    Release(strokePopup);
    Release(fillPopup);
    Release(swatches);
}

LMErr RunningParts::BuildFillStrokeGroup()
{
    return Build<controlpanel::FillStrokeControlGroup>(fillStrokeGroup, [&] {
        return std::make_unique<controlpanel::FillStrokeControlGroup>(plugin, *this, fillStrokeController);
    });
}

LMErr RunningParts::BuildTouchFillGroup()
{
    return Build<controlpanel::TouchFillStrokeControlGroup>(touchFillGroup, [&] {
        return std::make_unique<controlpanel::TouchFillStrokeControlGroup>(plugin, touchFillController);
    });
}

void RunningParts::ForgetTouchPanels()
{
    // The touch colour panel must not keep a panel that is about to go.
    if (lentTo_) lentTo_->SetSwatchPanel(nullptr, kTouchPanelKind);
    // Cleared even when no panel was lent, so a later call does not notify a stale suite.
    lentTo_ = nullptr;
    minimisedTouchPanel.reset();
    touchPanel.reset();
}

void RunningParts::MakeTouchPanels()
{
    // The old panels go first: the new ones take their window identifiers.
    ForgetTouchPanels();
    try {
        touchPanel = std::make_unique<controlpanel::TouchSwatchPanel>(plugin, touchCommands);
        // If this constructor throws, minimisedTouchPanel was never assigned, so resetting
        // touchPanel leaves both null.
        minimisedTouchPanel = std::make_unique<controlpanel::MinimizedTouchSwatchPanel>(plugin, touchCommands);
    } catch (const lmui::Error&) {
        // Without the window service there is nothing to lend.
        touchPanel.reset();
        return;
    }
    // Without the touch colour panel suite the panels are kept but not lent, and lentTo_ stays
    // null.
    if (!sTouchColorPanel) return;
    lentTo_ = sTouchColorPanel;
    for (auto* panel : {touchPanel.get(), minimisedTouchPanel.get()})
        lentTo_->SetSwatchPanel(static_cast<tk::UI_Node*>(panel->GetRoot()), kTouchPanelKind);
}

void RunningParts::OpenFillPopup(tk::UI_Node*)
{
    if (!fillPopup) return;
    // The popup is synced to the current paint before it is shown, so it opens on that paint.
    fillPopup->SelectFromCurrentPaint();
    fillPopup->Show();
}

void RunningParts::OpenStrokePopup(tk::UI_Node*)
{
    if (!strokePopup) return;
    strokePopup->SelectFromCurrentPaint();
    strokePopup->Show();
}

std::string RunningParts::PanelState(const std::string& panel, const std::string& side) const
{
    // An empty string means no state here, and the script message then looks among the library
    // panels.
    if (panel == panel::kSwatchesPanelId) return swatches ? swatches->StateJson() : std::string();
    if (panel != panel::kSwatchesPopupId) return {};
    // Only "stroke" picks the stroke popup; any other side, including an empty one, picks the fill
    // popup.
    auto& popup = side == "stroke" ? strokePopup : fillPopup;
    return popup ? popup->StateJson() : std::string();
}

}  // namespace lm
