/*
 * Sets up the New Color Group and Color Group Options dialog and checks its name on OK. The
 * artwork options are live only for a new group made with art selected. Otherwise their cells are
 * forced to the swatches source and false, and their block is hidden. OnOK checks the name's
 * length, runs the optional commit and keeps the name. It saves the two preferences only when the
 * art path was chosen.
 */
#include "dialogs/ColorGroupOptionsDlg.h"

#include "dialogs/DialogServices.h"
#include "swatches/SwatchNames.h"

namespace {
constexpr const char* kSwatches = "SelectedSwatches";
constexpr const char* kArtwork = "SelectedArtwork";
}  // namespace

ColorGroupOptionsDlg::ColorGroupOptionsDlg(Mode mode, const std::string& proposedName, CreateFrom createFrom,
                                           bool artSelected)
    : LMUIBaseDialog(lmui::GetContext().plugin, kResourceId,
                     mode == Mode::NewGroup ? "Palettor_NewColorGroupOptionsDialog"
                                            : "Palettor_ColorGroupOptionsDialog",
                     mode == Mode::NewGroup ? "$$$/Palettor/CGOptions/NewCG=New Color Group"
                                            : "$$$/Palettor/CGOptions/Rename=Color Group Options")
{
    const bool options = mode == Mode::NewGroup && artSelected;
    {
        // The inner block limits the batch to these cell writes, ending it before the hide below.
        LMUIAdamSheetBatch batch(*this);
        batch.SetCellString("cgNameString", proposedName);
        batch.SetCellBool("ShowOptions", options);
        // For example, a caller asking for artwork while no art is selected still gets the
        // swatches source.
        batch.SetCellString("CreateFrom", options && createFrom == CreateFrom::SelectedArtwork ? kArtwork : kSwatches);
        batch.SetCellBool("MakeGlobal", options && dialogs::GetBooleanPreference(kMakeGlobalKey, false));
        batch.SetCellBool("IncludeTints", options && dialogs::GetBooleanPreference(kIncludeTintsKey, false));
    }
    if (!options) GetRoot()->find("ArtworkOptions")->hide();
}

ColorGroupOptionsDlg::CreateFrom ColorGroupOptionsDlg::From() const
{
    // Any cell value other than the artwork one reads as the swatches source.
    return GetCellString("CreateFrom") == kArtwork ? CreateFrom::SelectedArtwork : CreateFrom::SelectedSwatches;
}

bool ColorGroupOptionsDlg::OnOK()
{
    std::string name = GetCellString("cgNameString");
    // Length is measured with swatches::NameLength, not the string's byte count.
    if (swatches::NameLength(name) > swatches::kMaxGroupNameLength) {
        dialogs::ErrorAlert(kTooLong);
        // The field shows the name again for the user to shorten.
        SetCellString("cgNameString", name);
        return false;
    }
    // A refusing commit keeps the dialog open and leaves name_ as it was.
    if (commit_ && !commit_(name)) return false;
    name_ = name;
    // A group made from swatches leaves the stored MakeGlobal and IncludeTints preferences
    // untouched.
    if (GetCellBool("ShowOptions") && From() == CreateFrom::SelectedArtwork) {
        dialogs::PutBooleanPreference(kMakeGlobalKey, MakeGlobal());
        dialogs::PutBooleanPreference(kIncludeTintsKey, IncludeTints());
    }
    return true;
}
