// Mirrors the Color Themes state machine into the panel's widgets: the sheet's
// cells choose the view and the error boxes, the tree lists the themes.
#pragma once

#include "themes/model/ThemesPanelModel.h"
#include "toolkit/Node.h"
#include "toolkit/resources/Sheet.h"

namespace lm::themes {

inline constexpr char kNoResultsRow[] = "$$$/Palettor/TintaraPanel/NoResultsFound/Str=  No Results Found";
inline constexpr char kPartlyLoadedTip[] = "$$$/Palettor/TintaraPanel/TintaraThemesPartiallyLoadedError/"
                                           "TooltipStr=Only some color themes were loaded. Try refreshing.";
inline constexpr char kNotLoadedTip[] =
    "$$$/Palettor/TintaraPanel/TintaraThemesNotLoadedError/TooltipStr=Failed to load Color Theme. Try refreshing.";

// Writes the model's state into the sheet's input cells and updates it once.
void MirrorIntoSheet(const ThemesPanelModel& model, tk::Sheet& sheet);
// Fills the panel's theme tree (a group row per theme, a child row per colour, or the
// "No Results Found" row) and the warning icon's tooltip.
void MirrorIntoWidgets(const ThemesPanelModel& model, tk::UI_Node& root);

}  // namespace lm::themes
