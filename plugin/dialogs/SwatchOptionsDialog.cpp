/*
 * Drives Swatch Options for a list of swatches. The constructor summarizes their colours into the
 * opening cells and records the opening type, global flag and editor text, then listens to the
 * editor and the sheet. With Preview on, each change reapplies the edit through Apply, which first
 * takes back the previous preview. Turning Preview off or cancelling takes it back. OK applies
 * once more and may add the colour to a library, and OnClosed may store an RGB or HSB choice.
 */
#include "dialogs/SwatchOptionsDialog.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "dialogs/DialogServices.h"
#include "editor/Settings.h"
#include "editor/SwatchEdits.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "swatches/SwatchNames.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/StyleCalls.h"
#include "swatches/suites/SwatchListCalls.h"
#include "toolkit/Controls.h"

using dialogs::ColorModel;

namespace {

constexpr const char* kBookFeature = "NBLibrariesMerchandizing/Swatches";

using swatches::IsBook;
using swatches::IsSpot;

LMDictionaryRef DocumentDictionary()
{
    // A failing document lookup gives null, so the saved mode counts as absent instead of aborting
    // the dialog.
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
    // The summaries below read swatches_[0] and the loop's result, so an empty list is refused.
    if (swatches_.empty()) throw lmui::Error(kLMBadParameterErr, "no swatches to edit");
    int spots = 0;
    bool global = true, book = false;
    std::optional<ColorModel> common;
    bool mixedModels = false;
    for (auto w : swatches_) {
        LMColor c = lm::SwatchList.GetSwatchColor(w);
        spots += IsSpot(c);
        // global stays true only when every swatch is a custom colour; book turns true when any
        // one is a book colour.
        global = global && c.kind == kLMCustomColor;
        book = book || IsBook(c);
        ColorModel m = dialogs::ModelOfColor(c);
        // E.g. RGB, RGB, CMYK: the third differs from common and marks the models mixed.
        if (common && *common != m) mixedModels = true;
        common = m;
    }
    // Mixed wins over Book, and Book over the shared model.
    ownModel_ = mixedModels ? ColorModel::Mixed : book ? ColorModel::Book : *common;
    ColorModel shown = ownModel_;
    if (shown == ColorModel::RGB) {
        const LMDictionaryRef dict = DocumentDictionary();
        const int32_t saved = dict ? lm::Dictionary.TryGetIntegerEntry(dict, kModeKey).value_or(0) : 0;
        // Only an RGB summary consults the saved mode; a saved 1 or 2 replaces the shown model,
        // and anything else or no document keeps RGB.
        if (saved == 1 || saved == 2) shown = ColorModel(saved);
    }
    const bool several = swatches_.size() > 1;
    {
        LMUIAdamSheetBatch batch(*this);
        batch.SetCellBool("ShowPreview", true);
        batch.SetCellBool("EnablePreview", enablePreview);
        batch.SetCellBool("IsCCLibraryEnabled", dialogs::FeatureEnabled(kBookFeature) && lm::sDesignLibrary);
        // Type is mixed when some but not all are spot, e.g. 1 of 3 gives -1 and the blank type
        // item; none gives 1, all give 2.
        bool mixedType = spots > 0 && spots < int(swatches_.size());
        batch.SetCellBool("ShowMixedMode", mixedType);
        batch.SetCellNumber("ColorType", mixedType ? -1 : spots ? 2 : 1);
        batch.SetCellBool("Global", global);
        batch.SetCellBool("ShowMixedType", shown == ColorModel::Mixed);
        batch.SetCellBool("ShowBookColor", shown == ColorModel::Book);
        batch.SetCellNumber("ColorModel", dialogs::PopupValueOf(shown));
        batch.SetCellBool("MultipleSwatchOptions", several);
        batch.SetCellBool("PaintOnly", !several && dialogs::IsPaintOnly(lm::SwatchList.GetSwatchColor(swatches_[0])));
        if (!several) {
            const std::string name = lm::SwatchList.GetSwatchName(swatches_[0]);
            batch.SetCellString("SwatchName", name);
            batch.SetCellString("BookSwatchName", name);
        }
    }
    AddConditionalItems();
    if (!several) {
        LMColor c = lm::SwatchList.GetSwatchColor(swatches_[0]);
        // The editor first shows the colour in its own mode, then switches to the shown model,
        // which can differ for an RGB swatch.
        if (auto mode = dialogs::EditorModeOf(dialogs::ModelOfColor(c))) editor_->setMode(*mode);
        dialogs::ShowColor(*editor_, c);
        if (auto mode = dialogs::EditorModeOf(shown)) dialogs::SwitchMode(*editor_, *mode);
        if (shown == ColorModel::Book || GetCellBool("PaintOnly")) editor_->disable();
    } else {
        // Several swatches share no single colour to edit.
        editor_->disable();
    }
    // What the dialog opened with, so that only what the user changes is applied.
    initialType_ = ColorType();
    initialGlobal_ = Global();
    // Recorded after the mode switch above, so the switch itself is not taken as a colour change.
    initialColor_ = tk::toText(editor_->value());
    library_.Fill(*GetRoot()->findAs<tk::UI_CheckBox>("AddToLibraryCB"),
                  *GetRoot()->findAs<tk::UI_Popup>("LibraryNamesPopup"));
    editor_->NotifyWhenChanged([this](tk::UI_ControlView&) { ValuesChanged(); });
    // Listeners are attached after setup and opened_ is set last, so filling the dialog never
    // triggers a preview.
    watch_ = GetRoot()->sheet()->watch([this](tk::Sheet&) { ValuesChanged(); });
    opened_ = true;
}

SwatchOptionsDialog::~SwatchOptionsDialog()
{
    // The sheet watch is removed by the id watch returned.
    if (auto* sheet = GetRoot()->sheet()) sheet->unwatch(watch_);
}

void SwatchOptionsDialog::ColorModelChanged()
{
    // With the editor disabled (several swatches, book or paint-only), a model change does not
    // switch it.
    if (editor_->isEnabled()) SwatchDialog::ColorModelChanged();
}

void SwatchOptionsDialog::ValuesChanged()
{
    // applying_ stops a change raised while Apply runs from starting another apply.
    if (!opened_ || applying_ || !GetDialog()->isOpen()) return;
    if (GetCellBool("Preview")) {
        Apply();
    } else if (previewed_) {
        swatches::TakeBackPreview();
        previewed_ = false;
    }
}

swatches::SwatchEdit SwatchOptionsDialog::Edit() const
{
    swatches::SwatchEdit edit;
    // -1 (mixed types) is never applied, so each swatch keeps its own type.
    if (ColorType() != initialType_ && ColorType() != -1) edit.colorType = ColorType();
    if (Global() != initialGlobal_) edit.global = Global();
    if (swatches_.size() == 1) {
        // The colour is sent only when the editor's text differs from the opening text, while the
        // name is always sent for one swatch.
        if (editor_->isEnabled() && tk::toText(editor_->value()) != initialColor_)
            edit.color = dialogs::EditorColor(Editor());
        edit.name = Name();
    }
    return edit;
}

bool SwatchOptionsDialog::Apply()
{
    applying_ = true;
    // Each apply starts from the document as the dialog found it.
    if (previewed_) swatches::TakeBackPreview();
    const LMErr code = swatches::ApplySwatchEdit(swatches_, Edit());
    // previewed_ marks whether there is now something to take back; a failed apply leaves nothing.
    previewed_ = code == kLMNoErr;
    applying_ = false;
    return code == kLMNoErr;
}

bool SwatchOptionsDialog::OnOK()
{
    // A failed apply keeps the dialog open.
    if (!Apply()) return false;
    library_.Remember();
    // Only a single swatch with an enabled editor has a colour to add.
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
    // Cancel leaves the document as the dialog found it.
    if (previewed_) swatches::TakeBackPreview();
    previewed_ = false;
}

void SwatchOptionsDialog::OnClosed(Result)
{
    // A mode is stored only when the swatches' own model is RGB or HSB and one of those two is
    // chosen, whatever the result.
    if (ownModel_ != ColorModel::RGB && ownModel_ != ColorModel::HSB) return;
    auto chosen = dialogs::ModelOfPopupValue(ColorModelValue());
    if (chosen != ColorModel::RGB && chosen != ColorModel::HSB) return;
    swatches::StoreChosenColorMode(kModeKey, int32_t(*chosen));
}
