// The layout New Swatch and Swatch Options share: name, colour type, global flag, colour
// mode with the colour editor (or the plain popup for several swatches), the cloud-library
// row and Preview.
#pragma once

#include "dialogs/ColorModes.h"
#include "dialogs/LibraryRow.h"
#include "ui/LMUIBaseDialog.h"

class SwatchDialog : public LMUIBaseDialog {
public:
    static constexpr int kResourceId = 16700;
    static constexpr const char* kReservedName =
        "$$$/Palettor/Str/16418=That name cannot be used for a spot color because it is reserved for process plates. "
        "Please choose another name.";

    std::string Name() const { return GetCellString("SwatchName"); }
    int ColorType() const { return int(GetCellNumber("ColorType")); }
    bool Global() const { return GetCellBool("Global"); }
    int ColorModelValue() const { return int(GetCellNumber("ColorModel")); }
    tk::UI_ColorEditor& Editor() const { return *editor_; }

protected:
    SwatchDialog(std::string identifier, std::string title);
    // Adds the mixed and book-colour items the cells ask for; call after the opening batch.
    void AddConditionalItems();
    // The colour-mode popup switched: the editor follows.
    virtual void ColorModelChanged();
    // A brackets rule both dialogs apply to a typed name.

    tk::UI_ColorEditor* editor_ = nullptr;
    dialogs::LibraryRow library_;
};
