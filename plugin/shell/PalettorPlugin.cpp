/*
 * Gives the plug-in object its suite block, control groups, action replay and forwarding handlers.
 * AllocateUtilsSuite obtains a block from the host's block suite into fUtilsSuite, which
 * FillUtilsSuite and ClearUtilsSuite then work on. CreateControlGroup records which control groups
 * the host has asked for, and BuildControlGroups builds them through the running parts. DoAction
 * replays a recorded action through SwatchesPanelTarget, which acts on the Swatches panel when
 * there is one and otherwise on the document. Pattern, format, timer and stroke questions are
 * passed to the part that owns them.
 */
#include "shell/PalettorPlugin.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "editor/DocumentTarget.h"
#include "lmsdk/LMErrors.h"
#include "panel/SwatchesMainPanel.h"
#include "swatches/ColorRecord.h"
#include "swatches/suites/DocumentCalls.h"
#include "themes/panel/TintaraColorThemePanel.h"

#include <cmath>

PalettorPlugin* gPlugin = nullptr;

PalettorPlugin::PalettorPlugin(LMPluginRef plugin) : fPluginRef(plugin) {}

// Shut-down let the running parts go; the rest goes in reverse order of the fields.
PalettorPlugin::~PalettorPlugin() = default;

LMErr PalettorPlugin::AllocateUtilsSuite()
{
    // Without the block suite, this returns kLMCantHappenErr without touching fUtilsSuite.
    if (!lm::sBlock) return kLMCantHappenErr;
    return lm::sBlock->AllocateBlock(sizeof(LMPalettorUtilsSuite), kLMPalettorUtilsSuite, &fUtilsSuite);
}

LMErr PalettorPlugin::FillUtilsSuite()
{
    // Expects the block that AllocateUtilsSuite obtained.
    return swatches::FillUtilsSuite(static_cast<LMPalettorUtilsSuite*>(fUtilsSuite));
}

void PalettorPlugin::ClearUtilsSuite()
{
    // Skipped when no block was obtained.
    if (fUtilsSuite) swatches::ClearUtilsSuite(static_cast<LMPalettorUtilsSuite*>(fUtilsSuite));
}

LMErr PalettorPlugin::CreateControlGroup(LMMessage* message)
{
    // Both groups hear it; the touch group's answer wins when it exists.
    const LMControlGroupHandle target = message ? message->target.controlGroup : nullptr;
    if (!target) return kLMNoErr;
    // These flags only ever turn on, so a group asked for once is rebuilt by
    // BuildControlGroups(nullptr) in later phases. For example, a target equal to
    // fFillStrokeGroupHandle sets only fFillStrokeGroupAsked.
    fFillStrokeGroupAsked = fFillStrokeGroupAsked || target == fFillStrokeGroupHandle;
    fTouchFillGroupAsked = fTouchFillGroupAsked || target == fTouchFillGroupHandle;
    return BuildControlGroups(target);
}

LMErr PalettorPlugin::BuildControlGroups(LMControlGroupHandle target)
{
    if (!fRunning) return kLMNoErr;
    LMErr result = kLMNoErr;
    // A null target builds every group that has been asked for; otherwise only the named one is
    // built. When both are built, the touch group's result is returned.
    if (fFillStrokeGroupAsked && (!target || target == fFillStrokeGroupHandle))
        result = fRunning->BuildFillStrokeGroup();
    if (fTouchFillGroupAsked && (!target || target == fTouchFillGroupHandle)) result = fRunning->BuildTouchFillGroup();
    return result;
}

namespace {

// Replays on the document's Swatches panel, so a step acts on the panel's selection and the
// panel follows; without the panel, over the document alone.
class SwatchesPanelTarget : public swatches::ActionTarget {
public:
    SwatchesPanelTarget(panel::SwatchesMainPanel<LMUIBasePanel>* panel, lm::LibraryPanels* libraries,
                        swatches::ActionTarget& fallback)
        : panel_(panel), libraries_(libraries), fallback_(fallback)
    {}
    void RunMenuItem(int menuItem, bool showDialog, const swatches::AddUsedOptions& addUsed) override
    {
        if (panel_) panel_->RunMenuItem(menuItem, showDialog, addUsed);
        else fallback_.RunMenuItem(menuItem, showDialog, addUsed);
    }
    LMSwatchHandle FindSwatch(const std::string& name) override
    {
        return panel_ ? panel_->FindSwatch(name) : fallback_.FindSwatch(name);
    }
    // No side is chosen, so nullopt is what ApplyFromLibraries passes on.
    std::optional<int32_t> ApplySide() override { return std::nullopt; }
    bool ApplyFromLibraries(const std::string& name) override
    {
        // Returns false when there are no library panels.
        return libraries_ && libraries_->ApplyNamed(name, ApplySide());
    }

private:
    panel::SwatchesMainPanel<LMUIBasePanel>* panel_;
    lm::LibraryPanels* libraries_;
    swatches::ActionTarget& fallback_;
};

}  // namespace

LMErr PalettorPlugin::DoAction(LMMessage* message)
{
    if (!message) return kLMBadParameterErr;
    swatches::DocumentTarget document;
    // A new target is built for each call. document lives on the stack and outlives the replay,
    // which reaches it through the fallback reference.
    SwatchesPanelTarget target(SwatchesPanel(), fCatalogue.panels(), document);
    auto params = reinterpret_cast<LMActionParamValueRef>(message->target.raw);
    // Any nonzero showDialog counts as true.
    return swatches::ReplayAction(params, message->detail.showDialog != 0, target);
}
LMErr PalettorPlugin::FileFormatMessage(const char* selector, LMMessage* message)
{
    // Without library formats, the message is answered with kLMNoErr.
    return fFormats ? fFormats->Message(selector, message) : kLMNoErr;
}
LMErr PalettorPlugin::OpenLibraryAtPath(const std::string& path)
{
    lm::CLMLibrary* entry = fCatalogue.libraries().AddOutside(path);
    // A null entry from AddOutside is reported as kLMOutOfMemoryErr; otherwise OpenLibrary's
    // result is returned.
    return entry ? fCatalogue.OpenLibrary(*entry) : kLMOutOfMemoryErr;
}
LMErr PalettorPlugin::PluginGroupMessage(const char* selector, LMMessage* message)
{
    return fPatternEditor.PluginGroup(selector, message);
}
LMErr PalettorPlugin::AnnotationMessage(const char* selector, LMMessage* message)
{
    return fPatternEditor.Annotation(selector, message);
}
LMErr PalettorPlugin::ToolMessage(const char* selector, LMMessage* message)
{
    return fPatternEditor.Tool(selector, message);
}

LMErr PalettorPlugin::TimerGo(LMMessage* message)
{
    // The timer is forwarded only when the color themes panel exists, and the call always returns
    // kLMNoErr.
    if (fRunning && fRunning->colorThemes) fRunning->colorThemes->Timer(message->target.timer);
    return kLMNoErr;
}

bool PalettorPlugin::CurrentStrokeWeight(double* weight)
{
    // The selection's stroke (the style for new art without one): shown only when painted
    // and of one weight.
    auto paint = lm::controlpanel::FillStrokeController().ReadPaint();
    // Returns false when there is no paint, no weight, mixed weights, or a none-colored stroke.
    if (!paint || !paint->strokeWeight || paint->strokeMixed || paint->stroke.kind == kLMNoneColor) return false;
    // NaN, infinite and negative weights are rejected, for example -1 gives false. Zero is
    // accepted.
    if (!std::isfinite(*paint->strokeWeight) || *paint->strokeWeight < 0) return false;
    *weight = *paint->strokeWeight;
    return true;
}
