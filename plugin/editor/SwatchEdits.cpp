#include "editor/SwatchEdits.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "editor/DefinitionCopies.h"
#include "editor/Frame.h"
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

void ApplyTo(LMSwatchHandle w, const SwatchEdit& edit, bool several)
{
    const LMColor old = lm::SwatchList.GetSwatchColor(w);
    if (FlagsOf(old) >= 0 && (FlagsOf(old) & kLMCustomRegistrationColor)) return;
    const bool spot = edit.colorType == 2 || (edit.colorType == -1 && IsSpot(old));
    const bool global = spot || edit.global;
    const LMColor process = edit.color && !several ? *edit.color : ProcessOf(old);

    const std::string oldName = lm::SwatchList.GetSwatchName(w);
    std::string name = edit.name && !several ? *edit.name : oldName;
    if (!several && BracketedOrEmpty(name)) throw Refusal(kLMNameNotAllowedErr, kInvalidNameText);

    LMColor result = process;
    if (global) {
        LMCustomColorDefinition def = ProcessDefinition(process, spot);
        result.kind = kLMCustomColor;
        result.c.c.tint = 0;
        result.c.c.color = old.kind == kLMCustomColor ? old.c.c.color : nullptr;
        if (LMErr code = ValidateSwatchName(result, name))
            throw Refusal(code, OptionsDialogMessage(code, name.empty(), name, several && spot));
        if (old.kind == kLMCustomColor) {
            if (IsBook(old)) {
                def = lm::CustomColor.GetCustomColor(old.c.c.color);
                def.flags = spot ? kLMCustomSpotColor : 0;
            }
            lm::CustomColorChanges.SetCustomColor(old.c.c.color, def);
            lm::CustomColorChanges.SetCustomColorName(old.c.c.color, name);
        } else {
            result.c.c.color = lm::CustomColorChanges.NewCustomColor(name, def);
        }
    } else if (LMErr code = ValidateSwatchName(result, name)) {
        throw Refusal(code, OptionsDialogMessage(code, name.empty(), name, false));
    }
    if (name != oldName) lm::SwatchListChanges.SetSwatchName(w, name);
    lm::SwatchListChanges.SetSwatchColor(w, result);
}

}  // namespace

int32_t FlagsOf(const LMColor& c)
{
    if (c.kind != kLMCustomColor) return -1;
    return lm::CustomColor.GetCustomColor(c.c.c.color).flags;
}

bool IsSpot(const LMColor& c) { return FlagsOf(c) >= 0 && (FlagsOf(c) & kLMCustomSpotColor); }

bool IsBook(const LMColor& c)
{
    if (c.kind != kLMCustomColor) return false;
    return lm::CustomColor.GetCustomColor(c.c.c.color).model == kLMCustomLabColor;
}

LMColor ProcessOf(const LMColor& c)
{
    if (c.kind != kLMCustomColor) return c;
    const LMCustomColorDefinition def = lm::CustomColor.GetCustomColor(c.c.c.color);
    LMColor out{};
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
        for (auto w : swatches) ApplyTo(w, edit, swatches.size() > 1);
        if (lm::sNotifier) {
            lm::Check(lm::sNotifier->Notify(lm::notifier::kRedrawPalette, nullptr));
            lm::Check(lm::sNotifier->Notify(kUpdatePathStyle, nullptr));
        }
    });
}

void TakeBackPreview() { RollBack(); }

}  // namespace swatches
