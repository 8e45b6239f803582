/*
 * Carries out the Swatches flyout's commands on a view, and notes on a RecordedCommand what the
 * action recorder needs to replay each one. It also opens Swatch Options for the view's selection.
 * Library and save items are handed to the optional panel services. Any id it does not know falls
 * to the view's shared handler.
 */
#include "panel/FlyoutCommands.h"

#include "dialogs/ColorGroupOptionsDlg.h"
#include "dialogs/SpotColorOptionsDialog.h"
#include "dialogs/SwatchOptionsDialog.h"
#include "editor/Commands.h"
#include "editor/Rename.h"
#include "editor/Settings.h"
#include "swatches/ActionCodes.h"
#include "swatches/suites/UserCalls.h"
#include "ui/LMUIBaseDialog.h"

namespace panel {
namespace {

// Alerts only when the user-interaction suite is present; otherwise the error is dropped.
void Error(const char* text)
{
    if (lm::User.Available()) lm::User.ErrorAlert(text);
}

// By default it adds the colours of the selected art when art is selected, else every used colour.
// Options from a replayed step replace both defaults.
bool AddUsedColors(SwatchesDialog& view, const swatches::AddUsedOptions* replayed, RecordedCommand& step)
{
    bool art = ArtSelected();
    swatches::AddUsedOptions o;
    o.selectedOnly = art;
    o.allUsed = !art;
    if (replayed) o = *replayed;
    step.allUsed = o.allUsed;
    return view.TakeOutcome(swatches::AddUsedColors(view.CurrentViewState(), o));
}

bool SpotColorOptions(RecordedCommand& step)
{
    std::string error;
    auto dlg = lmui::TryCreateDialog<SpotColorOptionsDialog>(error);
    if (!dlg) {
        Error(error.c_str());
        return false;
    }
    // The mode is written only when the dialog reports a change. The step records the choice
    // either way, and the result is whatever Run returned.
    bool ok = dlg->Run();
    if (dlg->Changed()) swatches::SetSpotColorMode(dlg->Choice());
    step.lab = dlg->Choice() == 1;
    return ok;
}

}  // namespace

std::optional<bool> RunFlyoutItem(SwatchesDialog& view, int id, bool showDialog,
                                  const swatches::AddUsedOptions* addUsed, RecordedCommand& step)
{
    // The view state is read anew for each command, at the moment it runs.
    const auto state = [&] { return view.CurrentViewState(); };
    bool ok = true;
    switch (id) {
    case kNewSwatchItem:
        // NewSwatch reports success as 0.
        ok = view.NewSwatch(showDialog, false, false) == 0;
        step.dialogState = swatches::kDialogOptional;
        break;
    case kNewColorGroupItem: ok = view.TakeOutcome(swatches::NewColorGroup(state(), showDialog)); break;
    case kDuplicateItem: ok = view.TakeOutcome(swatches::Duplicate(state())); break;
    case kMergeItem: ok = view.TakeOutcome(swatches::Merge(state())); break;
    case kDeleteItem:
        ok = view.TakeOutcome(swatches::Delete(state(), showDialog, false));
        step.dialogState = swatches::kDialogOnReplay;
        break;
    case kUngroupItem: ok = view.TakeOutcome(swatches::Ungroup(state())); break;
    case kAddUsedColorsItem: ok = AddUsedColors(view, addUsed, step); break;
    // Swatch Options and the save and library items leave `ok` true whatever happens, including
    // when the service is absent.
    case kSwatchOptionsItem: view.SwatchOptions(); break;
    case kSpotColorsItem: ok = SpotColorOptions(step); break;
    case kSaveExchangeItem:
    case kSaveDocumentItem:
    case kSaveAsDocumentCommand:
        // Only kSaveExchangeItem saves in the exchange form. Both other ids save as a document.
        if (GetServices().saveLibrary) GetServices().saveLibrary(id == kSaveExchangeItem);
        break;
    case kOtherLibraryItem:
    case kOtherLibraryCommand:
        if (GetServices().openOtherLibrary) GetServices().openOtherLibrary();
        break;
    default:
        // Ids from kFirstLibraryCommand up name catalogue libraries. Lower unknown ids go to the
        // view's shared items, and are reported as not the panel's only when that also declines
        // them.
        if (id >= kFirstLibraryCommand) {
            if (GetServices().openLibrary) GetServices().openLibrary(id);
        } else if (!view.HandleSharedItem(id)) {
            return std::nullopt;
        }
    }
    return ok;
}

void OpenSelectionOptions(const SwatchList& list, const std::function<void()>& reload,
                          const std::function<void(LMPatternHandle)>& editPattern)
{
    const auto selected = list.SelectedRows();
    if (selected.empty()) return;
    const Row& first = list.Rows()[size_t(selected.front())];
    // A lone selected group header opens the group dialog. Committing the unchanged name succeeds
    // without a rename, and the list reloads only after OK.
    if (selected.size() == 1 && first.isHeader()) {
        std::string error;
        auto dlg = lmui::TryCreateDialog<ColorGroupOptionsDlg>(
            error, ColorGroupOptionsDlg::Mode::ExistingGroup, first.name,
            ColorGroupOptionsDlg::CreateFrom::SelectedSwatches, ArtSelected());
        if (!dlg) return Error(error.c_str());
        dlg->SetCommit([group = first.entry.group, old = first.name](const std::string& name) {
            return name == old || swatches::SetColorGroupName(group, name) == kLMNoErr;
        });
        if (dlg->RunModal() == LMUIBaseDialog::Result::OK) reload();
        return;
    }
    // A lone pattern swatch is edited rather than given options.
    if (selected.size() == 1 && first.kind == swatches::SwatchKind::Pattern)
        return editPattern(first.color.c.p.pattern);
    // Group headers are skipped, so a selection of only headers opens nothing.
    std::vector<LMSwatchHandle> swatchList;
    for (int r : selected)
        if (!list.Rows()[size_t(r)].isHeader()) swatchList.push_back(list.Rows()[size_t(r)].entry.swatch);
    if (swatchList.empty()) return;
    std::string error;
    auto dlg = lmui::TryCreateDialog<SwatchOptionsDialog>(error, swatchList);
    if (!dlg) return Error(error.c_str());
    dlg->RunModal();
}

}  // namespace panel
