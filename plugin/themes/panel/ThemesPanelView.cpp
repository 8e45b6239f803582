/*
 * Turns the read-only ThemesPanelModel into what the panel shows, in two passes that the window
 * runs one after the other. MirrorIntoSheet pushes the model's flags and texts into sheet cells
 * and updates the sheet once. MirrorIntoWidgets rebuilds the theme tree from scratch and sets the
 * texts, progress value and tooltip that the layout cannot bind. Neither pass writes back into the
 * model.
 */
#include "themes/panel/ThemesPanelView.h"

#include "toolkit/Controls.h"
#include "toolkit/SelectionView.h"

namespace lm::themes {

namespace {

// Four-colour values become an RGB preview, each channel being (1 - ink) times (1 - black); for
// example cyan 0.2 with black 0.5 gives red 0.8 * 0.5 = 0.4. Every other kind is read from the rgb
// member.
tk::Color ShownColor(const LMColor& c)
{
    if (c.kind == kLMFourColor) {
        // A plain preview; the host converts for real when the colour is used.
        const auto& f = c.c.f;
        return tk::Color{(1 - f.cyan) * (1 - f.black), (1 - f.magenta) * (1 - f.black), (1 - f.yellow) * (1 - f.black)};
    }
    return tk::Color{c.c.rgb.red, c.c.rgb.green, c.c.rgb.blue};
}

}  // namespace

void MirrorIntoSheet(const ThemesPanelModel& model, tk::Sheet& sheet)
{
    // The view is cast through int to double, so the cell holds the enum's number as a plain
    // numeric value.
    sheet.set("showColorThemesList", tk::Value(double(int(model.view()))));
    sheet.set("TintaraError", tk::Value(double(model.tintaraError())));
    sheet.set("showSearchBar", tk::Value(model.showSearchBar()));
    sheet.set("EmailIdValue", tk::Value(model.email()));
    sheet.set("progressText", tk::Value(model.progressText()));
    sheet.set("actionsEnabled", tk::Value(model.actionsEnabled()));
    sheet.set("listEnabled", tk::Value(model.listEnabled()));
    sheet.set("searchText", tk::Value(model.search()));
    sheet.update();
}

void MirrorIntoWidgets(const ThemesPanelModel& model, tk::UI_Node& root)
{
    if (auto* tree = root.findAs<tk::UI_MultiColumnTree>("MultiColumnTree")) {
        // The tree is cleared and rebuilt on every call, so row indices from before the call no
        // longer point at the same items; TintaraPanelWindow::Refresh saves and restores the
        // selection itself.
        tree->removeAllItems();
        auto visible = model.VisibleThemes();
        for (auto i : visible) {
            // VisibleThemes yields indices into themes(), whose group field in turn indexes the
            // swatch list; the row's name and colours come from that group.
            const ThemeGroup& g = model.swatchList().Group(model.themes()[i].group);
            tk::ListItem row;
            row.text = g.name;
            row.isGroup = true;
            int group = tree->addGroup(row);
            for (const auto& c : g.colors) {
                tk::ListItem swatch;
                swatch.color = ShownColor(c);
                tree->addChildItem(group, swatch);
            }
        }
        // The placeholder row appears only when the list is enabled and nothing is visible; with
        // the list disabled the tree stays empty.
        if (visible.empty() && model.listEnabled()) {
            tk::ListItem none;
            none.text = kNoResultsRow;
            tree->addItem(none);
        }
    }
    // Texts follow the model; the layout cannot bind a text to a cell.
    for (const char* id : {"EmailId", "AccountEmptyEmail"})
        if (auto* n = root.find(id)) n->setText(model.email());
    if (auto* n = root.find("ProgressText")) n->setText(model.progressText());
    if (auto* p = root.findAs<tk::UI_ProgressBar>("ProgressRotatingAnimation"))
        p->setValue(double(model.progressStep() + 1) / kProgressSteps);
    // Error value 2 picks the partly-loaded tooltip; any other value gets the not-loaded one.
    if (auto* warning = root.find("WarningIcon"))
        warning->setToolTip(model.tintaraError() == 2 ? kPartlyLoadedTip : kNotLoadedTip);
}

}  // namespace lm::themes
