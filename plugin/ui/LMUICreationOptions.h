// Creation options of dockable panels, and the values of the plug-in's panels.
#pragma once

#include <cstdint>
#include <string>

struct BasePanelCreationOptions {
    bool wantsWindowMenuItem = true;  // the host lists the panel in its Window menu
    bool startsShown = false;
    std::string title;  // localisable
    std::string identifier;
    float width = 230;
    float height = 111;
    bool resizable = true;
    std::string iconName;
    std::string darkIconName;
    bool closable = false;  // the owner may close and release it while the host runs
};

struct PanelCreationOptions : BasePanelCreationOptions {
    uint32_t creationFlags = 0;  // the panel's own flags word
};

namespace lmui {

inline constexpr int kSwatchesPanelResource = 16510;
inline constexpr int kPatternOptionsResource = 16302;
inline constexpr int kSwatchLibraryPanelResource = 16511;
inline constexpr int kColorThemesPanelResource = 16512;

PanelCreationOptions SwatchesPanelOptions();
PanelCreationOptions PatternOptionsPanelOptions();
PanelCreationOptions SwatchLibraryPanelOptions(std::string identifier, std::string libraryName);
PanelCreationOptions ColorThemesPanelOptions(std::string identifier);

}  // namespace lmui
