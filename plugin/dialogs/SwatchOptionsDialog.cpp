#include "dialogs/SwatchOptionsDialog.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "dialogs/DialogServices.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "swatches/DefinitionCopies.h"
#include "swatches/DocumentSuites.h"
#include "swatches/SwatchNames.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/SwatchListCalls.h"
#include "swatches/suites/UndoCalls.h"
#include "toolkit/Controls.h"

using dialogs::ColorModel;

namespace {

constexpr char kUpdatePathStyle[] = "LM Update PathStyle Notifier";
constexpr const char* kBookFeature = "NBLibrariesMerchandizing/Swatches";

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

// The process colour a swatch's colour stands for.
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

LMDictionaryRef DocumentDictionary()
{
    try {
        return lm::Document.GetDictionary(lm::Document.GetDocument());
    } catch (const lm::Error&) {
        return nullptr;
    }
}

}  // namespace

SwatchOptionsDialog::SwatchOptionsDialog(std::vector<LMSwatchHandle> swatches, bool enablePreview)
    : SwatchDialog("SwatchOptions", kTitle), swatches_(std::move(swatches))
{
    if (swatches_.empty()) throw lmui::Error(kLMBadParameterErr, "no swatches to edit");
    int spots = 0;
    bool global = true, book = false;
    std::optional<ColorModel> common;
    bool mixedModels = false;
    for (auto w : swatches_) {
        LMColor c = lm::SwatchList.GetSwatchColor(w);
        spots += IsSpot(c);
        global = global && c.kind == kLMCustomColor;
        book = book || IsBook(c);
        ColorModel m = dialogs::ModelOfColor(c);
        if (common && *common != m) mixedModels = true;
        common = m;
    }
    ownModel_ = mixedModels ? ColorModel::Mixed : book ? ColorModel::Book : *common;
    ColorModel shown = ownModel_;
    if (shown == ColorModel::RGB) {
        int32_t saved = 0;
        if (auto dict = DocumentDictionary();
            dict && lm::sDictionary->GetIntegerEntry(dict, kModeKey, &saved) == kLMNoErr && (saved == 1 || saved == 2))
            shown = ColorModel(saved);
    }
    const bool several = swatches_.size() > 1;
    {
        LMUIAdamSheetBatch batch(*this);
        batch.SetCellBool("ShowPreview", true);
        batch.SetCellBool("EnablePreview", enablePreview);
        batch.SetCellBool("IsCCLibraryEnabled", dialogs::FeatureEnabled(kBookFeature) && lm::sDesignLibrary);
        bool mixedType = spots > 0 && spots < int(swatches_.size());
        batch.SetCellBool("ShowMixedMode", mixedType);
        batch.SetCellNumber("ColorType", mixedType ? -1 : spots ? 2 : 1);
        batch.SetCellBool("Global", global);
        batch.SetCellBool("ShowMixedType", shown == ColorModel::Mixed);
        batch.SetCellBool("ShowBookColor", shown == ColorModel::Book);
        batch.SetCellNumber("ColorModel", dialogs::PopupValueOf(shown));
        batch.SetCellBool("MultipleSwatchOptions", several);
        if (!several) {
            const std::string name = lm::SwatchList.GetSwatchName(swatches_[0]);
            batch.SetCellString("SwatchName", name);
            batch.SetCellString("BookSwatchName", name);
        }
    }
    AddConditionalItems();
    if (!several) {
        LMColor c = lm::SwatchList.GetSwatchColor(swatches_[0]);
        if (auto mode = dialogs::EditorModeOf(dialogs::ModelOfColor(c))) editor_->setMode(*mode);
        dialogs::ShowColor(*editor_, c);
        if (auto mode = dialogs::EditorModeOf(shown)) dialogs::SwitchMode(*editor_, *mode);
        if (shown == ColorModel::Book) editor_->disable();
    } else {
        editor_->disable();
    }
    library_.Fill(*GetRoot()->findAs<tk::UI_CheckBox>("AddToLibraryCB"),
                  *GetRoot()->findAs<tk::UI_Popup>("LibraryNamesPopup"));
    editor_->NotifyWhenChanged([this](tk::UI_ControlView&) { ValuesChanged(); });
    watch_ = GetRoot()->sheet()->watch([this](tk::Sheet&) { ValuesChanged(); });
    opened_ = true;
}

SwatchOptionsDialog::~SwatchOptionsDialog()
{
    if (auto* sheet = GetRoot()->sheet()) sheet->unwatch(watch_);
}

void SwatchOptionsDialog::ColorModelChanged()
{
    if (editor_->isEnabled()) SwatchDialog::ColorModelChanged();
}

void SwatchOptionsDialog::ValuesChanged()
{
    if (!opened_ || applying_ || !GetDialog()->isOpen()) return;
    if (GetCellBool("Preview")) {
        Apply();
    } else if (previewed_) {
        lm::Undo.UndoChanges();
        previewed_ = false;
    }
}

LMErr SwatchOptionsDialog::ApplyTo(LMSwatchHandle w, std::string& message)
{
    const bool several = swatches_.size() > 1;
    LMColor old = lm::SwatchList.GetSwatchColor(w);
    if (FlagsOf(old) >= 0 && (FlagsOf(old) & kLMCustomRegistrationColor)) return kLMNoErr;
    int type = ColorType();
    bool spot = type == 2 || (type == -1 && IsSpot(old));
    bool global = spot || Global();
    LMColor process = (!several && editor_->isEnabled()) ? dialogs::EditorColor(Editor()) : ProcessOf(old);

    const std::string oldName = lm::SwatchList.GetSwatchName(w);
    std::string name = several ? oldName : Name();
    if (!several && BracketedOrEmpty(name)) {
        message = kInvalidName;
        return kLMNameNotAllowedErr;
    }

    LMColor result = process;
    if (global) {
        LMCustomColorDefinition def = swatches::ProcessDefinition(process, spot);
        result.kind = kLMCustomColor;
        result.c.c.tint = 0;
        result.c.c.color = old.kind == kLMCustomColor ? old.c.c.color : nullptr;
        LMErr code = swatches::ValidateSwatchName(result, name);
        if (code) {
            message = swatches::OptionsDialogMessage(code, name.empty(), name, several && spot);
            return code;
        }
        if (old.kind == kLMCustomColor) {
            if (IsBook(old)) {
                def = lm::CustomColor.GetCustomColor(old.c.c.color);
                def.flags = spot ? kLMCustomSpotColor : 0;
            }
            lm::CustomColor.SetCustomColor(old.c.c.color, def);
            lm::CustomColor.SetCustomColorName(old.c.c.color, name);
        } else {
            result.c.c.color = lm::CustomColor.NewCustomColor(name, def);
        }
    } else {
        LMErr code = swatches::ValidateSwatchName(result, name);
        if (code) {
            message = swatches::OptionsDialogMessage(code, name.empty(), name, false);
            return code;
        }
    }
    if (name != oldName) lm::SwatchList.SetSwatchName(w, name);
    lm::SwatchList.SetSwatchColor(w, result);
    return kLMNoErr;
}

bool SwatchOptionsDialog::Apply()
{
    applying_ = true;
    // Each apply starts from the document as the dialog found it.
    if (previewed_) lm::Undo.UndoChanges();
    previewed_ = true;
    std::string message;
    LMErr code = kLMNoErr;
    try {
        for (auto w : swatches_)
            if ((code = ApplyTo(w, message)) != kLMNoErr) break;
        if (!code) {
            lm::Undo.SetUndoRedoText(kUndo, kRedo);
            if (lm::sNotifier) {
                lm::Check(lm::sNotifier->Notify(lm::notifier::kRedrawPalette, nullptr));
                lm::Check(lm::sNotifier->Notify(kUpdatePathStyle, nullptr));
            }
        }
    } catch (const lm::Error& e) {
        code = e.code();
        message.clear();
    }
    applying_ = false;
    if (code == kLMNoErr) return true;
    lm::Undo.UndoChanges();
    previewed_ = false;
    dialogs::ErrorAlert(message.empty() ? "$$$/Palettor/Str/16412=Unknown swatch error!" : message);
    return false;
}

bool SwatchOptionsDialog::OnOK()
{
    if (!Apply()) return false;
    library_.Remember();
    if (GetCellBool("IsCCLibraryEnabled") && swatches_.size() == 1 && editor_->isEnabled()) {
        LMColor c = dialogs::EditorColor(Editor());
        if (library_.AddIfChecked(Name(), c)) {
            addedToLibrary_ = true;
            dialogs::LogUsage("Lm_To_DL", "Color", "Added_When_Editing");
        }
    }
    return true;
}

void SwatchOptionsDialog::OnCancel()
{
    if (previewed_) lm::Undo.UndoChanges();
    previewed_ = false;
}

void SwatchOptionsDialog::OnClosed(Result)
{
    if (ownModel_ != ColorModel::RGB && ownModel_ != ColorModel::HSB) return;
    auto chosen = dialogs::ModelOfPopupValue(ColorModelValue());
    if (chosen != ColorModel::RGB && chosen != ColorModel::HSB) return;
    if (auto dict = DocumentDictionary()) lm::sDictionary->SetIntegerEntry(dict, kModeKey, int32_t(*chosen));
}
