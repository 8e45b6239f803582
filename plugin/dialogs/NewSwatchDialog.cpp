/*
 * Runs the New Swatch dialog on the shared swatch layout. The constructor seeds the sheet cells
 * and the colour editor from the proposed colour. While the name is still automatic, editor
 * changes rename the swatch. OnOK validates the name and colour model and returns false to keep
 * the dialog open. The caller then reads Color, the name, ColorChanged and AddedToLibrary.
 */
#include "dialogs/NewSwatchDialog.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "base/Messages.h"
#include "dialogs/DialogServices.h"
#include "lmsdk/LMErrors.h"
#include "swatches/SwatchNames.h"
#include "swatches/UniqueNames.h"
#include "swatches/suites/SwatchListCalls.h"
#include "toolkit/Controls.h"

#include <vector>

NewSwatchDialog::NewSwatchDialog(const LMColor& color, const std::string& proposedName, int colorType, bool global)
    : SwatchDialog("NewSwatch", kTitle), initial_(color), previous_(color), color_(color)
{
    const bool paintOnly = dialogs::IsPaintOnly(color);
    {
        // All opening cells go in one batch; AddConditionalItems reads cells, so it runs after the
        // batch has closed.
        LMUIAdamSheetBatch batch(*this);
        batch.SetCellBool("ShowPreview", false);
        batch.SetCellBool("MultipleSwatchOptions", false);
        batch.SetCellString("SwatchName", proposedName);
        batch.SetCellNumber("ColorType", colorType);
        batch.SetCellBool("Global", global);
        batch.SetCellNumber("ColorModel", dialogs::PopupValueOf(dialogs::ModelOfColor(color)));
        batch.SetCellBool("IsCCLibraryEnabled", lm::sDesignLibrary != nullptr && !paintOnly);
        batch.SetCellBool("PaintOnly", paintOnly);
    }
    AddConditionalItems();
    // The editor takes the colour's own mode before ShowColor fills it in.
    if (auto mode = dialogs::EditorModeOf(dialogs::ModelOfColor(color))) editor_->setMode(*mode);
    dialogs::ShowColor(*editor_, color);
    // A gradient or pattern is named here; its definition is not a colour the editor can show.
    if (paintOnly) editor_->disable();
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
    // previous_ filters out notifications that leave the colour as it was, so an unchanged colour
    // never rewrites the name.
    if (dialogs::SameColor(now, previous_)) return;
    previous_ = now;
    // When no default name exists for the colour, the current name stays.
    if (auto name = swatches::DefaultColorName(now)) SetCellString("SwatchName", *name);
}

bool NewSwatchDialog::OnOK()
{
    // A disabled (paint-only) editor leaves color_ as the colour passed in, so colorChanged_ stays
    // false.
    if (editor_->isEnabled()) color_ = dialogs::EditorColor(*editor_);
    colorChanged_ = !dialogs::SameColor(color_, initial_);
    std::string name = Name();
    if (swatches::BracketedOrEmpty(name)) {
        dialogs::ErrorAlert(swatches::kInvalidNameText);
        return false;
    }
    if (ColorType() == 2 && swatches::IsReservedName(name)) {
        dialogs::ErrorAlert(kReservedName);
        return false;
    }
    if (swatches::SwatchNameTaken(name)) {
        // A typed name that is taken is refused, while an automatic one is numbered instead, from
        // 1 upward, with SwatchNameTaken as the test for each candidate.
        if (!automatic_) {
            dialogs::ErrorAlert(swatches::kNameInUseText);
            return false;
        }
        int32_t number = 1;
        SetCellString("SwatchName", swatches::NumberedName(name, swatches::kMaxSwatchNameLength, false, number,
                                                           swatches::SwatchNameTaken));
    }
    int model = ColorModelValue();
    if (model < 3 || model > 8) {
        dialogs::ErrorAlert(lm::kUnknownSwatchError);
        return false;
    }
    // The check box's state is saved before the add, so it is kept even when the add fails or is
    // skipped.
    library_.Remember();
    if (GetCellBool("IsCCLibraryEnabled") && library_.AddIfChecked(Name(), color_)) {
        addedToLibrary_ = true;
        dialogs::LogUsage("Lm_To_DL", "Color", "Added_When_Creating");
    }
    return true;
}
