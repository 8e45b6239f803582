/*
 * Holds the tile edge colour dialog and the pattern name dialog. The colour dialog keeps a custom
 * colour next to the preset index in its sheet. Color() returns the preset when the index names
 * one and the custom colour otherwise, and ShowColor paints that colour into the well. A pick from
 * the host picker replaces the custom colour and moves the popup to the custom entry.
 */
#include "pattern/PatternDialogs.h"

#include "base/HostSuites.h"
#include "toolkit/Controls.h"

#include <algorithm>
#include <cmath>

namespace lm {

AnnotationColorDialog::AnnotationColorDialog(const TileColor& current)
    : LMUIBaseDialog(lmui::GetContext().plugin, kResourceId, "PatternTileColorDialog",
                     "$$$/Palettor/Dialog/PatternTileColor=Pattern Tile Edge Color"),
      custom_(current)
{
    // An empty result means no preset matches, so the dialog opens with hasCustom set and the
    // custom index selected.
    const auto preset = TileColorPresetOf(current);
    {
        LMUIAdamSheetBatch batch(*this);
        batch.SetCellBool("hasCustom", !preset);
        batch.SetCellNumber("colorPresetIx", preset.value_or(kCustomTileColor));
    }
    if (auto* popup = GetRoot()->findAs<tk::UI_ControlView>("ColorsPopup"))
        popup->NotifyWhenChanged([this](tk::UI_ControlView&) { ShowColor(); });
    if (auto* well = GetRoot()->findAs<tk::UI_Swatch>("ColorWell"))
        well->onPress([this](tk::UI_Swatch&, int) { PickCustomColor(); });
    ShowColor();
}

void AnnotationColorDialog::PickCustomColor()
{
    // Without the picker suite, a press on the well does nothing.
    if (!sColorPicker) return;
    const TileColor shown = Color();
    LMColor color{};
    color.kind = kLMThreeColor;
    // Channels are 16-bit and are scaled to 0..1 for the picker; 65535 becomes 1.0.
    color.c.rgb = {shown[0] / 65535.0, shown[1] / 65535.0, shown[2] / 65535.0};
    LMBool picked = 0;
    // A failed or cancelled pick leaves both the custom colour and the sheet unchanged.
    if (sColorPicker->PickColor(nullptr, &color, &picked) != kLMNoErr || !picked) return;
    // Back to 16 bits with clamping and rounding: 0.5 gives lround(32767.5), which is 32768.
    auto level = [](double v) { return uint16_t(std::lround(std::clamp(v, 0.0, 1.0) * 65535)); };
    custom_ = {level(color.c.rgb.red), level(color.c.rgb.green), level(color.c.rgb.blue)};
    {
        LMUIAdamSheetBatch batch(*this);
        batch.SetCellBool("hasCustom", true);
        // Selecting the custom index makes Color() return the colour just picked.
        batch.SetCellNumber("colorPresetIx", kCustomTileColor);
    }
    ShowColor();
}

TileColor AnnotationColorDialog::Color() const
{
    const int index = int(GetCellNumber("colorPresetIx"));
    // Any index outside 0..kTileColorPresets-1 yields the custom colour.
    return index >= 0 && index < kTileColorPresets ? TileColorPreset(index) : custom_;
}

void AnnotationColorDialog::ShowColor()
{
    auto* well = GetRoot()->findAs<tk::UI_Swatch>("ColorWell");
    if (!well) return;
    const TileColor c = Color();
    // The well is always opaque; only the three channels carry the colour.
    well->color = tk::Color{c[0] / 65535.0, c[1] / 65535.0, c[2] / 65535.0, 1};
    well->invalidate();
}

PatternNameDialog::PatternNameDialog(const std::string& proposed)
    : LMUIBaseDialog(lmui::GetContext().plugin, kResourceId, "PatternNameDialog", "$$$/Palettor/Str/NewPat=New Pattern")
{
    SetCellString("patternName", proposed);
}

}  // namespace lm
