// Menu commands and menu updates for the items the plug-in registered.
#include "base/HostSuites.h"
#include "editor/Commands.h"
#include "lmsdk/LMErrors.h"
#include "panel/SwatchesMainPanel.h"
#include "shell/DialogMessages.h"
#include "shell/PalettorPlugin.h"
#include "shell/SuiteSets.h"
#include "shell/Trace.h"
#include "swatches/suites/StyleCalls.h"
#include "themes/panel/TintaraColorThemePanel.h"

using namespace lm;

namespace {
constexpr char kPatternFeature[] = "Pattern Editing Mode";
constexpr char kPatternMenu[] = "Object Pattern Menu";
}  // namespace

void PalettorPlugin::LogUsage(const char* context, const char* action)
{
    // The plug-in keeps no log of its own; without the host's service nothing is recorded.
    if (sUsageLog) sUsageLog->Event(kPatternFeature, context, action);
}

LMErr PalettorPlugin::MenuCommand(LMMenuItemHandle item)
{
    if (!item) return kLMNoErr;
    const bool optionsShown = fPatternEditor->OptionsShown();
    if (item == fColorThemesItem) {
        if (NativeColorThemesEnabled()) {
            if (fColorThemes) fColorThemes->ToggleShown();
        } else {
            // Stand-in until the extension service opens the web Color Themes panel.
            Trace::add("ColorThemesExtension.Toggle");
        }
    } else if (item == fNewSwatchShortcut) {
        if (fSwatchesPanel) {
            // New Swatch with its dialog: from the panel's view when it has one, else over the
            // whole document.
            if (auto* docked = fSwatchesPanel->Docked()) docked->NewSwatch(true, false, false);
            else swatches::NewSwatch(swatches::ViewState{}, true, false, false);
            fSwatchesPanel->Reload();
        }
    } else if (fSwatchesPanel && item == fSwatchesPanel->menuItem()) {
        if (fSwatchesPanel->IsShown()) fSwatchesPanel->Hide();
        else fSwatchesPanel->Show();
    } else if (item == fMakePatternItem) {
        if (InPatternEditingMode()) {
            LogUsage(kPatternMenu, "Save a Copy Selected");
        } else {
            LogUsage(kPatternMenu, "Make Pattern Selected");
            LogUsage("Enter", "Make in Object Pattern Menu");
        }
        fPatternEditor->Tell("Make");
        fPatternEditor->MakePattern();
        fEditedPattern = fPatternEditor->EditedPattern();
    } else if (item == fEditPatternItem) {
        if (InPatternEditingMode()) {
            LogUsage(kPatternMenu,
                     optionsShown ? "Pattern Options Panel Deselected" : "Pattern Options Panel Selected");
        } else {
            LogUsage(kPatternMenu, "Edit Pattern Selected");
            LogUsage("Enter", "Edit Pattern in Object Pattern Menu");
        }
        fPatternEditor->Tell("Edit");
        if (InPatternEditingMode()) {
            fPatternEditor->ShowOptions(!optionsShown);
        } else if (LMPatternHandle pattern = SelectedPatternSwatch()) {
            fPatternEditor->EditPattern(pattern);
            fEditedPattern = fPatternEditor->EditedPattern();
        }
    } else if (item == fPatternOptionsItem) {
        LogUsage(kPatternMenu, optionsShown ? "Pattern Options Panel Deselected" : "Pattern Options Panel Selected");
        fPatternEditor->ShowOptions(!optionsShown);
    } else if (item == fTileColorItem) {
        LogUsage(kPatternMenu, "Tile Edge Color Selected");
        fPatternEditor->TileEdgeColor(SelectedPatternSwatch());
    } else {
        fCatalogue->ToggleLibraryOfItem(item);
    }
    return kLMNoErr;
}

LMErr PalettorPlugin::MenuUpdate(LMMenuItemHandle item)
{
    RequiredSuitesUse use(fSuiteUseCount);
    if (use.result()) return use.result();
    if (item && item == fColorThemesItem) {
        bool shown = NativeColorThemesEnabled() && fColorThemes != nullptr;
        sMenu->Check(item, shown);
    } else if (item && fSwatchesPanel && item == fSwatchesPanel->menuItem()) {
        fSwatchesPanel->UpdateMenuItem(item);
        SetUpLibraryMenus();
    } else if (item && item == fMakePatternItem) {
        LMErr e = sMenu->SetItemText(item, InPatternEditingMode() ? "$$$/Palettor/Str/SaveCopy=&Save a Copy"
                                                                  : "$$$/Palettor/Str/Make=&Make");
        const bool canMake =
            InPatternEditingMode() || !Art.TryGetSelectedArt().value_or(std::vector<LMArtHandle>{}).empty();
        if (!e && canMake) sMenu->Enable(item);
        else sMenu->Disable(item);
    } else if (item && (item == fEditPatternItem || item == fPatternOptionsItem)) {
        const bool optionsShown = fPatternEditor->OptionsShown();
        const bool editing = InPatternEditingMode();
        LMErr e = sMenu->SetItemText(fEditPatternItem, editing ? "$$$/Palettor/Str/ShowOptions=Show &Options"
                                                               : "$$$/Palettor/Str/EditPattern=Edit &Pattern");
        if (!e) sMenu->Check(fEditPatternItem, editing && optionsShown);
        if (!e && fPatternOptionsItem) e = sMenu->Check(fPatternOptionsItem, optionsShown);
        const bool canEdit = editing || SelectedPatternSwatch() != nullptr;
        if (!e && canEdit) sMenu->Enable(fEditPatternItem);
        else sMenu->Disable(fEditPatternItem);
    }
    if (item && fCatalogue->IsRefreshItem(item) && fCatalogue->changeCount() != fLibraryCountAtRebuild) {
        fCatalogue->BuildMenus(fSwatchLibrariesItem);
        fLibraryCountAtRebuild = fCatalogue->changeCount();
    }
    return use.release();
}
