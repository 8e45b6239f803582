#include "pattern/PatternDialogs.h"

#include "toolkit/Controls.h"

namespace lm {

AnnotationColorDialog::AnnotationColorDialog(const TileColor& current)
    : LMUIBaseDialog(lmui::GetContext().plugin, kResourceId, "PatternTileColorDialog",
                     "$$$/Palettor/Dialog/PatternTileColor=Pattern Tile Edge Color"),
      custom_(current)
{
    const auto preset = TileColorPresetOf(current);
    {
        LMUIAdamSheetBatch batch(*this);
        batch.SetCellBool("hasCustom", !preset);
        batch.SetCellNumber("colorPresetIx", preset.value_or(kCustomTileColor));
    }
    if (auto* popup = GetRoot()->findAs<tk::UI_ControlView>("ColorsPopup"))
        popup->NotifyWhenChanged([this](tk::UI_ControlView&) { ShowColor(); });
    ShowColor();
}

TileColor AnnotationColorDialog::Color() const
{
    const int index = int(GetCellNumber("colorPresetIx"));
    return index >= 0 && index < kTileColorPresets ? TileColorPreset(index) : custom_;
}

void AnnotationColorDialog::ShowColor()
{
    auto* well = GetRoot()->findAs<tk::UI_Swatch>("ColorWell");
    if (!well) return;
    const TileColor c = Color();
    well->color = tk::Color{c[0] / 65535.0, c[1] / 65535.0, c[2] / 65535.0, 1};
    well->invalidate();
}

PatternNameDialog::PatternNameDialog(const std::string& proposed)
    : LMUIBaseDialog(lmui::GetContext().plugin, kResourceId, "PatternNameDialog", "$$$/Palettor/Str/NewPat=New Pattern")
{
    SetCellString("patternName", proposed);
}

}  // namespace lm
