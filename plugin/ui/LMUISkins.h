// The plug-in's named skins: swatch tiles and the Color Themes progress indicator. They
// exist while the plug-in is loaded and running: registered when the application starts
// and at Reload, unregistered at Unload and shut-down.
#pragma once

namespace lmui {

inline constexpr char kSwatchSkin[] = "Palettor/V5LMSwatchSkin";
inline constexpr char kProgressBarSkin[] = "Palettor/V5TintaraProgressBarSkin";

// Each registers or unregisters both; repeating one is harmless, and registering again
// under the other theme gives the skins that theme's tones.
void RegisterSkins(bool dark);
void UnregisterSkins();

}  // namespace lmui
