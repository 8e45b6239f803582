/*
 * Records this panel's menu commands and swatch clicks as steps of the host action kActionEvent,
 * and replays those steps. Recording builds a parameter block in a fixed order: the action code
 * under kMenuKey with its localized title, then optional flags, then the event with a dialog
 * state, and finally disposes the block. Replay reads kMenuKey, runs the menu command or the Spot
 * Color mode change through an ActionTarget, applies any swatch named in the step, and records the
 * step again while the host is recording.
 */
#include "editor/SwatchActions.h"

#include "base/HostSuites.h"
#include "base/Localize.h"
#include "editor/Frame.h"
#include "editor/host/DocumentChanges.h"
#include "lmsdk/LMErrors.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/UserCalls.h"

namespace swatches {

namespace {

// A failed record-mode query counts the same as recording being off, so nothing is recorded on an
// error.
bool Recording()
{
    LMBool on = 0;
    return lm::sActionManager && lm::sActionManager->InRecordMode(&on) == kLMNoErr && on;
}

// A boolean parameter, or the fallback when it is absent or unreadable.
bool Flag(LMActionParamValueRef params, uint32_t key, bool fallback)
{
    LMBool v = 0;
    // Both a missing key and a read error give the fallback. This is why replay treats kGlobalKey
    // as true but the other flags as false when the step lacks them.
    return lm::sActionManager->GetBoolean(params, key, &v) == kLMNoErr ? v != 0 : fallback;
}

// Mode 1 is taken as the Lab choice, matching useLab ? 1 : 0. The mode is written only when it
// differs from the recorded one, and nothing happens when the current mode cannot be read.
void ReplaySpotColors(bool useLab)
{
    const auto mode = lm::Document.TryGetSpotColorMode();
    if (mode && (*mode == 1) != useLab) lm::DocumentChanges.TrySetSpotColorMode(useLab ? 1 : 0);
}

}  // namespace

// The group test comes before the count test. For example, Delete with a colour group plus 3
// swatches selected records under "Delete Color Group".
const char* RecordedTitle(int actionCode, const RecordFacts& f)
{
    const int menuItem = MenuItemOf(actionCode);
    if (menuItem == kDeleteItem && f.groupSelected) return "$$$/Palettor/Actions/DelCG=Delete Color Group";
    if (menuItem == kDeleteItem && f.selectedCount > 1) return "$$$/Palettor/Actions/DelSw=Delete Swatches";
    if (menuItem == kDuplicateItem && f.groupSelected) return "$$$/Palettor/Actions/DupCG=Duplicate Color Group";
    if (menuItem == kDuplicateItem && f.selectedCount > 1) return "$$$/Palettor/Actions/DupSw=Duplicate Swatches";
    if (menuItem == kAddUsedColorsItem && f.artSelected) return "$$$/Palettor/Actions/AddSel=Add Selected Colors";
    return ActionTitle(actionCode);
}

void RecordCommand(int actionCode, const char* title, int32_t dialogState, std::optional<bool> allUsed,
                   std::optional<bool> useLab)
{
    // RecordedTitle returns null for an unknown code. In that case nothing is recorded, just as
    // when there is no code or the host is not recording.
    if (!actionCode || !title || !Recording()) return;
    auto* am = lm::sActionManager;
    LMActionParamValueRef block = nullptr;
    if (am->NewParameterBlock(&block) != kLMNoErr || !block) return;
    // Each put runs only if the one before it succeeded, and the event is recorded only when all
    // of them did. Once the block exists it is disposed on every path.
    LMErr e = am->PutEnumerated(block, kMenuKey, lm::Localize(title).c_str(), actionCode);
    if (!e && allUsed) e = am->PutBoolean(block, kAllUsedKey, *allUsed);
    if (!e && useLab) e = am->PutBoolean(block, kLabKey, *useLab);
    if (!e) am->RecordEventWithDialog(kActionEvent, dialogState, block);
    am->DisposeParameterBlock(block);
}

void RecordMenuCommand(int menuItem, const RecordFacts& facts)
{
    std::optional<bool> allUsed, useLab;
    // allUsed is recorded as the inverse of artSelected. A step recorded with art selected stores
    // false, and replay then limits Add Used Colors to the selection.
    if (menuItem == kAddUsedColorsItem) allUsed = !facts.artSelected;
    if (menuItem == kSpotColorsItem) useLab = facts.useLab;
    // New Swatch records an optional dialog, Delete records a dialog on replay, and every other
    // command records none.
    int32_t dialog = menuItem == kNewSwatchItem ? kDialogOptional
                     : menuItem == kDeleteItem  ? kDialogOnReplay
                                                : kNoDialog;
    RecordCommand(ActionCodeOf(menuItem), RecordedTitle(ActionCodeOf(menuItem), facts), dialog, allUsed, useLab);
}

void RecordSwatchApplied(const std::string& name)
{
    if (!Recording()) return;
    auto* am = lm::sActionManager;
    LMActionParamValueRef block = nullptr;
    if (am->NewParameterBlock(&block) != kLMNoErr || !block) return;
    if (am->PutString(block, kSwatchKey, name.c_str()) == kLMNoErr) am->RecordEvent(kActionEvent, block);
    am->DisposeParameterBlock(block);
}

LMErr ReplayAction(LMActionParamValueRef params, bool showDialog, ActionTarget& target)
{
    auto* am = lm::sActionManager;
    if (!am) return kLMCantHappenErr;
    int32_t code = 0;
    LMErr read = am->GetEnumerated(params, kMenuKey, &code);
    // A step that stores its menu key as an integer rather than an enumeration is read by this
    // second call.
    if (read == kLMNotFoundErr) read = am->GetInteger(params, kMenuKey, &code);
    bool hasMenu = read == kLMNoErr;
    // A missing menu key is not an error, because a step from RecordSwatchApplied holds only a
    // swatch name. Any other read error is returned before anything runs.
    if (read == kLMNotFoundErr) read = kLMNoErr;
    if (read) return read;
    int menuItem = hasMenu ? MenuItemOf(code) : 0;
    if (menuItem == kSpotColorsItem) {
        ReplaySpotColors(Flag(params, kLabKey, false));
    } else if (menuItem) {
        AddUsedOptions addUsed;
        addUsed.showDialog = showDialog;
        addUsed.global = Flag(params, kGlobalKey, true);
        addUsed.tints = Flag(params, kTintKey, false);
        addUsed.allUsed = Flag(params, kAllUsedKey, false);
        // selectedOnly is always the opposite of allUsed. With kAllUsedKey absent, the step
        // replays on the selected art only.
        addUsed.selectedOnly = !addUsed.allUsed;
        target.RunMenuItem(menuItem, showDialog, addUsed);
    }

    const char* name = nullptr;
    // The swatch-name part is read independently of the menu part, so a single step can run a
    // command and also apply a swatch.
    LMErr named = am->GetString(params, kSwatchKey, &name);
    if (named == kLMNoErr && name) {
        std::string wanted = name;
        // The panel's own list is searched first, then the library panels. Only when both fail
        // does the user see a warning, and the replay still returns kLMNoErr.
        if (LMSwatchHandle swatch = target.FindSwatch(wanted)) ApplySwatch(swatch, target.ApplySide());
        else if (!target.ApplyFromLibraries(wanted)) lm::User.WarningAlert(kCannotFindSwatch);
    } else if (named != kLMNotFoundErr) {
        return named;
    }

    if (Recording()) {
        // Unlike RecordMenuCommand, Delete re-records a dialog on replay only if this replay
        // showed the dialog; otherwise it records an optional dialog.
        int32_t dialog = menuItem == kNewSwatchItem ? kDialogOptional
                         : menuItem == kDeleteItem  ? (showDialog ? kDialogOnReplay : kDialogOptional)
                                                    : kNoDialog;
        // The parameter block read here is recorded again unchanged.
        am->RecordEventWithDialog(kActionEvent, dialog, params);
    }
    return kLMNoErr;
}

}  // namespace swatches
