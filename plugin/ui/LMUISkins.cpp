#include "ui/LMUISkins.h"

#include "toolkit/Skin.h"

namespace lmui {

void RegisterSkins()
{
    // Swatch tiles: square, with a darker outline than the toolkit's plain look.
    tk::Skin swatch;
    swatch.stroke = {0.35, 0.35, 0.35, 1};
    swatch.accent = {0.1, 0.4, 0.95, 1};
    swatch.radius = 0;
    tk::RegisterSkin(kSwatchSkin, swatch);
    tk::Skin progress;
    progress.fill = {0.85, 0.85, 0.85, 1};
    progress.accent = {0.15, 0.55, 0.95, 1};
    progress.radius = 3;
    tk::RegisterSkin(kProgressBarSkin, progress);
}

void UnregisterSkins()
{
    tk::UnregisterSkin(kSwatchSkin);
    tk::UnregisterSkin(kProgressBarSkin);
}

}  // namespace lmui
