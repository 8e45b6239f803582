/*
 * Turns SelectionFacts into what the Swatches panel shows. It produces a map of each button's
 * enabled state, tooltip key and theme-dependent image, and sets the enabled state, check and
 * label of the flyout items. Localised strings are passed as keys with their default text.
 */
#include "panel/PanelRules.h"

#include "panel/SwatchesDialog.h"
#include "panel/ViewStyles.h"

namespace panel {

namespace {

constexpr char kSwatchOptionsTip[] = "$$$/Palettor/Str/16913=Swatch Options";

// The dark theme uses the image name with "_D" appended.
std::string Image(const std::string& name, bool dark) { return dark ? name + "_D" : name; }

// Checked in order, so selected groups decide the tip before any pattern case. For example, one
// group plus a pattern swatch gives "Edit Color Group".
std::string OptionsTip(const SelectionFacts& f)
{
    size_t special = f.gradients + f.patterns;
    if (f.groups >= 2)
        return f.artSelected ? "$$$/Swatches/Tooltips/EditApplyColorGroups=Edit or Apply Color Groups"
                             : "$$$/Swatches/Tooltips/EditColorGroups=Edit Color Groups";
    if (f.groups == 1)
        return f.artSelected ? "$$$/Swatches/Tooltips/EditApplyColorGroup=Edit or Apply Color Group"
                             : "$$$/Swatches/Tooltips/EditColorGroup=Edit Color Group";
    if (f.selected == 1 && f.patterns == 1 && !f.patternEditing)
        return "$$$/Swatches/Tooltips/EditPattern=Edit Pattern";
    if (f.patternEditing && !f.patternOptionsShown && special <= 1 && (f.selected == 0 || f.selectedIsEditedPattern))
        return "$$$/Swatches/Tooltips/PatternOptions=Show Pattern Options";
    return kSwatchOptionsTip;
}

// For a single pattern: enabled unless another pattern is being edited, or while its own options
// are hidden. For other selections: at most one gradient or pattern, and no None or Registration
// swatch. With nothing selected, it is enabled only while editing a pattern whose options are
// hidden.
bool OptionsEnabled(const SelectionFacts& f)
{
    if (f.selected == 1 && f.patterns == 1)
        return !f.patternEditing || (f.selectedIsEditedPattern && !f.patternOptionsShown);
    if (f.selected > 0) return f.gradients + f.patterns <= 1 && !f.noneOrRegistration;
    return f.patternEditing && !f.patternOptionsShown;
}

// Items absent from the menu are skipped. `checked` is reset on every call, and the text is
// replaced only when one is given.
void Set(tk::Menu& menu, int id, bool enabled, const char* text = nullptr, bool checked = false)
{
    auto* item = menu.findItem(id);
    if (!item) return;
    item->enabled = enabled;
    item->checked = checked;
    if (text) item->text = text;
}

}  // namespace

std::map<std::string, ButtonState> ButtonStates(const SelectionFacts& f)
{
    const bool dark = f.darkTheme;
    std::map<std::string, ButtonState> b;
    b["LibMenuButton"] = {true, "$$$/Palettor/Str/16916=Swatch Libraries menu", Image("SP_LibraryTri_Wi_N", dark)};
    b["TintaraColorThemesButton"] = {true,
                                     "$$$/Palettor/TintaraPanel/OpenTintaraPanel/TooltipStr=Open Color Themes panel",
                                     Image("SP_OpenTintaraPanel_Wi_N", dark)};
    // With the push feature on, the button needs a document. Without the feature, it opens the
    // Libraries panel and is always enabled.
    b["PushToDesignLibraryButton"] =
        f.pushFeature ? ButtonState{f.documentOpen,
                                    "$$$/NimbraLibraries/Tooltip/PushToNBLibraries=Add selected Swatches and Color "
                                    "Groups to my current Library",
                                    Image("SP_NBPushToLibrary_Wi_N", dark)}
                      : ButtonState{true, "$$$/NimbraLibraries/Tooltip/LibrariesPanel=Libraries Panel",
                                    Image("SP_OpenDesignLirbrary_Wi_N", dark)};
    b["SwatchTypesButton"] = {f.documentOpen, "$$$/Palettor/Str/16917=Show Swatch Kinds menu",
                              Image(Kind(f.visibleKind).buttonImage, dark)};
    b["OptionsButton"] = {f.documentOpen && OptionsEnabled(f), OptionsTip(f),
                          Image(f.groups > 0 ? "SP_LaunchLiveColor_Md_N" : "SP_OptionsView_Xs_N", dark)};
    // A new group is offered from selected art, or when no group is selected.
    b["NewGroupButton"] = {f.documentOpen && (f.artSelected || f.groups == 0), "$$$/Palettor/Str/16914=New Color Group",
                           Image("SP_Folder_Wi_N", dark)};
    b["NewButton"] = {f.documentOpen && f.newPaintDefined, "$$$/Palettor/Str/16909=New Swatch",
                      Image("SP_New_Wi_N", dark)};
    b["DeleteButton"] = {f.documentOpen && f.selected > 0 && f.mayDelete, "$$$/Palettor/Str/16910=Delete Swatch",
                         Image("SP_Delete_Wi_N", dark)};
    b["DisplayViewSwitch"] = {f.documentOpen, "", ""};
    // Without a document, the tip falls back to plain Swatch Options, whatever OptionsTip chose.
    if (!f.documentOpen) b["OptionsButton"].tip = kSwatchOptionsTip;
    return b;
}

void UpdateFlyout(tk::Menu& menu, const SelectionFacts& f)
{
    constexpr const char* k = "$$$/Palettor/Mnu/16500/";
    auto text = [&](const char* key) { return std::string(k) + key; };
    const bool doc = f.documentOpen;
    const bool wholeGroup = f.groups > 0;
    const std::string dup = text(wholeGroup        ? "DupCG=&Duplicate Color Group"
                                 : f.selected >= 2 ? "DupSw2=&Duplicate Swatches"
                                                   : "DupSw=&Duplicate Swatch");
    const std::string del = text(wholeGroup        ? "DelCG=Dele&te Color Group"
                                 : f.selected >= 2 ? "DelSw2=Dele&te Swatches"
                                                   : "DelSw=Dele&te Swatch");
    const std::string add = text(f.artSelected ? "AddSel=&Add Selected Colors" : "Add=&Add Used Colors");
    const std::string options = text(wholeGroup ? "CGOpt=Color Group &Options..." : "SwOpt=Swatch &Options...");
    // f.selected also counts the selected groups, so this leaves the swatch count. For example, 1
    // group plus 2 swatches gives 3 - 1 = 2.
    const size_t swatchesSelected = f.selected - f.groups;
    // Options need either exactly one group and no swatches, or no group and at least one swatch.
    // Gradients and patterns are allowed only as the single selected item, and None or
    // Registration never. For example, two swatches including a gradient are refused.
    const bool optionsOk = ((f.groups == 1 && swatchesSelected == 0) || (f.groups == 0 && swatchesSelected >= 1)) &&
                           (f.gradients + f.patterns == 0 || f.selected == 1) && !f.noneOrRegistration;

    Set(menu, kNewSwatchItem, doc && f.newPaintDefined);
    Set(menu, kNewColorGroupItem, doc && (f.artSelected || f.groups == 0));
    Set(menu, kDuplicateItem, doc && f.selected >= 1 && f.mayDuplicate, dup.c_str());
    Set(menu, kMergeItem, doc && f.selected >= 2 && f.mayMerge);
    Set(menu, kDeleteItem, doc && f.selected >= 1 && f.mayDelete, del.c_str());
    Set(menu, kUngroupItem, doc && wholeGroup);
    Set(menu, kSelectAllUnusedItem, doc && f.entries >= 1);
    Set(menu, kAddUsedColorsItem, doc, add.c_str());
    Set(menu, kSortByNameItem, doc && f.entries >= 1);
    // Sorting by kind is offered only when all kinds or colours are shown.
    Set(menu, kSortByKindItem,
        doc && f.entries >= 1 && (f.visibleKind == swatches::kShowAll || f.visibleKind == swatches::kShowColors));
    Set(menu, kShowFindFieldItem, doc, nullptr, doc && f.findShown);
    // The view-style items are consecutive ids. The checked one is the item whose offset from
    // kFirstViewStyleItem equals the view style.
    for (int id = kFirstViewStyleItem; id <= kLastViewStyleItem; ++id)
        Set(menu, id, doc, nullptr, doc && f.viewStyle == id - kFirstViewStyleItem);
    Set(menu, kSwatchOptionsItem, doc && optionsOk, options.c_str());
    Set(menu, kSpotColorsItem, doc);
}

}  // namespace panel
