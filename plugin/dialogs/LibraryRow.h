// The add-to-library row of the swatch dialog: the user's cloud libraries in a popup, the
// read-only ones marked, and a check box that adds the colour to the chosen library.
#pragma once

#include "lmsdk/LMColor.h"
#include "toolkit/Controls.h"

#include <string>
#include <vector>

namespace dialogs {

class LibraryRow {
public:
    static constexpr const char* kPreference = "Swatches/AddToNBLibraryCheckBox";
    static constexpr const char* kReadOnlySuffix = "$$$/Palettor/NewSwatchDlg/ReadOnly= (Read Only)";
    static constexpr const char* kCreateNew = "$$$/Palettor/NewSwatchDlg/CreateNewLibrary=Create New Library...";
    static constexpr const char* kReadOnlyTip = "$$$/Palettor/NewSwatchDlg/ReadOnlyToolTip= is a Read-Only Library. "
                                                "Choose another Library to enable this option.";

    // Fills the popup from the design-library service and starts the check box from the
    // preference. Without the service the row stays empty.
    void Fill(tk::UI_CheckBox& check, tk::UI_Popup& popup);
    // The check box follows the chosen library: disabled with a tool tip on a read-only one.
    void Update();
    // Writes the check box's state to the preference.
    void Remember() const;
    // Adds the colour when the box is checked and enabled: the chosen library becomes
    // current (or a new one is made), then the colour is added. False when nothing was added.
    bool AddIfChecked(const std::string& name, const LMColor& color);

private:
    struct Library {
        std::string name;
        bool readOnly = false;
    };
    std::vector<Library> libraries_;
    tk::UI_CheckBox* check_ = nullptr;
    tk::UI_Popup* popup_ = nullptr;
};

}  // namespace dialogs
