// Swatch Options: edits one swatch or several at once, with a preview that applies the
// values to the document while the dialog is open and rolls them back when they fail.
#pragma once

#include "dialogs/SwatchDialog.h"
#include "editor/SwatchEdits.h"
#include "lmsdk/LMTypes.h"

#include <string>
#include <vector>

class SwatchOptionsDialog : public SwatchDialog {
public:
    static constexpr const char* kTitle = "$$$/Palettor/Str/16808=Swatch Options";
    static constexpr const char* kModeKey = "-ChosenSwatchOptionsColorMode";

    // `enablePreview` false when the selection cannot be previewed.
    explicit SwatchOptionsDialog(std::vector<LMSwatchHandle> swatches, bool enablePreview = true);
    ~SwatchOptionsDialog() override;

    // Applies the dialog's values to the swatches; shows the message and rolls back on failure.
    bool Apply();
    bool AddedToLibrary() const { return addedToLibrary_; }

protected:
    bool OnOK() override;
    void OnCancel() override;
    void OnClosed(Result) override;
    void ColorModelChanged() override;

private:
    // The dialog's values as the change applies them.
    swatches::SwatchEdit Edit() const;
    void ValuesChanged();
    dialogs::ColorModel OwnModel() const { return ownModel_; }

    std::vector<LMSwatchHandle> swatches_;
    dialogs::ColorModel ownModel_ = dialogs::ColorModel::CMYK;
    int watch_ = 0;
    int initialType_ = 1;
    bool initialGlobal_ = false;
    std::string initialColor_;
    bool opened_ = false, previewed_ = false, applying_ = false, addedToLibrary_ = false;
};
