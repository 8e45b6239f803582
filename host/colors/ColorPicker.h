// The host's colour picker ("ColorPicker"): the colour in a model of the user's choice
// (gray, RGB, HSB, CMYK, Lab), a hex field for its RGB, the old and the new colour side by
// side, OK and Cancel.
#pragma once

#include "colors/HostDialog.h"
#include "colors/PickedColor.h"

#include <optional>
#include <string>

namespace lumarch::colors {

class ColorPicker {
public:
    static constexpr const char* kIdentifier = "ColorPicker";
    static constexpr const char* kTitle = "Color Picker";

    explicit ColorPicker(const PickedColor& initial, std::string title = kTitle);

    const PickedColor& color() const { return color_; }
    HostDialog& dialog() { return dialog_; }

    // Runs the picker; the chosen colour on OK, none on Cancel.
    LMErr run(ui::WindowService& windows, std::optional<PickedColor>* chosen);

private:
    void setColor(const PickedColor& color, bool fromHex = false);
    void modelChosen();
    void componentsEdited();
    void hexEdited(const std::string& text);

    HostDialog dialog_;
    PickedColor color_;
    bool quiet_ = false;  // while the dialog sets its own controls
};

}  // namespace lumarch::colors
