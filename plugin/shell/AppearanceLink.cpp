/*
 * Lends four fill and stroke controls to the host's Appearance panel. The constructor builds the
 * control row, looks up each control's node in it and registers it under its name and kind. The
 * destructor unregisters the same kinds. Only the fill registration carries a callback and the
 * link's address, so host requests come back through AppearanceProc to Open, which opens the fill
 * or stroke popup or the colour palette's Stroke panel.
 */
#include "shell/AppearanceLink.h"

#include "base/HostSuites.h"
#include "lmsdk/LMColorPaletteSuite.h"
#include "lmsdk/LMErrors.h"

#include <vector>

namespace lm {

namespace {

// One registration: the name shown by the host, the appearance kind, and the control's identifier
// inside the built row.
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

LMErr AppearanceProc(void* link, int32_t kind)
{
    // A null link pointer is refused rather than dereferenced.
    return link ? static_cast<AppearanceLink*>(link)->Open(kind) : kLMBadParameterErr;
}

}  // namespace

// controls_ is built from *row_ and controller_, and members initialize in declaration order, so
// both must stay declared before controls_ in the class.
AppearanceLink::AppearanceLink(LMPluginRef plugin, const LMAppearancePaletteSuite& appearance,
                               controlpanel::SwatchPopupOpener& popups)
    : plugin_(plugin),
      appearance_(appearance),
      popups_(popups),
      row_(controlpanel::BuildFillStrokeControls()),
      controls_(*row_, popups_, controller_)
{
    // The controls are found before any moves into the host's panel.
    std::vector<tk::UI_Node*> nodes;
    // nodes keeps the table's order, so index i in the next loop names the same control.
    for (auto& c : kAppearanceControls) nodes.push_back(row_->find(c.control));
    for (size_t i = 0; i < std::size(kAppearanceControls); ++i) {
        auto& c = kAppearanceControls[i];
        bool fill = c.kind == kLMAppearanceFill;
        appearance_.RegisterInlineEditControl(plugin_, c.name, c.kind, nodes[i], fill ? &AppearanceProc : nullptr,
                                              fill ? this : nullptr);
    }
}

// Taken back through the suite they were lent through, even when the plug-in has let its
// own pointer to it go (an unload before the application shut down).
AppearanceLink::~AppearanceLink()
{
    // Unregistration goes by kind only, one call for each table entry, matching the four
    // registrations.
    for (auto& c : kAppearanceControls) appearance_.UnregisterInlineEditControl(plugin_, c.kind);
}

LMErr AppearanceLink::Open(int32_t kind)
{
    switch (kind) {
    // Neither popup is given an anchor node.
    case kLMAppearanceFill: popups_.OpenFillPopup(nullptr); return kLMNoErr;
    case kLMAppearanceStroke: popups_.OpenStrokePopup(nullptr); return kLMNoErr;
    case kLMAppearanceStrokeLabel:
    // Without the colour palette suite, the stroke label and weight requests do nothing and still
    // report success.
    case kLMAppearanceStrokeWeight: return sColorPalette ? sColorPalette->OpenStrokePanel() : kLMNoErr;
    default: return kLMBadParameterErr;
    }
}

}  // namespace lm
