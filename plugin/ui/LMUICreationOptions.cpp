/*
 * Builds the creation options of the plug-in's panels through one helper that fixes the values
 * they share: hidden at start, resizable, and a dark icon named after the light one.
 */
#include "ui/LMUICreationOptions.h"

namespace lmui {

namespace {
PanelCreationOptions make(bool menuItem, std::string title, std::string id, float w, float h, std::string icon,
                          bool closable)
{
    PanelCreationOptions o;
    o.wantsWindowMenuItem = menuItem;
    o.startsShown = false;
    o.title = std::move(title);
    o.identifier = std::move(id);
    o.width = w;
    o.height = h;
    o.resizable = true;
    // Must run before the move below empties icon; for example, "SP_PL_Swatches_N" gives
    // "SP_PL_Swatches_N_D".
    o.darkIconName = icon + "_D";
    o.iconName = std::move(icon);
    o.closable = closable;
    return o;
}
}  // namespace

PanelCreationOptions SwatchesPanelOptions()
{
    return make(true, "$$$/Palettor/Str/16510=Swatches", "CorvaneSwatch_", 230, 111, "SP_PL_Swatches_N", false);
}

PanelCreationOptions PatternOptionsPanelOptions()
{
    return make(false, "$$$/Palettor/PatternOptions/DlgName=Pattern Options", "PatternOptionsPanel", 310, 470,
                "SP_PL_Pattern_N", false);
}

// The library name serves as the title; library panels and the themes panel are closable, while
// the two fixed panels are not.
PanelCreationOptions SwatchLibraryPanelOptions(std::string identifier, std::string libraryName)
{
    return make(true, std::move(libraryName), std::move(identifier), 230, 111, "SP_PL_SwatchLibrary_N", true);
}

PanelCreationOptions ColorThemesPanelOptions(std::string identifier)
{
    return make(true, "Color Themes", std::move(identifier), 230, 111, "SP_PL_TintaraIcon_N", true);
}

}  // namespace lmui
