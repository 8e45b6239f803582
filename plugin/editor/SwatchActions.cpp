#include "editor/SwatchActions.h"

#include "base/HostSuites.h"
#include "editor/Frame.h"
#include "editor/host/DocumentChanges.h"
#include "lmsdk/LMErrors.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/UserCalls.h"

namespace swatches {

namespace {

struct ActionRow {
    int code;
    int menuItem;
    const char* title;
};

constexpr ActionRow kActions[] = {
    {1, kMenuNewSwatch, "$$$/Palettor/Str/17001=New Swatch"},
    {2, kMenuDuplicate, "$$$/Palettor/Str/17002=Duplicate Swatch"},
    {3, kMenuDelete, "$$$/Palettor/Str/17003=Delete Swatch"},
    {4, kMenuLargeList, "$$$/Palettor/Str/17004=Large List View"},
    {5, kMenuSmallList, "$$$/Palettor/Str/17005=Small List View"},
    {6, kMenuSmallThumbnails, "$$$/Palettor/Str/17006=Small Thumbnail View"},
    {7, kMenuLargeThumbnails, "$$$/Palettor/Str/17007=Large Thumbnail View"},
    {8, kMenuMediumThumbnails, "$$$/Palettor/Str/17008=Medium Thumbnail View"},
    {9, kMenuAddUsedColors, "$$$/Palettor/Str/17009=Add Used Colors"},
    {10, kMenuSpotColors, "$$$/Palettor/Str/17010=Spot Color Options"},
    {11, kMenuSelectAllUnused, "$$$/Palettor/Str/17011=Select All Unused"},
    {13, kMenuSortByKind, "$$$/Palettor/Str/17013=Sort By Kind"},
    {14, kMenuSortByName, "$$$/Palettor/Str/17014=Sort By Name"},
    {16, kMenuMerge, "$$$/Palettor/Str/17016=Merge Swatches"},
    {17, kMenuNewColorGroup, "$$$/Palettor/Str/17017=New Color Group"},
    {18, kMenuUngroup, "$$$/Palettor/Str/17018=Ungroup Colors"},
};

constexpr uint32_t kMenuKey = uint32_t(lmFourCC("menu"));
constexpr uint32_t kSwatchKey = uint32_t(lmFourCC("swch"));
constexpr uint32_t kGlobalKey = uint32_t(lmFourCC("glob"));
constexpr uint32_t kTintKey = uint32_t(lmFourCC("tint"));
constexpr uint32_t kLabKey = uint32_t(lmFourCC("labs"));
constexpr uint32_t kAllUsedKey = uint32_t(lmFourCC("allu"));

bool Recording()
{
    LMBool on = 0;
    return lm::sActionManager && lm::sActionManager->InRecordMode(&on) == kLMNoErr && on;
}

// A boolean parameter, or the fallback when it is absent or unreadable.
bool Flag(LMActionParamValueRef params, uint32_t key, bool fallback)
{
    LMBool v = 0;
    return lm::sActionManager->GetBoolean(params, key, &v) == kLMNoErr ? v != 0 : fallback;
}

void ReplaySpotColors(bool useLab)
{
    const auto mode = lm::Document.TryGetSpotColorMode();
    if (mode && (*mode == 1) != useLab) lm::DocumentChanges.TrySetSpotColorMode(useLab ? 1 : 0);
}

}  // namespace

int ActionCodeOf(int menuItem)
{
    for (auto& a : kActions)
        if (a.menuItem == menuItem) return a.code;
    return 0;
}

int MenuItemOf(int actionCode)
{
    for (auto& a : kActions)
        if (a.code == actionCode) return a.menuItem;
    return 0;
}

const char* ActionTitle(int actionCode)
{
    for (auto& a : kActions)
        if (a.code == actionCode) return a.title;
    return nullptr;
}

const char* RecordedTitle(int actionCode, const RecordFacts& f)
{
    const int menuItem = MenuItemOf(actionCode);
    if (menuItem == kMenuDelete && f.groupSelected) return "$$$/Palettor/Actions/DelCG=Delete Color Group";
    if (menuItem == kMenuDelete && f.selectedCount > 1) return "$$$/Palettor/Actions/DelSw=Delete Swatches";
    if (menuItem == kMenuDuplicate && f.groupSelected) return "$$$/Palettor/Actions/DupCG=Duplicate Color Group";
    if (menuItem == kMenuDuplicate && f.selectedCount > 1) return "$$$/Palettor/Actions/DupSw=Duplicate Swatches";
    if (menuItem == kMenuAddUsedColors && f.artSelected) return "$$$/Palettor/Actions/AddSel=Add Selected Colors";
    return ActionTitle(actionCode);
}

void RecordCommand(int actionCode, const char* title, int32_t dialogState, std::optional<bool> allUsed,
                   std::optional<bool> useLab)
{
    if (!actionCode || !title || !Recording()) return;
    auto* am = lm::sActionManager;
    LMActionParamValueRef block = nullptr;
    if (am->NewParameterBlock(&block) != kLMNoErr || !block) return;
    LMErr e = am->PutEnumerated(block, kMenuKey, Localized(title).c_str(), actionCode);
    if (!e && allUsed) e = am->PutBoolean(block, kAllUsedKey, *allUsed);
    if (!e && useLab) e = am->PutBoolean(block, kLabKey, *useLab);
    if (!e) am->RecordEventWithDialog(kActionEvent, dialogState, block);
    am->DisposeParameterBlock(block);
}

void RecordMenuCommand(int menuItem, const RecordFacts& facts)
{
    std::optional<bool> allUsed, useLab;
    if (menuItem == kMenuAddUsedColors) allUsed = !facts.artSelected;
    if (menuItem == kMenuSpotColors) useLab = facts.useLab;
    int32_t dialog = menuItem == kMenuNewSwatch ? 3 : menuItem == kMenuDelete ? 1 : 0;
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
    if (read == kLMNotFoundErr) read = am->GetInteger(params, kMenuKey, &code);
    bool hasMenu = read == kLMNoErr;
    if (read == kLMNotFoundErr) read = kLMNoErr;
    if (read) return read;
    int menuItem = hasMenu ? MenuItemOf(code) : 0;
    if (menuItem == kMenuSpotColors) {
        ReplaySpotColors(Flag(params, kLabKey, false));
    } else if (menuItem) {
        AddUsedOptions addUsed;
        addUsed.showDialog = showDialog;
        addUsed.global = Flag(params, kGlobalKey, true);
        addUsed.tints = Flag(params, kTintKey, false);
        addUsed.allUsed = Flag(params, kAllUsedKey, false);
        addUsed.selectedOnly = !addUsed.allUsed;
        target.RunMenuItem(menuItem, showDialog, addUsed);
    }

    const char* name = nullptr;
    LMErr named = am->GetString(params, kSwatchKey, &name);
    if (named == kLMNoErr && name) {
        std::string wanted = name;
        if (LMSwatchHandle swatch = target.FindSwatch(wanted)) ApplySwatch(swatch, target.ApplySide());
        else if (!target.ApplyFromLibraries(wanted)) lm::User.WarningAlert(kCannotFindSwatch);
    } else if (named != kLMNotFoundErr) {
        return named;
    }

    if (Recording()) {
        int32_t dialog = menuItem == kMenuNewSwatch ? 3 : menuItem == kMenuDelete ? (showDialog ? 1 : 3) : 0;
        am->RecordEventWithDialog(kActionEvent, dialog, params);
    }
    return kLMNoErr;
}

}  // namespace swatches
