#include "dialogs/NewSwatchDialog.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "dialogs/DialogServices.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/SwatchNames.h"
#include "swatches/suites/NamingCalls.h"
#include "swatches/suites/SwatchListCalls.h"
#include "toolkit/Controls.h"

#include <vector>

namespace {

bool NameInDocument(const std::string& name)
{
    const int32_t count = lm::SwatchList.CountSwatches();
    for (int32_t i = 0; i < count; ++i) {
        const LMSwatchHandle w = lm::SwatchList.GetNthSwatch(nullptr, i);
        // A swatch whose name cannot be read does not hold this one.
        try {
            if (lm::SwatchList.GetSwatchName(w) == name) return true;
        } catch (const lm::Error&) {}
    }
    return false;
}

// Called by the host: nothing may throw through it, so a failure counts the name as taken.
LMBool Exists(const char* name, void*)
{
    try {
        return NameInDocument(name) ? 1 : 0;
    } catch (...) {
        return 1;
    }
}

}  // namespace

NewSwatchDialog::NewSwatchDialog(const LMColor& color, const std::string& proposedName, int colorType, bool global)
    : SwatchDialog("NewSwatch", kTitle), initial_(color), previous_(color), color_(color)
{
    {
        LMUIAdamSheetBatch batch(*this);
        batch.SetCellBool("ShowPreview", false);
        batch.SetCellBool("MultipleSwatchOptions", false);
        batch.SetCellString("SwatchName", proposedName);
        batch.SetCellNumber("ColorType", colorType);
        batch.SetCellBool("Global", global);
        batch.SetCellNumber("ColorModel", dialogs::PopupValueOf(dialogs::ModelOfColor(color)));
        batch.SetCellBool("IsCCLibraryEnabled", lm::sDesignLibrary != nullptr);
    }
    AddConditionalItems();
    if (auto mode = dialogs::EditorModeOf(dialogs::ModelOfColor(color))) editor_->setMode(*mode);
    dialogs::ShowColor(*editor_, color);
    editor_->NotifyWhenChanged([this](tk::UI_ControlView&) { EditorChanged(); });
    if (auto* edit = GetRoot()->findAs<tk::UI_TextEdit>("SwatchNameIdentifier"))
        edit->onEdit([this](tk::UI_TextEdit&, tk::UI_TextEdit::Change) { automatic_ = false; });
    library_.Fill(*GetRoot()->findAs<tk::UI_CheckBox>("AddToLibraryCB"),
                  *GetRoot()->findAs<tk::UI_Popup>("LibraryNamesPopup"));
}

void NewSwatchDialog::EditorChanged()
{
    if (!automatic_) return;
    LMColor now = dialogs::EditorColor(*editor_);
    if (dialogs::SameColor(now, previous_)) return;
    previous_ = now;
    if (auto name = swatches::DefaultColorName(now)) SetCellString("SwatchName", *name);
}

bool NewSwatchDialog::OnOK()
{
    if (editor_->isEnabled()) color_ = dialogs::EditorColor(*editor_);
    colorChanged_ = !dialogs::SameColor(color_, initial_);
    std::string name = Name();
    if (BracketedOrEmpty(name)) {
        dialogs::ErrorAlert(kInvalidName);
        return false;
    }
    if (ColorType() == 2 && swatches::IsReservedName(name)) {
        dialogs::ErrorAlert(kReservedName);
        return false;
    }
    if (NameInDocument(name)) {
        if (!automatic_) {
            dialogs::ErrorAlert(kNameInUse);
            return false;
        }
        int32_t number = 1;
        SetCellString("SwatchName", lm::UniqueName.MakeUniqueName(name, int32_t(swatches::kMaxSwatchNameLength), false,
                                                                  number, Exists, nullptr));
    }
    int model = ColorModelValue();
    if (model < 3 || model > 8) {
        dialogs::ErrorAlert("$$$/Palettor/Str/16412=Unknown swatch error!");
        return false;
    }
    library_.Remember();
    if (GetCellBool("IsCCLibraryEnabled") && library_.AddIfChecked(Name(), color_)) {
        addedToLibrary_ = true;
        dialogs::LogUsage("Lm_To_DL", "Color", "Added_When_Creating");
    }
    return true;
}
