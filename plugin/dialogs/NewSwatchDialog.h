// New Swatch: a name that follows the colour until the user types one, and the checks that
// keep the dialog open until the name can be used.
#pragma once

#include "dialogs/SwatchDialog.h"

class NewSwatchDialog : public SwatchDialog {
public:
    static constexpr const char* kTitle = "$$$/Palettor/Str/16809=New Swatch";

    // The colour and name the New Swatch command proposes; type 1 process or 2 spot.
    NewSwatchDialog(const LMColor& color, const std::string& proposedName, int colorType = 1, bool global = false);

    // After OK: the colour the editor shows and whether the name is still the automatic one.
    const LMColor& Color() const { return color_; }
    bool ColorChanged() const { return colorChanged_; }
    bool AutomaticName() const { return automatic_; }
    // Whether the colour was added to a cloud library on OK.
    bool AddedToLibrary() const { return addedToLibrary_; }

protected:
    bool OnOK() override;

private:
    void EditorChanged();
    LMColor initial_{}, previous_{}, color_{};
    bool automatic_ = true, colorChanged_ = false, addedToLibrary_ = false;
};
