// The colour-mode popup, the swatch's internal colour model and the colour editor's mode,
// and moving a colour between the editor and the host's colour record.
#pragma once

#include "lmsdk/LMColor.h"
#include "toolkit/HostControls.h"

#include <optional>

namespace dialogs {

// Internal models: 0 grey, 1 RGB, 2 HSB, 3 CMYK, 4 web-safe RGB, 5 Lab, 6 book, 7 mixed.
enum class ColorModel { Gray = 0, RGB = 1, HSB = 2, CMYK = 3, WebSafeRGB = 4, Lab = 5, Book = 6, Mixed = 7 };

// Popup values: 3 Grayscale, 4 RGB, 5 HSB, 6 CMYK, 7 Lab, 8 Web Safe RGB, 9 Book Color, -1 mixed.
int PopupValueOf(ColorModel model);
std::optional<ColorModel> ModelOfPopupValue(int value);
// The editor mode of an editable model (not book or mixed).
std::optional<tk::UI_ColorEditor::Mode> EditorModeOf(ColorModel model);

// The model a process colour or a custom colour's definition is kept in.
ColorModel ModelOfColor(const LMColor& color);

// Shows the colour in the editor, converted to the editor's mode through the host's colour
// service. Throws lm::Error when the host cannot convert.
void ShowColor(tk::UI_ColorEditor& editor, const LMColor& color);
// Switches the editor to another mode keeping its colour.
void SwitchMode(tk::UI_ColorEditor& editor, tk::UI_ColorEditor::Mode mode);
// The editor's colour as a process colour record (Lab comes back as RGB).
LMColor EditorColor(const tk::UI_ColorEditor& editor);
bool SameColor(const LMColor& a, const LMColor& b);
// A gradient or a pattern: the swatch dialogs edit only its name.
bool IsPaintOnly(const LMColor& color);

}  // namespace dialogs
