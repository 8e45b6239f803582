/*
 * Builds the Color Themes window on LMUIBasePanel, connects its buttons, search field, tree and
 * flyout menu to the shared model, and redraws through Refresh after every change. Refresh also
 * rebuilds rows_, which maps each tree row back to a visible theme and colour. Clicked and the
 * flyout menu read that map, so it must be rebuilt whenever the tree is. The constructor wires the
 * controls before its first Refresh, so the initial state appears once the controls exist.
 */
#include "themes/panel/TintaraPanelWindow.h"

#include "themes/panel/ThemesPanelView.h"
#include "toolkit/Controls.h"
#include "toolkit/Menu.h"
#include "toolkit/SelectionView.h"
#include "ui/LMUICreationOptions.h"

namespace lm::themes {

namespace {

// Command ids of the flyout items, looked up with findItem in the menu loaded from the panel's
// resource.
constexpr int kAddToSwatchesItem = 1;
constexpr int kShowFindFieldItem = 2;
constexpr int kLastUpdateItem = 3;

PanelCreationOptions Options()
{
    auto o = lmui::ColorThemesPanelOptions(kColorThemesPanelId);
    o.title = kColorThemesTitle;
    return o;
}

}  // namespace

TintaraPanelWindow::TintaraPanelWindow(LMPluginRef plugin, ThemesPanelModel& model, bool stagingSite)
    : LMUIBasePanel(plugin, lmui::kColorThemesPanelResource, Options()), model_(model), staging_(stagingSite)
{
    Wire();
    Refresh();
}

void TintaraPanelWindow::Wire()
{
    // Binds a button by id only when the layout has it; a press runs the action, then Refresh
    // shows its result.
    auto press = [this](const char* id, auto action) {
        if (auto* b = GetRoot()->findAs<tk::UI_Button>(id))
            b->onPress([this, action](tk::UI_Button&, int) {
                action();
                Refresh();
            });
    };
    press("SyncNow", [this] { model_.RequestDownload(); });
    press("Refresh", [this] { model_.RequestDownload(); });
    press("ErrorOkButton", [this] { model_.ErrorOk(); });
    press("LaunchTintaraWebsite", [this] { model_.LaunchWebsite(staging_); });
    if (auto* find = GetRoot()->findAs<tk::UI_FindEditField>("TintaraSearchField"))
        find->onSearch([this](const std::string& text) {
            model_.SetSearch(text);
            Refresh();
        });
    if (auto* tree = GetRoot()->findAs<tk::UI_MultiColumnTree>("MultiColumnTree"))
        tree->onSelectionChanged([this](tk::UI_SelectionView& v) {
            auto selection = v.selection();
            // Selection changes fired while Refresh rebuilds and reselects the tree are ignored,
            // so redrawing never reapplies a colour; only a single selected row counts as a click.
            if (!refreshing_ && selection.size() == 1) Clicked(selection.front());
        });
}

void TintaraPanelWindow::Clicked(int row)
{
    // A click on a colour applies it; a theme's own row only selects the theme.
    if (row < 0 || size_t(row) >= rows_.size()) return;
    // The first value is the position among the visible themes, and it is passed to the model as
    // is.
    auto [theme, color] = rows_[size_t(row)];
    if (color >= 0) model_.ApplyColor(size_t(theme), size_t(color));
}

void TintaraPanelWindow::Refresh()
{
    // refreshing_ stays set for the whole redraw, so selection callbacks raised by clearing and
    // reselecting the tree are not treated as clicks.
    refreshing_ = true;
    std::vector<int> selected;
    auto* tree = GetRoot()->findAs<tk::UI_MultiColumnTree>("MultiColumnTree");
    // The selection is saved before the tree is rebuilt and restored by row number afterwards, so
    // it points at the same items only while the rows keep their places.
    if (tree) selected = tree->selection();
    if (HasSheet()) MirrorIntoSheet(model_, RequireSheet());
    MirrorIntoWidgets(model_, *GetRoot());
    rows_.clear();
    // Each theme adds one row of its own (colour -1) and then one row per colour, in the order
    // MirrorIntoWidgets adds them; two themes of three colours each give rows 0 to 7, with the
    // theme rows at 0 and 4.
    for (size_t t = 0, n = model_.VisibleThemes().size(); t < n; ++t) {
        rows_.emplace_back(int(t), -1);
        const auto& g = model_.swatchList().Group(model_.themes()[model_.VisibleThemes()[t]].group);
        for (size_t c = 0; c < g.colors.size(); ++c) rows_.emplace_back(int(t), int(c));
    }
    if (tree)
        for (int s : selected)
            if (size_t(s) < rows_.size()) tree->select(s, true);
    GetRoot()->relayout();
    refreshing_ = false;
}

void TintaraPanelWindow::UpdateFlyoutMenu(tk::Menu& menu)
{
    auto* tree = GetRoot()->findAs<tk::UI_MultiColumnTree>("MultiColumnTree");
    // Adding to swatches needs exactly one selected row that lies within rows_.
    bool selected = tree && tree->selection().size() == 1 && size_t(tree->selection().front()) < rows_.size();
    if (auto* item = menu.findItem(kAddToSwatchesItem)) item->enabled = selected;
    if (auto* item = menu.findItem(kShowFindFieldItem)) item->checked = model_.showSearchBar();
    if (auto* item = menu.findItem(kLastUpdateItem)) {
        auto time = model_.LastUpdateTime();
        // The menu text is the display form of the prefix, a space and the time, or the no-update
        // text when there is no time.
        item->text = time ? tk::displayText(kLastUpdateText) + " " + *time : std::string(kLastUpdateNoneText);
    }
}

void TintaraPanelWindow::HandleFlyoutItem(int id)
{
    if (id == kShowFindFieldItem) model_.ToggleFindField();
    if (id == kAddToSwatchesItem) {
        auto* tree = GetRoot()->findAs<tk::UI_MultiColumnTree>("MultiColumnTree");
        if (tree && tree->selection().size() == 1 && size_t(tree->selection().front()) < rows_.size()) {
            auto [theme, color] = rows_[size_t(tree->selection().front())];
            if (color < 0) model_.AddThemeToSwatches(size_t(theme));
            else model_.AddColorToSwatches(size_t(theme), size_t(color));
        }
    }
    // Refresh runs after every item, handled or not, so a toggled find field shows at once.
    Refresh();
}

}  // namespace lm::themes
