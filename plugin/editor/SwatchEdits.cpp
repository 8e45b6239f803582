/*
 * Applies Swatch Options edits to one or more swatches as a single change, and classifies colours
 * for the rest of the editor. ApplySwatchEdit runs ApplyTo for each swatch inside RunChange, then
 * notifies the host so the palette and path styles redraw. When more than one swatch is edited,
 * the edit's colour and name are ignored and each swatch keeps its own. ApplyTo chooses between
 * renaming a gradient or pattern, editing an existing ink in place, making a new global custom
 * colour, or setting a plain process colour. Names are validated before the host is changed, and a
 * refused name is thrown as a Refusal, which ends the loop.
 */
#include "editor/SwatchEdits.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "editor/DefinitionCopies.h"
#include "editor/Frame.h"
#include "editor/SwatchQueries.h"
#include "editor/host/CustomColorChanges.h"
#include "editor/host/SwatchListChanges.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "swatches/SwatchNames.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/SwatchListCalls.h"

namespace swatches {
namespace {

constexpr char kUpdatePathStyle[] = "LM Update PathStyle Notifier";

void Refuse(LMErr code, const std::string& name, bool severalSpots)
{
    // The message depends on the code, on whether the name is empty, and on whether several spot
    // swatches are being edited.
    throw Refusal(code, OptionsDialogMessage(code, name.empty(), name, severalSpots));
}

// The process colour of a tint: the ink's colour lightened toward paper white.
LMColor TintedProcess(const LMColor& custom)
{
    // For RGB, each channel moves toward 1 by the tint: red 0.2 at tint 0.5 becomes 0.2 + 0.8 *
    // 0.5 = 0.6. For CMYK, each ink is scaled by 1 - t: cyan 0.8 at tint 0.25 becomes 0.6. A tint
    // of 0 leaves the colour unchanged.
    LMColor out = ProcessOf(custom);
    const double t = custom.c.c.tint;
    // ProcessOf yields either three-colour or four-colour, so the else branch always sees CMYK
    // values.
    if (out.kind == kLMThreeColor)
        for (double* v : {&out.c.rgb.red, &out.c.rgb.green, &out.c.rgb.blue}) *v += (1 - *v) * t;
    else
        for (double* v : {&out.c.f.cyan, &out.c.f.magenta, &out.c.f.yellow, &out.c.f.black}) *v *= 1 - t;
    return out;
}

// A custom colour that stays custom: the ink changes only where the user changed it, and
// a tint keeps its ink and strength; only a full-strength swatch passes its name to the ink.
LMColor EditInk(const LMColor& old, const SwatchEdit& edit, bool spot, std::string& name, bool several)
{
    // The name is checked before the ink is touched, so a refusal leaves this swatch unchanged.
    if (LMErr code = ValidateSwatchName(old, name)) Refuse(code, name, several && spot);
    LMCustomColorDefinition def = lm::CustomColor.GetCustomColor(old.c.c.color);
    const bool flagsChanged = IsSpot(old) != spot;
    if (edit.color || flagsChanged) {
        // A new definition is used only for a single swatch that is not a Lab-defined colour. A
        // change of process/spot alone keeps the old values and only rewrites the flags.
        if (edit.color && !several && !IsBook(old)) def = ProcessDefinition(*edit.color, spot);
        // The flags are replaced outright: spot sets only kLMCustomSpotColor and process clears
        // every flag.
        def.flags = spot ? kLMCustomSpotColor : 0;
        lm::CustomColorChanges.SetCustomColor(old.c.c.color, def);
    }
    // The ink is renamed only for a single swatch at tint 0 whose name differs. The colour
    // returned is the old one, since the ink was changed in place.
    if (!several && old.c.c.tint == 0 && name != lm::CustomColor.GetCustomColorName(old.c.c.color))
        lm::CustomColorChanges.SetCustomColorName(old.c.c.color, name);
    return old;
}

void ApplyTo(LMSwatchHandle w, const SwatchEdit& edit, bool several)
{
    const LMColor old = lm::SwatchList.GetSwatchColor(w);
    // FlagsOf gives -1 for non-custom colours, and -1 has every bit set, so the >= 0 test must
    // come before the mask. Registration swatches are skipped entirely.
    if (FlagsOf(old) >= 0 && (FlagsOf(old) & kLMCustomRegistrationColor)) return;
    const std::string oldName = lm::SwatchList.GetSwatchName(w);
    // With several swatches, every swatch keeps its own name.
    std::string name = edit.name && !several ? *edit.name : oldName;
    // Bracketed or empty names are refused only for a single swatch.
    if (!several && BracketedOrEmpty(name)) throw Refusal(kLMNameNotAllowedErr, kInvalidNameText);

    // A gradient or pattern is renamed, never repainted.
    if (!IsSolid(old)) {
        if (name == oldName) return;
        if (LMErr code = ValidateSwatchName(old, name)) Refuse(code, name, false);
        lm::SwatchListChanges.SetSwatchName(w, name);
        return;
    }

    const bool wasCustom = old.kind == kLMCustomColor;
    const bool spot = edit.colorType ? *edit.colorType == 2 : IsSpot(old);
    // Spot always forces global. With global unset, a custom colour stays global and a process
    // colour stays process.
    const bool global = spot || edit.global.value_or(wasCustom);
    LMColor result{};
    if (global && wasCustom) {
        result = EditInk(old, edit, spot, name, several);
    } else if (global) {
        const LMColor process = edit.color && !several ? *edit.color : old;
        result.kind = kLMCustomColor;
        if (LMErr code = ValidateSwatchName(result, name)) Refuse(code, name, several && spot);
        // result is value-initialized, so the new custom colour carries tint 0.
        result.c.c.color = lm::CustomColorChanges.NewCustomColor(name, ProcessDefinition(process, spot));
    } else {
        // An explicit new colour wins for a single swatch. Otherwise a custom colour turned
        // process becomes its tinted process value, and a process colour stays as it is.
        result = edit.color && !several ? *edit.color : wasCustom ? TintedProcess(old) : old;
        if (LMErr code = ValidateSwatchName(result, name)) Refuse(code, name, false);
    }
    if (name != oldName) lm::SwatchListChanges.SetSwatchName(w, name);
    lm::SwatchListChanges.SetSwatchColor(w, result);
}

}  // namespace

int32_t FlagsOf(const LMColor& c)
{
    // -1 is the marker for non-custom colours, and callers test >= 0 before using the flags.
    if (c.kind != kLMCustomColor) return -1;
    return lm::CustomColor.GetCustomColor(c.c.c.color).flags;
}

bool IsSpot(const LMColor& c) { return FlagsOf(c) >= 0 && (FlagsOf(c) & kLMCustomSpotColor); }

bool IsBook(const LMColor& c)
{
    if (c.kind != kLMCustomColor) return false;
    // Only a custom colour whose model is Lab counts as a book colour here.
    return lm::CustomColor.GetCustomColor(c.c.c.color).model == kLMCustomLabColor;
}

LMColor ProcessOf(const LMColor& c)
{
    if (c.kind != kLMCustomColor) return c;
    const LMCustomColorDefinition def = lm::CustomColor.GetCustomColor(c.c.c.color);
    LMColor out{};
    // Any model other than three-colour is read as four CMYK values. The tint is ignored, so a 30%
    // tint gives its ink's full values.
    if (def.model == kLMCustomThreeColor) {
        out.kind = kLMThreeColor;
        out.c.rgb = {def.values[0], def.values[1], def.values[2]};
    } else {
        out.kind = kLMFourColor;
        out.c.f = {def.values[0], def.values[1], def.values[2], def.values[3]};
    }
    return out;
}

LMErr ApplySwatchEdit(const std::vector<LMSwatchHandle>& swatches, const SwatchEdit& edit)
{
    return RunChange(kSwatchChangesTexts, ListChange::No, [&] {
        // Any edit covering more than one swatch is treated as "several", which drops per-swatch
        // names and colours.
        for (auto w : swatches) ApplyTo(w, edit, swatches.size() > 1);
        // Without a notifier nothing is sent. A failed notification throws through Check inside
        // the change.
        if (lm::sNotifier) {
            lm::Check(lm::sNotifier->Notify(lm::notifier::kRedrawPalette, nullptr));
            lm::Check(lm::sNotifier->Notify(kUpdatePathStyle, nullptr));
        }
    });
}

// This only calls RollBack, so what it takes back depends on that call.
void TakeBackPreview() { RollBack(); }

}  // namespace swatches
