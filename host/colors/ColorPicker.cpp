/*
 * Runs the colour picker dialog around one current colour, color_, and keeps three views of it in
 * step: the colour editor control, the hex field and the New swatch. Each user change (a model
 * chosen in the popup through the sheet watch, edited components, typed hex) builds a new
 * PickedColor and hands it to setColor, which rewrites the controls with quiet_ raised so that
 * their own change notifications do not start another round. The Old swatch is set once from the
 * initial colour. run answers color_ only when the dialog ends with OK.
 */
#include "colors/ColorPicker.h"

#include "toolkit/Controls.h"
#include "toolkit/HostControls.h"

#include <cmath>
#include <sstream>

namespace lumarch::colors {
namespace {

// The popup values are read back as ColorModel values, so their order must follow that
// enumeration.
const char* const kLayout = R"(
dialog ColorPicker focus=HexField {
  row {
    text "Color Model:" width=80
    popup id=ModelPopup bind=model width=110 {
      item "Grayscale" value=0
      item "RGB" value=1
      item "HSB" value=2
      item "CMYK" value=3
      item "Lab" value=4
    }
  }
  coloreditor id=ColorEditor
  row {
    text "#" width=12
    edit id=HexField width=80 maxlength=7
  }
  row {
    text "Old" width=30
    swatch id=OldColor width=40 height=24
    text "New" width=30
    swatch id=NewColor width=40 height=24
  }
  row {
    spacer
    button id=cancelButton "Cancel" action=cancel
    button id=okButton "OK" action=ok enabled=hexValid
  }
}
)";

// hexValid drives the OK button's enabled state, so OK is off while the hex field holds an
// unreadable colour.
const char* const kSheet = R"(
sheet ColorPicker
cell model = 1
cell hexValid = true
)";

tk::UI_ColorEditor::Mode modeOf(ColorModel model)
{
    using Mode = tk::UI_ColorEditor::Mode;
    switch (model) {
    case ColorModel::Gray: return Mode::Gray;
    case ColorModel::HSB: return Mode::HSB;
    case ColorModel::CMYK: return Mode::CMYK;
    case ColorModel::Lab: return Mode::Lab;
    // RGB and any other model show the editor in RGB mode.
    default: return Mode::RGB;
    }
}

std::string componentText(const std::vector<double>& c)
{
    std::ostringstream out;
    for (size_t i = 0; i < c.size(); ++i) {
        // Rounded so that a value of the hex field reads as typed, not as 0.20000000000000001.
        double v = std::round(c[i] * 1e6) / 1e6;
        out << (i ? " " : "") << (v == 0 ? 0.0 : v);
    }
    return out.str();
}

tk::Color screenColor(const Rgb& rgb) { return tk::Color{rgb[0], rgb[1], rgb[2], 1}; }

}  // namespace

ColorPicker::ColorPicker(const PickedColor& initial, std::string title)
    : dialog_(kIdentifier, std::move(title), kLayout, kSheet), color_(initial)
{
    if (auto* old = dialog_.find<tk::UI_Swatch>("OldColor")) old->color = screenColor(initial.rgb());
    quiet_ = true;
    dialog_.sheet().set("model", double(int(initial.model)));
    dialog_.sheet().update();
    quiet_ = false;
    setColor(initial);
    dialog_.sheet().watch([this](tk::Sheet&) { modelChosen(); });
    if (auto* editor = dialog_.find<tk::UI_ColorEditor>("ColorEditor"))
        editor->NotifyWhenChanged([this](tk::UI_ControlView&) { componentsEdited(); });
    if (auto* hex = dialog_.find<tk::UI_TextEdit>("HexField"))
        hex->onEdit([this](tk::UI_TextEdit& field, tk::UI_TextEdit::Change) { hexEdited(tk::toText(field.value())); });
}

void ColorPicker::setColor(const PickedColor& color, bool fromHex)
{
    color_ = color;
    quiet_ = true;
    if (auto* editor = dialog_.find<tk::UI_ColorEditor>("ColorEditor")) {
        if (editor->mode() != modeOf(color.model)) editor->setMode(modeOf(color.model));
        editor->setValue(componentText(color.c));
        editor->invalidate();
    }
    const Rgb rgb = color.rgb();
    // When the change came from the hex field, the field keeps what the user typed instead of
    // being rewritten mid-edit.
    if (auto* hex = dialog_.find<tk::UI_TextEdit>("HexField"); hex && !fromHex) {
        hex->setValue(formatHex(rgb));
        hex->clearError();
    }
    if (auto* shown = dialog_.find<tk::UI_Swatch>("NewColor")) {
        shown->color = screenColor(rgb);
        shown->invalidate();
    }
    quiet_ = false;
}

void ColorPicker::modelChosen()
{
    if (quiet_) return;
    const int chosen = int(tk::toNumber(dialog_.sheet().get("model")));
    // An index outside the models or the model already in use changes nothing.
    if (chosen < 0 || chosen >= kColorModels || chosen == int(color_.model)) return;
    // Converting keeps the same colour and only changes the components the editor shows.
    setColor(color_.in(ColorModel(chosen)));
}

void ColorPicker::componentsEdited()
{
    if (quiet_) return;
    auto* editor = dialog_.find<tk::UI_ColorEditor>("ColorEditor");
    if (!editor) return;
    PickedColor edited{color_.model, editor->components()};
    // Components are padded with zeros or cut to the model's count, for example four for CMYK.
    edited.c.resize(componentCount(edited.model), 0);
    setColor(edited);
    // Edited components always form a colour, so OK is enabled again even after an unreadable hex
    // value.
    dialog_.sheet().set("hexValid", true);
    dialog_.sheet().update();
}

void ColorPicker::hexEdited(const std::string& text)
{
    if (quiet_) return;
    auto rgb = parseHex(text);
    auto* hex = dialog_.find<tk::UI_TextEdit>("HexField");
    if (rgb) {
        // The hex field names an RGB colour; the model in use shows it.
        setColor(PickedColor::fromRgb(*rgb).in(color_.model), true);
        if (hex) hex->clearError();
    } else if (hex) {
        hex->setError("a colour is #rrggbb");
    }
    // The error stays on the field and OK stays off until the text parses again.
    dialog_.sheet().set("hexValid", rgb.has_value());
    dialog_.sheet().update();
}

LMErr ColorPicker::run(ui::WindowService& windows, std::optional<PickedColor>* chosen)
{
    bool ok = false;
    LMErr err = dialog_.run(windows, &ok);
    *chosen = ok ? std::optional<PickedColor>(color_) : std::nullopt;
    return err;
}

}  // namespace lumarch::colors
