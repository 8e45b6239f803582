// The Color Themes panel's window: the layout, sheet and flyout of its resources,
// with each control wired to the state machine and the state mirrored back.
#pragma once

#include "themes/model/ThemesPanelModel.h"
#include "ui/LMUIBaseDockableDialog.h"

#include <utility>
#include <vector>

namespace lm::themes {

inline constexpr char kColorThemesPanelId[] = "Corvane Lumarch Tintara Panel";
inline constexpr char kColorThemesTitle[] = "$$$/Palettor/TintaraPanel/TintaraPanelName/Str=Color Themes";

class TintaraPanelWindow : public LMUIBasePanel {
public:
    // Throws lmui::Error when the window cannot be made.
    TintaraPanelWindow(LMPluginRef plugin, ThemesPanelModel& model, bool stagingSite);
    // Shows the model's state; called after everything that may change it.
    void Refresh();

protected:
    void UpdateFlyoutMenu(tk::Menu& menu) override;
    void HandleFlyoutItem(int id) override;

private:
    void Wire();
    void Clicked(int row);
    // For each tree row: the visible theme and the colour (-1 for the theme's own row).
    std::vector<std::pair<int, int>> rows_;
    ThemesPanelModel& model_;
    bool staging_;
    bool refreshing_ = false;
};

}  // namespace lm::themes
