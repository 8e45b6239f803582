#include "ui/LMUISkins.h"

#include "toolkit/Skin.h"

namespace lmui {

void RegisterSkins(bool dark)
{
    // Swatch tiles: square, with a dark and a light outline so that any colour stands out;
    // the dark theme swaps the two, the outer one taking the light tone.
    const tk::Color darkTone{0.35, 0.35, 0.35, 1}, lightTone{0.92, 0.92, 0.92, 1};
    tk::Skin swatch;
    swatch.stroke = dark ? lightTone : darkTone;
    swatch.innerStroke = dark ? darkTone : lightTone;
    // The face of the panel a tile sits on, shown through the middle of a stroke's ring.
    swatch.fill = dark ? tk::Color{0.2, 0.2, 0.2, 1} : tk::Color{0.96, 0.96, 0.96, 1};
    swatch.accent = {0.1, 0.4, 0.95, 1};
    swatch.radius = 0;
    tk::RegisterSkin(kSwatchSkin, swatch);
    tk::Skin progress;
    progress.fill = dark ? tk::Color{0.3, 0.3, 0.3, 1} : tk::Color{0.85, 0.85, 0.85, 1};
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
