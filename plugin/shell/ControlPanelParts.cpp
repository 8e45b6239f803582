// The control-panel groups, the appearance link and the touch panels as the plug-in
// object keeps them.
#include "base/HostSuites.h"
#include "controlpanel/StrokeUnits.h"
#include "lmsdk/LMAppearanceSuite.h"
#include "lmsdk/LMColorPaletteSuite.h"
#include "lmsdk/LMErrors.h"
#include "shell/PluginParts.h"
#include "ui/LMUIContext.h"

namespace lm {

namespace {

// Views the shared sAppearance pointer as the appearance palette suite; the result is null
// whenever sAppearance is.
const LMAppearancePaletteSuite* Appearance() { return static_cast<const LMAppearancePaletteSuite*>(sAppearance); }

// One registration: the name shown by the host, the appearance kind, and the control's identifier
// in the built row.
struct AppearanceControl {
    const char* name;
    int32_t kind;
    const char* control;
};
constexpr AppearanceControl kAppearanceControls[] = {
    {"$$$/Palettor/Str/FillColorInlineEditControlName=Fill Color", kLMAppearanceFill, controlpanel::kFillButton},
    {"$$$/Palettor/Str/StrokeLabelInlineEditControlName=Stroke", kLMAppearanceStrokeLabel, controlpanel::kStrokeLink},
    {"$$$/Palettor/Str/StrokeColorInlineEditControlName=Stroke Color", kLMAppearanceStroke,
     controlpanel::kStrokeButton},
    {"$$$/Palettor/Str/StrokeWidthInlineEditControlName=Stroke Width", kLMAppearanceStrokeWeight,
     controlpanel::kWeightField},
};

// The host hands back the pointer given with the fill registration; null is refused.
LMErr AppearanceProc(void* link, int32_t kind)
{
    return link ? static_cast<AppearanceLink*>(link)->Open(kind) : kLMBadParameterErr;
}

}  // namespace

LMErr ControlGroupPart::CreateControlGroup(LMMessage* message)
{
    // Messages for another group, a part without a handle, and a repeat after the controls exist
    // all succeed without building, so a repeated request does not rebuild.
    if (!message || !handle_ || message->target.controlGroup != handle_ || HasControls()) return kLMNoErr;
    try {
        Build();
    } catch (const lmui::Error& e) {
        // No window service or a broken resource: the group stays without controls.
        return e.code() ? e.code() : kLMCantHappenErr;
    }
    return kLMNoErr;
}

// A group without a stroke-weight field (the touch group) has nothing to show of it.
void ControlGroupPart::Refresh() {}
// Empty defaults; FillStrokeGroupPart forwards these calls to its built group instead.
void ControlGroupPart::ShowStrokeWeight(double) {}
void ControlGroupPart::ClearStrokeWeight() {}
void ControlGroupPart::ReadStrokeUnits() {}

void HolderPopupOpener::OpenFillPopup(tk::UI_Node*)
{
    // Without a fill holder the request is dropped; the node argument is never used, and the
    // holder is highlighted for fill before it shows.
    if (!fill_) return;
    fill_->HighlightFill();
    fill_->Show();
}

void HolderPopupOpener::OpenStrokePopup(tk::UI_Node*)
{
    if (!stroke_) return;
    stroke_->HighlightStroke();
    stroke_->Show();
}

// Either holder may be null; the opener then ignores requests for that popup.
FillStrokeGroupPart::FillStrokeGroupPart(LMPluginRef plugin, SwatchPanelHolder* fillPopup,
                                         SwatchPanelHolder* strokePopup)
    : ControlGroupPart("FillStrokeGroup"), plugin_(plugin), popups_(fillPopup, strokePopup)
{}
FillStrokeGroupPart::~FillStrokeGroupPart() = default;

void FillStrokeGroupPart::Build()
{
    // Runs from CreateControlGroup; until then group_ is null and every forwarding method below
    // does nothing.
    group_ = std::make_unique<controlpanel::FillStrokeControlGroup>(plugin_, popups_, controller_);
}

void FillStrokeGroupPart::Refresh()
{
    if (group_) group_->Refresh();
}
void FillStrokeGroupPart::ShowStrokeWeight(double points)
{
    if (group_) group_->ShowStrokeWeight(points);
}
void FillStrokeGroupPart::ClearStrokeWeight()
{
    if (group_) group_->ClearStrokeWeight();
}
void FillStrokeGroupPart::ReadStrokeUnits()
{
    if (group_) group_->ReadStrokeUnits();
}

TouchFillGroupPart::TouchFillGroupPart(LMPluginRef plugin) : ControlGroupPart("TouchFillGroup"), plugin_(plugin) {}
TouchFillGroupPart::~TouchFillGroupPart() = default;

void TouchFillGroupPart::Build()
{
    // The touch group gets the controller but no popup opener.
    group_ = std::make_unique<controlpanel::TouchFillStrokeControlGroup>(plugin_, controller_);
}

void TouchFillGroupPart::Refresh()
{
    if (group_) group_->Refresh();
}

// The row and its controls are built even without the appearance suite; only registration depends
// on it.
AppearanceLink::AppearanceLink(LMPluginRef plugin, SwatchPanelHolder* fillPopup, SwatchPanelHolder* strokePopup)
    : PluginPart("AppearanceLink"),
      plugin_(plugin),
      popups_(fillPopup, strokePopup),
      row_(controlpanel::BuildFillStrokeControls()),
      controls_(*row_, popups_, controller_)
{
    auto* appearance = Appearance();
    if (!appearance) return;
    // Records that registration happened, so the destructor unregisters only in that case.
    registered_ = true;
    // The controls are found before any moves into the host's panel.
    std::vector<tk::UI_Node*> nodes;
    for (auto& c : kAppearanceControls) nodes.push_back(row_->find(c.control));
    for (size_t i = 0; i < std::size(kAppearanceControls); ++i) {
        auto& c = kAppearanceControls[i];
        bool fill = c.kind == kLMAppearanceFill;
        // Only the fill entry passes AppearanceProc and this; the others register with a null
        // callback and null data.
        appearance->RegisterInlineEditControl(plugin_, c.name, c.kind, nodes[i], fill ? &AppearanceProc : nullptr,
                                              fill ? this : nullptr);
    }
}

AppearanceLink::~AppearanceLink()
{
    auto* appearance = Appearance();
    // The suite is looked up again at teardown; if it is gone by then, nothing is unregistered.
    if (!registered_ || !appearance) return;
    for (auto& c : kAppearanceControls) appearance->UnregisterInlineEditControl(plugin_, c.kind);
}

LMErr AppearanceLink::Open(int32_t kind)
{
    switch (kind) {
    case kLMAppearanceFill: popups_.OpenFillPopup(nullptr); return kLMNoErr;
    case kLMAppearanceStroke: popups_.OpenStrokePopup(nullptr); return kLMNoErr;
    case kLMAppearanceStrokeLabel:
    // Without the colour palette suite, these two kinds succeed without opening anything.
    case kLMAppearanceStrokeWeight: return sColorPalette ? sColorPalette->OpenStrokePanel() : kLMNoErr;
    default: return kLMBadParameterErr;
    }
}

// If building the panel fails, panel_ stays null, and every method below checks for that.
TouchPanelPart::TouchPanelPart(std::string name, LMPluginRef plugin, bool minimized) : PluginPart(std::move(name))
{
    try {
        // minimized chooses between the two touch panel types; both are given the same commands_.
        if (minimized) panel_ = std::make_unique<controlpanel::MinimizedTouchSwatchPanel>(plugin, commands_);
        else panel_ = std::make_unique<controlpanel::TouchSwatchPanel>(plugin, commands_);
    } catch (const lmui::Error&) {
        // Without the window service the part keeps its place and shows nothing.
    }
}

TouchPanelPart::~TouchPanelPart() = default;

void TouchPanelPart::ReloadList()
{
    if (panel_) panel_->ReloadList();
}

void TouchPanelPart::HighlightActivePaint()
{
    if (panel_) panel_->HighlightActivePaint();
}

// Hands out the panel's root node as a UI node pointer behind void*, or null when no panel was
// built.
void* TouchPanelPart::LentPanel() const { return panel_ ? static_cast<tk::UI_Node*>(panel_->GetRoot()) : nullptr; }

}  // namespace lm
