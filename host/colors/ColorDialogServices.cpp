// The colour dialogs behind the suites. A failing dialog (a malformed layout, a window of
// the same name already open) answers with its code; nothing throws across the table.
#include "colors/ColorDialogServices.h"

#include "colors/ColorGroupEditor.h"
#include "colors/ColorPicker.h"
#include "doc/Services.h"
#include "kernel/OperationFaults.h"
#include "lmsdk/LMColorHarmonySuite.h"
#include "lmsdk/LMColorPickerSuite.h"
#include "lmsdk/LMErrors.h"

#include <exception>
#include <memory>

namespace lumarch::colors {
namespace {

// Null until registerColorDialogServices runs; while it is null, every dialog answers
// kLMCantHappenErr through guarded().
ui::WindowService* gWindows = nullptr;
HarmonySource gHarmony;
// Made at most once per registration, on the first harmony change, and dropped when the services
// are registered again.
std::unique_ptr<HarmonyPanel> gPanel;

// The panel is made the first time the harmony has something to show.
void harmonyChanged()
{
    // Without a window service no panel is made and the change is only remembered in gHarmony.
    if (!gPanel && gWindows) gPanel = std::make_unique<HarmonyPanel>(*gWindows);
    if (gPanel) gPanel->show(gHarmony);
}

// Only gray, three-component and four-component colours can be picked; any other kind (custom,
// none) gives no colour, which pickColor answers with kLMBadParameterErr.
std::optional<PickedColor> pickedOfColor(const LMColor& c)
{
    switch (c.kind) {
    case kLMGrayColor: return PickedColor{ColorModel::Gray, {c.c.g.gray}};
    case kLMThreeColor: return PickedColor{ColorModel::RGB, {c.c.rgb.red, c.c.rgb.green, c.c.rgb.blue}};
    case kLMFourColor: return PickedColor{ColorModel::CMYK, {c.c.f.cyan, c.c.f.magenta, c.c.f.yellow, c.c.f.black}};
    default: return std::nullopt;
    }
}

// The chosen colour is converted into the kind the caller passed, so the LMColor keeps its kind.
// The default branch handles kLMThreeColor, the only other kind pickedOfColor lets through.
void writeBack(const PickedColor& chosen, LMColor& c)
{
    switch (c.kind) {
    case kLMGrayColor: c.c.g.gray = chosen.in(ColorModel::Gray).c[0]; break;
    case kLMFourColor: {
        auto p = chosen.in(ColorModel::CMYK);
        c.c.f = {p.c[0], p.c[1], p.c[2], p.c[3]};
        break;
    }
    default: {
        auto rgb = chosen.rgb();
        c.c.rgb = {rgb[0], rgb[1], rgb[2]};
    }
    }
}

// Turns exceptions from the dialog code into error codes, so nothing throws back across the C
// suite table; running out of memory keeps its own code and any other exception becomes
// kLMCantHappenErr.
template <class F>
LMErr guarded(F&& f)
{
    if (!gWindows) return kLMCantHappenErr;
    try {
        return f();
    } catch (const std::bad_alloc&) {
        return kLMOutOfMemoryErr;
    } catch (const std::exception&) {
        return kLMCantHappenErr;
    }
}

LMErr pickColor(const char* title, LMColor* color, LMBool* picked)
{
    LM_HOST_OPERATION("ColorPicker.PickColor");
    if (!color || !picked) return kLMBadParameterErr;
    *picked = 0;
    auto initial = pickedOfColor(*color);
    if (!initial) return kLMBadParameterErr;
    return guarded([&] {
        // A null or empty title falls back to the picker's own title.
        ColorPicker picker(*initial, title && *title ? title : ColorPicker::kTitle);
        std::optional<PickedColor> chosen;
        if (LMErr e = picker.run(*gWindows, &chosen)) return e;
        // Both the colour and the flag change only when the user chose a colour with OK.
        if (chosen) writeBack(*chosen, *color), *picked = 1;
        return kLMNoErr;
    });
}

// The groups' ids in their document; every group must be a colour group (not the main
// group) of one open document, and hold at least one swatch.
LMErr groupsOf(const LMSwatchGroupHandle* handles, int32_t count, doc::Document** document,
               std::vector<doc::Id>* groups)
{
    // The first valid group fixes the document; a later group from another document, the main
    // group or an empty group fails the whole call. Groups collected before such a failure are
    // discarded by the caller.
    if (!handles || count <= 0) return kLMBadParameterErr;
    for (int32_t i = 0; i < count; ++i) {
        auto g = doc::lookup<doc::SwatchGroup>(handles[i]);
        if (!g || (*document && g.doc != *document)) return kLMBadParameterErr;
        if (g->id == g.state().mainGroup().id || g->swatches.empty()) return kLMBadParameterErr;
        *document = g.doc;
        groups->push_back(g->id);
    }
    return kLMNoErr;
}

LMErr editGroups(const LMSwatchGroupHandle* handles, int32_t count, bool artSelected)
{
    doc::Document* document = nullptr;
    std::vector<doc::Id> groups;
    if (LMErr e = groupsOf(handles, count, &document, &groups)) return e;
    return guarded([&] {
        // Recolor Art is offered only when the caller asks for it and the document has a
        // selection.
        ColorGroupEditor editor(*document, groups, artSelected && document->s.anySelected(), *gWindows);
        std::optional<GroupEdit> edit;
        if (LMErr e = editor.run(&edit)) return e;
        // Closing the editor without OK reaches the plug-in as a user cancel.
        if (!edit) return kLMUserCanceledErr;
        // The document may have closed while the dialog ran.
        if (!doc::docOf(doc::rawOf(handles[0]))) return kLMNoDocumentErr;
        applyGroupEdit(document->s, *edit);
        // After an edit the harmony follows the first edited group and forgets any colour it had.
        gHarmony = {handles[0], std::nullopt};
        harmonyChanged();
        return kLMNoErr;
    });
}

LMErr editGroup(LMSwatchGroupHandle group, LMBool artSelected)
{
    LM_HOST_OPERATION("ColorHarmony.EditGroup");
    return editGroups(&group, 1, artSelected != 0);
}

LMErr editSeveral(const LMSwatchGroupHandle* groups, int32_t count)
{
    LM_HOST_OPERATION("ColorHarmony.EditGroups");
    return editGroups(groups, count, false);
}

LMErr setCurrentGroup(LMSwatchGroupHandle group)
{
    LM_HOST_OPERATION("ColorHarmony.SetCurrentGroup");
    // A null group is accepted and clears the harmony's group; a non-null handle must name a live
    // swatch group.
    if (group && !doc::lookup<doc::SwatchGroup>(group)) return kLMBadParameterErr;
    gHarmony = {group, std::nullopt};
    harmonyChanged();
    return kLMNoErr;
}

LMErr setCurrentColor(const LMColor* color)
{
    LM_HOST_OPERATION("ColorHarmony.SetCurrentColor");
    // Kinds outside gray through none are refused before anything changes; a null colour clears
    // the harmony's colour.
    if (color && (color->kind < kLMGrayColor || color->kind > kLMNoneColor)) return kLMBadParameterErr;
    gHarmony = {nullptr, color ? std::optional<LMColor>(*color) : std::nullopt};
    harmonyChanged();
    return kLMNoErr;
}

const LMColorPickerSuite kPicker = {.PickColor = pickColor};
const LMColorHarmonySuite kHarmony = {.EditGroup = editGroup,
                                      .EditGroups = editSeveral,
                                      .SetCurrentGroup = setCurrentGroup,
                                      .SetCurrentColor = setCurrentColor};

}  // namespace

const HarmonySource& harmonySource() { return gHarmony; }

void registerColorDialogServices(host::Host& host, ui::WindowService& windows)
{
    // Registering again resets the harmony and drops any panel, so the next change builds a new
    // panel on the new window service.
    gWindows = &windows;
    gHarmony = {};
    gPanel.reset();
    host.suites().add(kLMColorPickerSuite, kLMColorPickerSuiteVersion, &kPicker);
    host.suites().add(kLMColorHarmonySuite, kLMColorHarmonySuiteVersion, &kHarmony);
}

}  // namespace lumarch::colors
