// Menu commands and menu updates for the items the plug-in registered.
#include "base/HostSuites.h"
#include "editor/Commands.h"
#include "lmsdk/LMErrors.h"
#include "panel/SwatchesMainPanel.h"
#include "shell/ColorThemesExtension.h"
#include "shell/DialogMessages.h"
#include "shell/PalettorPlugin.h"
#include "shell/SuiteSets.h"
#include "swatches/suites/StyleCalls.h"
#include "themes/panel/TintaraColorThemePanel.h"
#include "ui/LMUIContext.h"

using namespace lm;

namespace {
// kPatternFeature is the feature name every usage event from LogUsage carries. kPatternMenu is the
// context used for the pattern menu's own items.
constexpr char kPatternFeature[] = "Pattern Editing Mode";
constexpr char kPatternMenu[] = "Object Pattern Menu";
}  // namespace

void PalettorPlugin::LogUsage(const char* context, const char* action)
{
    // The plug-in keeps no log of its own; without the host's service nothing is recorded.
    if (sUsageLog) sUsageLog->Event(kPatternFeature, context, action);
}

// Compares the clicked handle with each stored item in turn, and any handle that matches none goes
// to the catalogue as a library item. It returns kLMNoErr in every case except the color themes
// extension toggle, whose result is passed back.
LMErr PalettorPlugin::MenuCommand(LMMenuItemHandle item)
{
    if (!item) return kLMNoErr;
    // This is read before any branch acts, so the logged wording and the toggle both reflect the
    // state at the click. For example, when the panel is shown, "Deselected" is logged and
    // ShowOptions(false) hides it.
    const bool optionsShown = fPatternEditor.OptionsShown();
    if (item == fColorThemesItem) {
        // Without native color themes, the extension's own toggle runs and its error code is
        // returned as is.
        if (!NativeColorThemesEnabled()) return colorthemes::ToggleExtension();
        if (fRunning && fRunning->colorThemes) fRunning->colorThemes->ToggleShown();
    } else if (item == fNewSwatchShortcut) {
        // New Swatch with its dialog: from the panel's view when it has one, else over the
        // whole document.
        if (auto* panel = SwatchesPanel()) {
            panel->NewSwatch(true, false, false);
            // The panel is reloaded after NewSwatch so its rows show the result.
            panel->Reload();
        } else {
            swatches::NewSwatch(swatches::ViewState{}, true, false, false);
        }
    } else if (item == fSwatchesItem) {
        if (auto* panel = SwatchesPanel()) {
            if (panel->IsShown()) panel->Hide();
            else panel->Show();
        }
    } else if (item == fMakePatternItem) {
        // In pattern editing mode this item acts as Save a Copy. Only the logged events differ,
        // since both paths call MakePattern, and outside the mode an extra "Enter" event is
        // logged.
        if (InPatternEditingMode()) {
            LogUsage(kPatternMenu, "Save a Copy Selected");
        } else {
            LogUsage(kPatternMenu, "Make Pattern Selected");
            LogUsage("Enter", "Make in Object Pattern Menu");
        }
        fPatternEditor.MakePattern();
    } else if (item == fEditPatternItem) {
        if (InPatternEditingMode()) {
            LogUsage(kPatternMenu,
                     optionsShown ? "Pattern Options Panel Deselected" : "Pattern Options Panel Selected");
        } else {
            LogUsage(kPatternMenu, "Edit Pattern Selected");
            LogUsage("Enter", "Edit Pattern in Object Pattern Menu");
        }
        // Show Options shows; only Window > Pattern Options hides the panel.
        if (InPatternEditingMode()) fPatternEditor.ShowOptions(true);
        else if (LMPatternHandle pattern = SelectedPatternSwatch()) fPatternEditor.EditPattern(pattern);
    } else if (item == fPatternOptionsItem) {
        LogUsage(kPatternMenu, optionsShown ? "Pattern Options Panel Deselected" : "Pattern Options Panel Selected");
        // This toggles from the state read at the top: shown becomes hidden, and hidden becomes
        // shown.
        fPatternEditor.ShowOptions(!optionsShown);
    } else if (item == fTileColorItem) {
        LogUsage(kPatternMenu, "Tile Edge Color Selected");
        // SelectedPatternSwatch can be null here; the null is passed on to TileEdgeColor
        // unchanged.
        fPatternEditor.TileEdgeColor(SelectedPatternSwatch());
    } else {
        // Any unmatched handle, including one not registered by the plug-in, reaches the
        // catalogue.
        fCatalogue.ToggleLibraryOfItem(item);
    }
    return kLMNoErr;
}

LMErr PalettorPlugin::MenuUpdate(LMMenuItemHandle item)
{
    // The guard holds the required suites for this call. A nonzero result means they could not be
    // had and is returned at once, and release() at the end supplies the return value.
    RequiredSuitesUse use(fSuiteUseCount);
    if (use.result()) return use.result();
    if (item && item == fColorThemesItem) {
        // The window's own state: the panel may exist hidden, or be closed by the user.
        if (NativeColorThemesEnabled())
            sMenu->Check(item, fRunning && fRunning->colorThemes && fRunning->colorThemes->IsShown());
        else sMenu->Check(item, colorthemes::ExtensionVisible());
    } else if (item && item == fSwatchesItem) {
        bool shown = false;
        try {
            // An lmui::Error thrown by either call leaves shown false.
            shown = SwatchesPanel() && SwatchesPanel()->IsShown();
        } catch (const lmui::Error&) {
            // Without the window service the panel is not shown.
        }
        sMenu->Check(item, shown);
        // Each update of the Swatches item also runs SetUpLibraryMenus.
        SetUpLibraryMenus();
    } else if (item && item == fMakePatternItem) {
        LMErr e = sMenu->SetItemText(item, InPatternEditingMode() ? "$$$/Palettor/Str/SaveCopy=&Save a Copy"
                                                                  : "$$$/Palettor/Str/Make=&Make");
        // In the mode, Make is always possible. Outside it, there must be a non-empty art
        // selection, and a failed selection read counts as empty, so the item is disabled.
        const bool canMake =
            InPatternEditingMode() || !Art.TryGetSelectedArt().value_or(std::vector<LMArtHandle>{}).empty();
        if (!e && canMake) sMenu->Enable(item);
        else sMenu->Disable(item);
    } else if (item && (item == fEditPatternItem || item == fPatternOptionsItem)) {
        const bool optionsShown = fPatternEditor.OptionsShown();
        const bool editing = InPatternEditingMode();
        // Updating either item rewrites Edit Pattern's text, check and enable state, so Edit
        // Pattern stays consistent whichever item the host updates. An error from checking Pattern
        // Options also disables Edit Pattern.
        LMErr e = sMenu->SetItemText(fEditPatternItem, editing ? "$$$/Palettor/Str/ShowOptions=Show &Options"
                                                               : "$$$/Palettor/Str/EditPattern=Edit &Pattern");
        if (!e) sMenu->Check(fEditPatternItem, editing && optionsShown);
        if (!e && fPatternOptionsItem) e = sMenu->Check(fPatternOptionsItem, optionsShown);
        // For example, outside the mode with no single pattern swatch selected, canEdit is false
        // and Edit Pattern is disabled.
        const bool canEdit = editing || SelectedPatternSwatch() != nullptr;
        if (!e && canEdit) sMenu->Enable(fEditPatternItem);
        else sMenu->Disable(fEditPatternItem);
    }
    // The library menus are rebuilt only when a refresh item is updated and the catalogue's change
    // count has moved since the last rebuild. Storing the count afterwards stops a second rebuild
    // for the same change.
    if (item && fCatalogue.IsRefreshItem(item) && fCatalogue.changeCount() != fLibraryCountAtRebuild) {
        fCatalogue.BuildMenus(fLibrariesMenuGroup, fSwatchLibrariesItem);
        fLibraryCountAtRebuild = fCatalogue.changeCount();
    }
    return use.release();
}
