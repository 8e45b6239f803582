/*
 * Provides the docked Swatches panel and the swatch popups as one template over the host's panel
 * or popup base, joined with SwatchesDialog. The constructor finds the grid, tree, find field and
 * paint-side selector, wires their callbacks and fills the active control from SwatchList.
 * Document changes arrive through FollowChanges, which either applies the list's row edits or
 * refills. While a popup is hidden, that work is deferred by setting fBehind, which BringUpToDate
 * clears before commands and on show. fFilling is set around programmatic fills and selection
 * changes so that a view's selection callback does not feed back into the list. Button and flyout
 * commands end in AfterHandled, which refreshes the controls and records the step.
 */
#include "panel/SwatchesMainPanel.h"

#include "base/HostSuites.h"
#include "lmsdk/LMNotifierTypes.h"
#include "panel/FlyoutCommands.h"
#include "panel/InlineRename.h"
#include "panel/PaintSideSelector.h"
#include "panel/PanelFacts.h"
#include "panel/PanelMenus.h"
#include "panel/PanelRecording.h"
#include "panel/PanelStateJson.h"
#include "panel/PushToLibrary.h"
#include "panel/SwatchRows.h"
#include "swatches/ActionCodes.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "swatches/suites/UserCalls.h"
#include "toolkit/Controls.h"
#include "toolkit/HostControls.h"
#include "toolkit/SelectionView.h"
#include "ui/LMUIContext.h"
#include "ui/LMUICreationOptions.h"

namespace panel {

namespace {

PanelCreationOptions Options(uint32_t flags)
{
    PanelCreationOptions o = lmui::SwatchesPanelOptions();
    if (flags & kPopupView) {
        // Both popups share the view's identifier; the host tells their windows apart by prefix.
        o.identifier = (flags & kFillPopup)     ? kFillPopupPrefix
                       : (flags & kStrokePopup) ? kStrokePopupPrefix
                                                : kSwatchesPopupId;
        o.wantsWindowMenuItem = false;
        o.width = kPopupWidth;
        o.height = kPopupHeight;
    }
    o.creationFlags = flags;
    return o;
}

}  // namespace

template <class Base>
SwatchesMainPanel<Base>::SwatchesMainPanel(LMPluginRef plugin, uint32_t creationFlags)
    : Base(plugin, lmui::kSwatchesPanelResource, Options(creationFlags)), SwatchesDialog(creationFlags, false)
{
    // The node ID is set even for the fill and stroke popups, whose option identifiers are their
    // prefixes.
    if (creationFlags & kPopupView) this->GetRoot()->UI_SetNodeID(kSwatchesPopupId);
    fGrid = this->GetRoot()->template findAs<tk::UI_SelectionView>("gridView");
    fTree = this->GetRoot()->template findAs<tk::UI_SelectionView>("multicolumntree");
    fFindField = this->GetRoot()->template findAs<tk::UI_FindEditField>("FindTextBox");
    fSideSelector = this->GetRoot()->template findAs<tk::UI_StrokeFillSelector>("SwatchStrokeFill");
    SetList(std::make_unique<SwatchList>());
    // Wiring comes after the list exists, since the handlers reach it through GetList; the first
    // Refresh and Fill then show the rows.
    Wire();
    this->SetCellBool("showHeaderStrip", !(creationFlags & kPopupView));
    GetList()->Refresh();
    Fill();
    UpdateControls();
}

template <class Base>
SwatchesMainPanel<Base>::~SwatchesMainPanel()
{
    // The menus' choice callbacks capture this panel; clearing them keeps a later choice from
    // reaching it after destruction.
    if (fKindsMenu) fKindsMenu->chosen = nullptr;
    if (fLibrariesMenu) fLibrariesMenu->chosen = nullptr;
}

template <class Base>
void SwatchesMainPanel<Base>::Wire()
{
    WireViews();
    WireButtons();
    WireRename();
    WireDragDrop();
    WireMenus();
}

// Selecting, clicking and double-clicking rows; the find field and the list/thumbnail switch.
template <class Base>
void SwatchesMainPanel<Base>::WireViews()
{
    auto* root = this->GetRoot();
    for (auto* view : {fGrid, fTree}) {
        if (!view) continue;
        view->onSelectionChanged([this](tk::UI_SelectionView& v) {
            // Ignored while a view is being filled, or when it comes from the control not in use,
            // so programmatic selection does not loop back into the list.
            if (fFilling || &v != ActiveView()) return;
            GetList()->SelectRows(v.selection());
            UpdateControls();
        });
        view->onItemClicked([this](tk::UI_SelectionView& v, int index, int modifiers) {
            if (&v != ActiveView()) return;
            auto result = GetList()->ApplyRow(index, modifiers, ClickSide());
            // A result without a swatch ends the click here.
            if (!result.swatch) return;
            // In a popup, an applied swatch also notifies the host that art properties changed.
            if (IsPopup() && result.applied && lm::sNotifier)
                lm::sNotifier->Notify(lm::notifier::kArtPropertiesChanged, nullptr);
            if (result.applied) RecordAppliedSwatch(result.swatchName);
        });
        view->onDoubleClick([this](tk::UI_SelectionView&, int) { SwatchOptions(); });
    }
    if (fFindField)
        fFindField->onEdit([this](tk::UI_TextEdit& field, tk::UI_TextEdit::Change change) {
            // Typing feeds the type-ahead; any other change ends the edit.
            if (change == tk::UI_TextEdit::Change::Typing) GetFindField().Edited(tk::toText(field.value()));
            else GetFindField().EditEnded();
        });
    if (fSideSelector)
        fSideSelector->NotifyWhenChanged([this](tk::UI_ControlView&) { TakeChosenSide(*fSideSelector); });
    if (auto* sw = root->template findAs<tk::UI_ControlView>("DisplayViewSwitch"))
        sw->NotifyWhenChanged([this](tk::UI_ControlView& c) {
            // Matches the values ShowListMode writes: 1 for small thumbnails, 0 for the small
            // list.
            SetViewStyle(tk::toNumber(c.value()) == 1 ? kSmallThumbnailView : kSmallListView);
        });
}

// The bottom buttons; each handled press records like the flyout's command.
template <class Base>
void SwatchesMainPanel<Base>::WireButtons()
{
    auto* root = this->GetRoot();
    // Buttons missing from the layout are skipped.
    auto press = [root](const char* id, std::function<void(int)> fn) {
        if (auto* b = root->template findAs<tk::UI_Button>(id))
            b->onPress([fn](tk::UI_Button&, int mods) { fn(mods); });
    };
    press("NewButton", [this](int mods) {
        // Option or Command without Shift makes a spot swatch, and with Shift a global one;
        // Control skips the dialog. For example, Option+Shift gives makeSpot false and makeGlobal
        // true.
        bool option = mods & (tk::kModOption | tk::kModCommand), shift = mods & tk::kModShift;
        LMErr err = NewSwatch(!(mods & tk::kModControl), option && !shift, option && shift);
        AfterHandled(RecordedStep(swatches::kNewSwatchAction, swatches::kDialogOptional), err == 0);
    });
    press("DeleteButton", [this](int mods) {
        // Control deletes quietly without asking, and records the dialog as optional rather than
        // as shown on replay.
        bool quiet = mods & tk::kModControl;
        RecordedCommand c =
            RecordedStep(swatches::kDeleteAction, quiet ? swatches::kDialogOptional : swatches::kDialogOnReplay);
        // The title is taken before the delete changes the selection.
        c.title = RecordedTitle(c, *GetList());
        auto outcome = swatches::Delete(CurrentViewState(), !quiet, false);
        AfterHandled(c, TakeOutcome(outcome));
    });
    press("NewGroupButton", [this](int) {
        auto outcome = swatches::NewColorGroup(CurrentViewState(), true);
        AfterHandled(RecordedStep(swatches::kNewColorGroupAction, swatches::kDialogOnReplay), TakeOutcome(outcome));
    });
    press("OptionsButton", [this](int) {
        EditOptions();
        UpdateControls();
    });
    press("TintaraColorThemesButton", [](int) {
        if (GetServices().openColorThemes) GetServices().openColorThemes();
    });
    press("PushToDesignLibraryButton", [this](int) {
        if (FeatureEnabled(kPushFeature)) PushToDesignLibrary(*GetList());
    });
}

// The list styles rename rows in place.
template <class Base>
void SwatchesMainPanel<Base>::WireRename()
{
    // Without a tree control there is no in-place rename.
    if (!fTree) return;
    fRename = std::make_unique<InlineRename>(*this->GetRoot(), [this] {
        // After a committed rename, the rows follow the document and the buttons update.
        FollowList();
        UpdateControls();
    });
    fTree->setRenameHandler([this](tk::UI_SelectionView& view, int index) -> tk::UI_InlineTextEdit* {
        // Returning null refuses the edit when the tree is not the control in use.
        return &view == ActiveView() ? fRename->Begin(view, index, *GetList()) : nullptr;
    });
}

template <class Base>
void SwatchesMainPanel<Base>::WireDragDrop()
{
    auto* root = this->GetRoot();
    SwatchDragDrop::Hooks hooks;
    hooks.reload = [this] {
        GetList()->Refresh();
        Fill();
    };
    hooks.deleteSelection = [this](bool ask, bool quiet) {
        // The hook's result is whether the delete did something and did not fail.
        return TakeOutcome(swatches::Delete(CurrentViewState(), ask, quiet));
    };
    hooks.duplicateSelection = [this] {
        auto outcome = swatches::Duplicate(CurrentViewState());
        TakeOutcome(outcome);
        // Duplicate reports the error code instead, 0 on success.
        return outcome.error;
    };
    hooks.afterButtonDrop = [this] {
        // Only popups reload after a drop onto a button, and they ask the other popups to refresh.
        if (!IsPopup()) return;
        Reload();
        if (GetServices().refreshPopups) GetServices().refreshPopups();
    };
    fDragDrop = std::make_unique<SwatchDragDrop>(*this, std::move(hooks));
    fDragDrop->Attach(fGrid, fTree);
    fDragDrop->AttachButtons(root->find("NewButton"), root->find("DeleteButton"));
}

template <class Base>
void SwatchesMainPanel<Base>::WireMenus()
{
    auto* root = this->GetRoot();
    fKindsMenu = MakeKindsMenu([this](int32_t kind) {
        int32_t before = GetVisibleKind();
        ShowKind(kind);
        // Choosing the kind already shown changes no filter, so the list is reloaded explicitly.
        if (GetVisibleKind() == before) Reload();
        UpdateControls();
    });
    if (auto* b = root->template findAs<tk::UI_Button>("SwatchTypesButton")) b->setPopupMenu(fKindsMenu);
    fLibrariesMenu = MakeLibrariesMenu();
    if (auto* b = root->template findAs<tk::UI_Button>("LibMenuButton")) b->setPopupMenu(fLibrariesMenu);
}

template <class Base>
tk::UI_SelectionView* SwatchesMainPanel<Base>::ActiveView() const
{
    // Tree styles use the tree; every other style uses the grid.
    return StyleControl(GetList()->GetViewStyle()) == ViewControl::Tree ? fTree : fGrid;
}

template <class Base>
std::optional<int32_t> SwatchesMainPanel<Base>::ClickSide() const
{
    // The popup's fixed side wins, then the docked panel's fill/stroke selector; a popup without a
    // side flag yields no side.
    if (auto side = Side()) return side;
    if (fSideSelector && !IsPopup()) return SelectorSide(*fSideSelector);
    return std::nullopt;
}

template <class Base>
void SwatchesMainPanel<Base>::Fill()
{
    auto* view = ActiveView();
    if (!view) return;
    fFilling = true;
    // The unused control is emptied so that only one control holds rows.
    FillView(*view, view == fGrid ? fTree : fGrid, *GetList(), lmui::DarkTheme());
    fFilling = false;
    this->GetRoot()->relayout();
}

template <class Base>
void SwatchesMainPanel<Base>::ListChanged()
{
    Fill();
}

template <class Base>
void SwatchesMainPanel<Base>::Reload()
{
    // A full refresh leaves nothing for BringUpToDate to catch up.
    fBehind = false;
    GetList()->Refresh();
    Fill();
    UpdateControls();
}

template <class Base>
void SwatchesMainPanel<Base>::FollowChanges()
{
    // A popup is hidden until opened, and opening it shows it. The docked panel follows even
    // while hidden: the host lets automation act on a hidden panel's controls.
    bool shown = true;
    try {
        // IsShown may throw; the panel is then treated as shown.
        shown = !IsPopup() || this->IsShown();
    } catch (const lmui::Error&) {}
    if (!shown) {
        // The work waits for OnShow or the next command, both of which call BringUpToDate.
        fBehind = true;
        return;
    }
    fBehind = false;
    ApplyFollow();
    UpdateControls();
}

template <class Base>
void SwatchesMainPanel<Base>::BringUpToDate()
{
    if (!fBehind) return;
    fBehind = false;
    ApplyFollow();
    UpdateControls();
}

template <class Base>
void SwatchesMainPanel<Base>::FollowList()
{
    // Replaces the base's full refresh with an incremental follow, so the control keeps its rows
    // where it can.
    fBehind = false;
    ApplyFollow();
}

template <class Base>
void SwatchesMainPanel<Base>::SelectionChanged()
{
    auto* view = ActiveView();
    // When the control's item count differs from the list's row count, the row indices would not
    // match, so the control is refilled instead.
    if (!view || view->items().size() != GetList()->Count()) return Fill();
    fFilling = true;
    view->setSelection(GetList()->SelectedRows());
    fFilling = false;
}

template <class Base>
void SwatchesMainPanel<Base>::OnShow()
{
    BringUpToDate();
}

template <class Base>
void SwatchesMainPanel<Base>::ApplyFollow()
{
    auto* active = ActiveView();
    // Measured before Follow, which changes the list: the edits describe rows the view must
    // already show. A view of 10 items over a list of 12 rows gets a full refill on any change.
    const bool inStep = active && active->items().size() == GetList()->Count();
    const auto result = GetList()->Follow();
    if (result.refill || (!inStep && result.changed())) {
        Fill();
    } else if (!result.edits.empty()) {
        if (auto* view = active) {
            fFilling = true;
            ApplyEdits(*view, result.edits, GetList()->GetViewStyle(), lmui::DarkTheme());
            fFilling = false;
            this->GetRoot()->relayout();
        }
    }
}

template <class Base>
void SwatchesMainPanel<Base>::Repaint()
{
    Fill();
}

template <class Base>
void SwatchesMainPanel<Base>::SelectFromCurrentPaint()
{
    BringUpToDate();
    // Side order: the popup's side, then the host's active side, then fill.
    int32_t side = kLMFillSide;
    if (auto s = Side()) side = *s;
    else if (lm::PaintStyle.Available()) side = lm::PaintStyle.TryGetActiveSide().value_or(side);
    const auto paint = lm::PaintStyle.Available() ? lm::PaintStyle.TryGetCurrentPaint(side) : std::nullopt;
    // No current paint, or a mixed one, clears the selection instead of choosing a swatch.
    if (!paint || paint->mixed) GetList()->ClearSelection();
    else GetList()->SelectColor(paint->color);
    SelectionChanged();
    UpdateControls();
}

template <class Base>
std::string SwatchesMainPanel<Base>::GetPreferencePrefix() const
{
    const uint32_t flags = GetCreationFlags();
    if (flags & kPopupView)
        return (flags & kFillPopup) ? kFillPopupPrefix : (flags & kStrokePopup) ? kStrokePopupPrefix : "";
    return this->GetOptions().identifier;
}

template <class Base>
bool SwatchesMainPanel<Base>::IsFindFieldShown() const
{
    return this->GetCellBool("showFindOptions");
}

template <class Base>
void SwatchesMainPanel<Base>::ShowFindField(bool show)
{
    this->SetCellBool("showFindOptions", show);
    this->GetRoot()->relayout();
}

template <class Base>
void SwatchesMainPanel<Base>::ShowListMode(bool listMode, std::optional<int> switchValue)
{
    // The batch groups both cell changes; the switch cell changes only for styles that give it a
    // value.
    LMUIAdamSheetBatch batch(*this);
    batch.SetCellBool("showListMode", listMode);
    if (switchValue) batch.SetCellNumber("displayViewType", *switchValue);
}

template <class Base>
void SwatchesMainPanel<Base>::SetVisibleKind(int32_t kind, bool gradientsEnabled)
{
    SwatchesDialog::SetVisibleKind(kind, gradientsEnabled);
    if (fKindsMenu) UpdateKindsMenu(*fKindsMenu, GetVisibleKind(), gradientsEnabled);
    // The sheet cell is written only when it differs.
    if (this->HasSheet() && this->GetCellNumber("SwatchType") != GetVisibleKind())
        this->SetCellNumber("SwatchType", GetVisibleKind());
}

template <class Base>
void SwatchesMainPanel<Base>::FindFieldChanged()
{
    if (!fFindField) return;
    auto& find = GetFindField();
    fFindField->setValue(find.Text());
    // Selects the completion range that the type-ahead reports.
    fFindField->setSelectionRange(find.CompletionStart(), find.CompletionLength());
    if (find.HasError()) fFindField->setError("no swatch of that name");
    else fFindField->clearError();
}

template <class Base>
SelectionFacts SwatchesMainPanel<Base>::Facts() const
{
    return FactsOf(*this);
}

template <class Base>
void SwatchesMainPanel<Base>::UpdateControls()
{
    SwatchesDialog::UpdateControls();
    UpdateButtons();
}

template <class Base>
void SwatchesMainPanel<Base>::UpdateButtons()
{
    if (fSideSelector) ShowHostPaints(*fSideSelector);
    // Only the docked panel tells the host service that the swatch selection changed.
    if (!IsPopup())
        if (const auto& changed = GetServices().swatchSelectionChanged) changed();
    for (auto& [id, state] : ButtonStates(Facts())) {
        auto* node = this->GetRoot()->find(id);
        if (!node) continue;
        node->setEnabled(state.enabled);
        // An empty tip or image leaves the node's current one in place.
        if (!state.tip.empty()) node->setToolTip(state.tip);
        if (!state.image.empty()) node->setImage(state.image);
    }
}

template <class Base>
void SwatchesMainPanel<Base>::UpdateFlyoutMenu(tk::Menu& menu)
{
    UpdateFlyout(menu, Facts());
    // The Open Library item's submenu is rebuilt by LibraryItems each time.
    if (auto* open = menu.findItem(kOpenLibraryItem)) open->submenu = LibraryItems();
}

template <class Base>
LMErr SwatchesMainPanel<Base>::NewSwatch(bool showDialog, bool makeSpot, bool makeGlobal)
{
    auto outcome = swatches::NewSwatch(CurrentViewState(), showDialog, makeSpot, makeGlobal);
    if (TakeOutcome(outcome)) return kLMNoErr;
    // A command that did not fail but did nothing counts as cancelled by the user.
    return outcome.error ? outcome.error : kLMUserCanceledErr;
}

template <class Base>
void SwatchesMainPanel<Base>::NewColorGroup(bool showDialog)
{
    TakeOutcome(swatches::NewColorGroup(CurrentViewState(), showDialog));
}

template <class Base>
void SwatchesMainPanel<Base>::Duplicate()
{
    TakeOutcome(swatches::Duplicate(CurrentViewState()));
}

template <class Base>
void SwatchesMainPanel<Base>::Delete(bool ask, bool quiet)
{
    TakeOutcome(swatches::Delete(CurrentViewState(), ask, quiet));
}

template <class Base>
void SwatchesMainPanel<Base>::AddUsedColors(bool selectedOnly)
{
    swatches::AddUsedOptions o;
    o.selectedOnly = selectedOnly;
    // The two options are exclusive: selected colours only, or all used colours.
    o.allUsed = !selectedOnly;
    TakeOutcome(swatches::AddUsedColors(CurrentViewState(), o));
}

template <class Base>
void SwatchesMainPanel<Base>::EnterPatternEditing(LMPatternHandle pattern)
{
    // The count lets SwatchOptions tell a first entry into pattern editing from a later one.
    ++fPatternEditRequests;
    if (const auto& edit = GetServices().editPattern) edit(pattern);
}

template <class Base>
void SwatchesMainPanel<Base>::SwatchOptions()
{
    OpenSelectionOptions(
        *GetList(), [this] { Reload(); },
        [this](LMPatternHandle pattern) {
            // Once an earlier request exists, an Exit is logged before each Enter.
            if (fPatternEditRequests > 0) LogUsage("Pattern Editing Mode", "Exit", "DoubleClick in Swatches Panel");
            LogUsage("Pattern Editing Mode", "Enter", "DoubleClick in Swatches Panel");
            EnterPatternEditing(pattern);
        });
}

template <class Base>
void SwatchesMainPanel<Base>::AfterHandled(const RecordedCommand& command, bool ok)
{
    UpdateControls();
    // Popups reload at once and ask the other popups to refresh too.
    if (IsPopup()) {
        Reload();
        if (GetServices().refreshPopups) GetServices().refreshPopups();
    }
    RecordStep(command, ok, *GetList());
}

template <class Base>
void SwatchesMainPanel<Base>::HandleFlyoutItem(int id)
{
    BringUpToDate();
    RecordedCommand c = RecordedStep(swatches::ActionCodeOf(id), swatches::kNoDialog);
    c.title = RecordedTitle(c, *GetList());  // before the command changes the selection
    // RunFlyoutItem gives no value for an item it does not handle, and then nothing is recorded.
    std::optional<bool> ok = RunFlyoutItem(*this, id, true, nullptr, c);
    if (ok) AfterHandled(c, *ok);
}

template <class Base>
void SwatchesMainPanel<Base>::RunMenuItem(int menuItem, bool showDialog, const swatches::AddUsedOptions& addUsed)
{
    BringUpToDate();
    // A replayed step records itself again; only the controls and popups follow here.
    RecordedCommand c;
    if (RunFlyoutItem(*this, menuItem, showDialog, &addUsed, c)) AfterHandled(c, false);
}

template <class Base>
LMSwatchHandle SwatchesMainPanel<Base>::FindSwatch(const std::string& name) const
{
    for (auto& row : GetList()->Rows())
        if (!row.isHeader() && row.name == name) return row.entry.swatch;
    return nullptr;
}

template <class Base>
std::vector<std::string> SwatchesMainPanel<Base>::SelectNames(const std::vector<std::string>& names)
{
    BringUpToDate();
    // Returns the names that matched no row.
    auto missing = GetList()->SelectByDisplayName(names);
    Fill();
    UpdateControls();
    return missing;
}

template <class Base>
std::string SwatchesMainPanel<Base>::StateJson()
{
    BringUpToDate();
    const SelectionFacts facts = Facts();
    tk::Menu* flyout = this->GetFlyoutMenu();
    // The flyout is brought up to date first, so its item states in the JSON match the facts.
    if (flyout) UpdateFlyoutMenu(*flyout);
    return PanelStateJson(*this, facts, *this->GetRoot(), fFindField, flyout);
}

// Member definitions are in this file, so the two bases are instantiated here explicitly.
template class SwatchesMainPanel<LMUIBasePanel>;
template class SwatchesMainPanel<LMUIBasePopupModalDialog>;

}  // namespace panel
