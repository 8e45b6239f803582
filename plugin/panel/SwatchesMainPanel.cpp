#include "panel/SwatchesMainPanel.h"
#include "panel/RowsJson.h"
#include "panel/SwatchRows.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "swatches/suites/UserCalls.h"

#include "swatches/commands/SwatchActions.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "dialogs/ColorGroupOptionsDlg.h"
#include "dialogs/SpotColorOptionsDialog.h"
#include "dialogs/SwatchOptionsDialog.h"
#include "lmsdk/LMNotifierTypes.h"
#include "panel/SwatchRename.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "toolkit/Controls.h"
#include "toolkit/SelectionView.h"
#include "ui/LMUIBaseDialog.h"
#include "ui/LMUICreationOptions.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace panel {

namespace {

constexpr char kPushFeature[] = "NBLibrariesMerchandizing/SwatchGroups";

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

RecordedCommand Command(int32_t code, int32_t dialogState)
{
    RecordedCommand c;
    c.code = code;
    c.dialogState = dialogState;
    return c;
}

tk::MenuItem MenuEntry(int id, const char* text)
{
    tk::MenuItem item;
    item.id = id;
    item.text = text;
    return item;
}

// The libraries of the catalogue, then Other Library.
std::vector<tk::MenuItem> LibraryItems()
{
    std::vector<tk::MenuItem> items;
    if (GetServices().libraryMenuItems) items = GetServices().libraryMenuItems();
    if (!items.empty()) {
        tk::MenuItem line;
        line.separator = true;
        items.push_back(line);
    }
    items.push_back(MenuEntry(kOtherLibraryItem, "$$$/Palettor/Mnu/16500/OtherLibrary=&Other Library..."));
    return items;
}

void Error(const char* text)
{
    if (lm::User.Available()) lm::User.ErrorAlert(text);
}

}  // namespace

template <class Base>
SwatchesMainPanel<Base>::SwatchesMainPanel(LMPluginRef plugin, uint32_t creationFlags)
    : Base(plugin, lmui::kSwatchesPanelResource, Options(creationFlags)), SwatchesDialog(creationFlags, false)
{
    if (creationFlags & kPopupView) this->GetRoot()->UI_SetNodeID(kSwatchesPopupId);
    fGrid = this->GetRoot()->template findAs<tk::UI_SelectionView>("gridView");
    fTree = this->GetRoot()->template findAs<tk::UI_SelectionView>("multicolumntree");
    fFindField = this->GetRoot()->template findAs<tk::UI_FindEditField>("FindTextBox");
    SetList(std::make_unique<SwatchList>());
    Wire();
    this->SetCellBool("showHeaderStrip", !(creationFlags & kPopupView));
    GetList()->Refresh();
    Fill();
    UpdateControls();
}

template <class Base>
SwatchesMainPanel<Base>::~SwatchesMainPanel()
{
    if (fKindsMenu) fKindsMenu->chosen = nullptr;
    if (fLibrariesMenu) fLibrariesMenu->chosen = nullptr;
}

template <class Base>
void SwatchesMainPanel<Base>::Wire()
{
    auto* root = this->GetRoot();
    for (auto* view : {fGrid, fTree}) {
        if (!view) continue;
        view->onSelectionChanged([this](tk::UI_SelectionView& v) {
            if (fFilling || &v != ActiveView()) return;
            GetList()->SelectRows(v.selection());
            UpdateControls();
        });
        view->onItemClicked([this](tk::UI_SelectionView& v, int index, int modifiers) {
            if (&v != ActiveView()) return;
            auto result = GetList()->ApplyRow(index, modifiers, Side());
            if (!result.swatch) return;
            if (IsPopup() && result.applied && lm::sNotifier)
                lm::sNotifier->Notify(lm::notifier::kArtPropertiesChanged, nullptr);
            RecordedCommand c;
            c.swatchName = result.swatchName;
            if (result.applied && GetServices().record) GetServices().record(c);
        });
        view->onDoubleClick([this](tk::UI_SelectionView&, int) { SwatchOptions(); });
    }
    if (fFindField)
        fFindField->onEdit([this](tk::UI_TextEdit& field, tk::UI_TextEdit::Change change) {
            if (change == tk::UI_TextEdit::Change::Typing) GetFindField().Edited(tk::toText(field.value()));
            else GetFindField().EditEnded();
        });
    if (auto* sw = root->template findAs<tk::UI_ControlView>("DisplayViewSwitch"))
        sw->NotifyWhenChanged([this](tk::UI_ControlView& c) {
            SetViewStyle(tk::toNumber(c.value()) == 1 ? kSmallThumbnailView : kSmallListView);
        });

    auto press = [root](const char* id, std::function<void(int)> fn) {
        if (auto* b = root->template findAs<tk::UI_Button>(id))
            b->onPress([fn](tk::UI_Button&, int mods) { fn(mods); });
    };
    press("NewButton", [this](int mods) {
        bool option = mods & (tk::kModOption | tk::kModCommand), shift = mods & tk::kModShift;
        LMErr err = NewSwatch(!(mods & tk::kModControl), option && !shift, option && shift);
        AfterHandled(Command(1, 3), err == 0);
    });
    press("DeleteButton", [this](int mods) {
        bool quiet = mods & tk::kModControl;
        RecordedCommand c = Command(3, quiet ? 3 : 1);
        c.title = Title(c);
        auto outcome = swatches::Delete(CurrentViewState(), !quiet, false);
        AfterHandled(c, Take(outcome));
    });
    press("NewGroupButton", [this](int) {
        auto outcome = swatches::NewColorGroup(CurrentViewState(), true);
        AfterHandled(Command(17, 1), Take(outcome));
    });
    press("OptionsButton", [this](int) {
        EditOptions();
        UpdateControls();
    });
    press("TintaraColorThemesButton", [](int) {
        if (GetServices().openColorThemes) GetServices().openColorThemes();
    });
    press("PushToDesignLibraryButton", [this](int) {
        if (FeatureEnabled(kPushFeature)) PushToDesignLibrary();
    });

    // The list styles rename rows in place.
    if (fTree) {
        fNameEditor = new tk::UI_InlineTextEdit;
        fNameEditor->UI_SetNodeID("InlineNameEdit");
        root->addChild(fNameEditor);
        // While typing, the editor shows whether the name would be refused.
        fNameEditor->onEdit([this](tk::UI_TextEdit& edit, tk::UI_TextEdit::Change change) {
            if (change != tk::UI_TextEdit::Change::Typing || !fNameEditor->isEditing()) return;
            std::string refusal = RenameRefusal(fRenameRow, tk::toText(edit.value()));
            if (refusal.empty()) edit.clearError();
            else edit.setError(tk::displayText(refusal));
        });
        fTree->setRenameHandler([this](tk::UI_SelectionView& view, int index) { return BeginRename(view, index); });
    }

    SwatchDragDrop::Hooks hooks;
    hooks.reload = [this] {
        GetList()->Refresh();
        Fill();
    };
    hooks.deleteSelection = [this](bool ask, bool quiet) { Delete(ask, quiet); };
    hooks.duplicateSelection = [this] {
        auto outcome = swatches::Duplicate(CurrentViewState());
        Take(outcome);
        return outcome.error;
    };
    hooks.afterButtonDrop = [this] {
        if (!IsPopup()) return;
        Reload();
        if (GetServices().refreshPopups) GetServices().refreshPopups();
    };
    fDragDrop = std::make_unique<SwatchDragDrop>(*this, std::move(hooks));
    fDragDrop->Attach(fGrid, fTree);
    fDragDrop->AttachButtons(root->find("NewButton"), root->find("DeleteButton"));

    // The Swatch Kinds menu: item n shows visible kind n - 1.
    fKindsMenu = new tk::Menu;
    fKindsMenu->name = "SwatchKinds";
    for (int32_t k = 0; k < kVisibleKindCount; ++k) fKindsMenu->items.push_back(MenuEntry(k + 1, Kind(k).menuText));
    fKindsMenu->chosen = [this](int id) {
        int32_t before = GetVisibleKind();
        ShowKind(id - 1);
        if (GetVisibleKind() == before) Reload();
        UpdateControls();
    };
    if (auto* b = root->template findAs<tk::UI_Button>("SwatchTypesButton")) b->setPopupMenu(fKindsMenu);

    // The Swatch Libraries menu: the catalogue's libraries as it is when the menu opens,
    // then Other Library.
    fLibrariesMenu = new tk::Menu;
    fLibrariesMenu->name = "SwatchLibraries";
    fLibrariesMenu->aboutToOpen = [](tk::Menu& menu) { menu.items = LibraryItems(); };
    fLibrariesMenu->items = LibraryItems();
    fLibrariesMenu->chosen = [](int id) {
        if (id == kOtherLibraryItem && GetServices().openOtherLibrary) GetServices().openOtherLibrary();
        else if (id >= kFirstLibraryCommand && GetServices().openLibrary) GetServices().openLibrary(id);
    };
    if (auto* b = root->template findAs<tk::UI_Button>("LibMenuButton")) b->setPopupMenu(fLibrariesMenu);
}

template <class Base>
tk::UI_InlineTextEdit* SwatchesMainPanel<Base>::BeginRename(tk::UI_SelectionView& view, int index)
{
    const auto& rows = GetList()->Rows();
    if (&view != ActiveView() || index < 0 || size_t(index) >= rows.size() || !MayRename(rows[size_t(index)]))
        return nullptr;
    const Row row = rows[size_t(index)];
    tk::Rect r = view.rowRect(view.rowOfItem(index));
    tk::Rect at = view.globalRect(), base = this->GetRoot()->globalRect();
    r.x += at.x - base.x;
    r.y += at.y - base.y - view.scrollOffset();
    fNameEditor->clearError();
    fNameEditor->beginEdit(row.name, r, [this, row](const std::string& text, bool committed) {
        fNameEditor->clearError();
        if (!committed) return;
        auto outcome = RenameRow(row, text);
        if (!outcome.refusal.empty()) {
            if (lm::User.Available()) lm::User.WarningAlert(outcome.refusal.c_str());
            fNameEditor->setValue(row.name);
            return;
        }
        if (outcome.changed) Reload();
    });
    fRenameRow = row;
    return fNameEditor;
}

template <class Base>
tk::UI_SelectionView* SwatchesMainPanel<Base>::ActiveView() const
{
    return StyleControl(GetList()->GetViewStyle()) == ViewControl::Tree ? fTree : fGrid;
}

template <class Base>
void SwatchesMainPanel<Base>::Fill()
{
    auto* view = ActiveView();
    if (!view) return;
    fFilling = true;
    FillView(*view, view == fGrid ? fTree : fGrid, *GetList(), Facts().darkTheme);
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
    GetList()->Refresh();
    Fill();
    UpdateControls();
}

template <class Base>
void SwatchesMainPanel<Base>::Repaint()
{
    Fill();
}

template <class Base>
void SwatchesMainPanel<Base>::SelectFromCurrentPaint()
{
    int32_t side = kLMFillSide;
    if (auto s = Side()) side = *s;
    else if (lm::PaintStyle.Available()) side = lm::PaintStyle.TryGetActiveSide().value_or(side);
    const auto paint = lm::PaintStyle.Available() ? lm::PaintStyle.TryGetCurrentPaint(side) : std::nullopt;
    if (!paint || paint->mixed) GetList()->ClearSelection();
    else GetList()->SelectColor(paint->color);
    Fill();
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
    LMUIAdamSheetBatch batch(*this);
    batch.SetCellBool("showListMode", listMode);
    if (switchValue) batch.SetCellNumber("displayViewType", *switchValue);
}

template <class Base>
void SwatchesMainPanel<Base>::SetVisibleKind(int32_t kind, bool gradientsEnabled)
{
    SwatchesDialog::SetVisibleKind(kind, gradientsEnabled);
    if (fKindsMenu)
        for (auto& item : fKindsMenu->items) {
            item.checked = item.id == GetVisibleKind() + 1;
            if (item.id == 3) item.enabled = gradientsEnabled;
        }
    if (this->HasSheet() && this->GetCellNumber("SwatchType") != GetVisibleKind())
        this->SetCellNumber("SwatchType", GetVisibleKind());
}

template <class Base>
void SwatchesMainPanel<Base>::FindFieldChanged()
{
    if (!fFindField) return;
    auto& find = GetFindField();
    fFindField->setValue(find.Text());
    fFindField->setSelectionRange(find.CompletionStart(), find.CompletionLength());
    if (find.HasError()) fFindField->setError("no swatch of that name");
    else fFindField->clearError();
}

template <class Base>
SelectionFacts SwatchesMainPanel<Base>::Facts() const
{
    SelectionFacts f;
    f.documentOpen = lm::Document.Available() && lm::Document.FindDocument();
    const SwatchList& list = *GetList();
    f.entries = list.Count();
    f.selected = list.SelectedCount();
    f.groups = list.SelectedGroupCount();
    for (const Row& r : list.Rows()) {
        if (!r.selected || r.isHeader()) continue;
        f.gradients += r.kind == RowKind::Gradient;
        f.patterns += r.kind == RowKind::Pattern;
        f.noneOrRegistration = f.noneOrRegistration || r.kind == RowKind::None || r.kind == RowKind::Registration;
    }
    if (f.documentOpen) {
        auto entries = list.SelectedEntries();
        f.artSelected = ArtSelected();
        f.mayDelete = swatches::MayDelete(entries);
        f.mayDuplicate = swatches::MayDuplicate(entries);
        f.mayMerge = swatches::MayMerge(entries);
        f.newPaintDefined = swatches::NewSwatchPaintDefined(Side());
    }
    f.visibleKind = GetVisibleKind();
    f.viewStyle = list.GetViewStyle();
    f.findShown = IsFindFieldShown();
    f.pushFeature = FeatureEnabled(kPushFeature);
    return f;
}

template <class Base>
void SwatchesMainPanel<Base>::UpdateControls()
{
    SwatchesDialog::UpdateControls();
    for (auto& [id, state] : ButtonStates(Facts())) {
        auto* node = this->GetRoot()->find(id);
        if (!node) continue;
        node->setEnabled(state.enabled);
        if (!state.tip.empty()) node->setToolTip(state.tip);
        if (!state.image.empty()) node->setImage(state.image);
    }
}

template <class Base>
void SwatchesMainPanel<Base>::UpdateFlyoutMenu(tk::Menu& menu)
{
    UpdateFlyout(menu, Facts());
    if (auto* open = menu.findItem(kOpenLibraryItem)) open->submenu = LibraryItems();
}

template <class Base>
bool SwatchesMainPanel<Base>::Take(const swatches::Outcome& outcome)
{
    if (outcome.showKind) ShowKind(*outcome.showKind);
    if (outcome.select) {
        GetList()->Refresh();
        GetList()->SetSelectedEntries(*outcome.select);
        Fill();
    }
    return outcome.error == 0 && outcome.done;
}

template <class Base>
LMErr SwatchesMainPanel<Base>::NewSwatch(bool showDialog, bool makeSpot, bool makeGlobal)
{
    auto outcome = swatches::NewSwatch(CurrentViewState(), showDialog, makeSpot, makeGlobal);
    if (Take(outcome)) return kLMNoErr;
    return outcome.error ? outcome.error : kLMUserCanceledErr;
}

template <class Base>
void SwatchesMainPanel<Base>::NewColorGroup(bool showDialog)
{
    Take(swatches::NewColorGroup(CurrentViewState(), showDialog));
}

template <class Base>
void SwatchesMainPanel<Base>::Duplicate()
{
    Take(swatches::Duplicate(CurrentViewState()));
}

template <class Base>
void SwatchesMainPanel<Base>::Delete(bool ask, bool quiet)
{
    Take(swatches::Delete(CurrentViewState(), ask, quiet));
}

template <class Base>
void SwatchesMainPanel<Base>::AddUsedColors(bool selectedOnly)
{
    swatches::AddUsedOptions o;
    o.selectedOnly = selectedOnly;
    o.allUsed = !selectedOnly;
    Take(swatches::AddUsedColors(CurrentViewState(), o));
}

template <class Base>
void SwatchesMainPanel<Base>::EnterPatternEditing(LMPatternHandle pattern)
{
    ++fPatternEditRequests;
    if (const auto& edit = GetServices().editPattern) edit(pattern);
}

template <class Base>
void SwatchesMainPanel<Base>::SwatchOptions()
{
    const SwatchList& list = *GetList();
    const auto selected = list.SelectedRows();
    if (selected.empty()) return;
    const Row& first = list.Rows()[size_t(selected.front())];
    if (selected.size() == 1 && first.isHeader()) {
        std::string error;
        auto dlg = lmui::TryCreateDialog<ColorGroupOptionsDlg>(
            error, ColorGroupOptionsDlg::Mode::ExistingGroup, first.name,
            ColorGroupOptionsDlg::CreateFrom::SelectedSwatches, ArtSelected());
        if (!dlg) return Error(error.c_str());
        if (dlg->RunModal() == LMUIBaseDialog::Result::OK && dlg->Name() != first.name) {
            if (lm::SwatchGroup.TrySetGroupName(first.entry.group, dlg->Name()) == kLMNoErr) Reload();
        }
        return;
    }
    if (selected.size() == 1 && first.kind == RowKind::Pattern) {
        if (fPatternEditRequests > 0) LogUsage("Pattern Editing Mode", "Exit", "DoubleClick in Swatches Panel");
        LogUsage("Pattern Editing Mode", "Enter", "DoubleClick in Swatches Panel");
        return EnterPatternEditing(first.color.c.p.pattern);
    }
    std::vector<LMSwatchHandle> swatchList;
    for (int r : selected)
        if (!list.Rows()[size_t(r)].isHeader()) swatchList.push_back(list.Rows()[size_t(r)].entry.swatch);
    if (swatchList.empty()) return;
    std::string error;
    auto dlg = lmui::TryCreateDialog<SwatchOptionsDialog>(error, swatchList);
    if (!dlg) return Error(error.c_str());
    dlg->RunModal();
}

template <class Base>
std::string SwatchesMainPanel<Base>::Title(const RecordedCommand& c) const
{
    // The replacement titles name what was selected when the command ran.
    swatches::RecordFacts facts;
    facts.selectedCount = GetList()->SelectedCount();
    facts.groupSelected = GetList()->WholeGroupsSelected();
    facts.artSelected = c.code == swatches::ActionCodeOf(swatches::kMenuAddUsedColors) && ArtSelected();
    const char* title = swatches::RecordedTitle(c.code, facts);
    return title ? title : std::string();
}

template <class Base>
void SwatchesMainPanel<Base>::AfterHandled(const RecordedCommand& command, bool ok)
{
    UpdateControls();
    if (IsPopup()) {
        Reload();
        if (GetServices().refreshPopups) GetServices().refreshPopups();
    }
    if (!ok || command.code == 0 || !GetServices().record) return;
    RecordedCommand c = command;
    if (c.title.empty()) c.title = Title(command);
    GetServices().record(c);
}

template <class Base>
void SwatchesMainPanel<Base>::HandleFlyoutItem(int id)
{
    RecordedCommand c = Command(ActionCode(id), 0);
    c.title = Title(c);  // before the command changes the selection
    std::optional<bool> ok = RunItem(id, true, nullptr, c);
    if (ok) AfterHandled(c, *ok);
}

template <class Base>
void SwatchesMainPanel<Base>::RunMenuItem(int menuItem, bool showDialog, const swatches::AddUsedOptions& addUsed)
{
    // A replayed step records itself again; only the controls and popups follow here.
    RecordedCommand c;
    if (RunItem(menuItem, showDialog, &addUsed, c)) AfterHandled(c, false);
}

template <class Base>
LMSwatchHandle SwatchesMainPanel<Base>::FindSwatch(const std::string& name) const
{
    for (auto& row : GetList()->Rows())
        if (!row.isHeader() && row.name == name) return row.entry.swatch;
    return nullptr;
}

template <class Base>
std::optional<bool> SwatchesMainPanel<Base>::RunItem(int id, bool showDialog, const swatches::AddUsedOptions* addUsed,
                                                     RecordedCommand& c)
{
    bool ok = true;
    switch (id) {
    case kNewSwatchItem:
        ok = NewSwatch(showDialog, false, false) == 0;
        c.dialogState = 3;
        break;
    case kNewColorGroupItem: ok = Take(swatches::NewColorGroup(CurrentViewState(), showDialog)); break;
    case kDuplicateItem: ok = Take(swatches::Duplicate(CurrentViewState())); break;
    case kMergeItem: ok = Take(swatches::Merge(CurrentViewState())); break;
    case kDeleteItem:
        ok = Take(swatches::Delete(CurrentViewState(), showDialog, false));
        c.dialogState = 1;
        break;
    case kUngroupItem: ok = Take(swatches::Ungroup(CurrentViewState())); break;
    case kAddUsedColorsItem: {
        bool art = ArtSelected();
        swatches::AddUsedOptions o;
        o.selectedOnly = art;
        o.allUsed = !art;
        if (addUsed) o = *addUsed;
        ok = Take(swatches::AddUsedColors(CurrentViewState(), o));
        c.allUsed = o.allUsed;
        break;
    }
    case kSwatchOptionsItem: SwatchOptions(); break;
    case kSpotColorsItem: {
        std::string error;
        auto dlg = lmui::TryCreateDialog<SpotColorOptionsDialog>(error);
        if (!dlg) {
            Error(error.c_str());
            ok = false;
        } else {
            ok = dlg->Run();
            c.lab = dlg->Choice() == 1;
        }
        break;
    }
    case kSaveExchangeItem:
    case kSaveDocumentItem:
    case kSaveAsDocumentCommand:
        if (GetServices().saveLibrary) GetServices().saveLibrary(id == kSaveExchangeItem);
        break;
    case kOtherLibraryItem:
    case kOtherLibraryCommand:
        if (GetServices().openOtherLibrary) GetServices().openOtherLibrary();
        break;
    default:
        if (id >= kFirstLibraryCommand) {
            if (GetServices().openLibrary) GetServices().openLibrary(id);
        } else if (!HandleSharedItem(id)) {
            return std::nullopt;
        }
    }
    return ok;
}

template <class Base>
void SwatchesMainPanel<Base>::PushToDesignLibrary()
{
    auto* lib = lm::sDesignLibrary;
    const SwatchList& list = *GetList();
    struct Named {
        std::string name;
        LMColor color;
    };
    std::vector<Named> colors;
    bool specialSelected = false;
    size_t groups = 0, validGroups = 0;
    std::vector<Named> groupColors;
    for (const Row& r : list.Rows()) {
        if (!r.selected) continue;
        if (r.isHeader()) {
            ++groups;
            std::vector<Named> members;
            for (const Row& m : list.Rows())
                if (m.header == int(&r - list.Rows().data())) members.push_back({m.name, m.color});
            if (!members.empty() && members.size() <= 5) {
                ++validGroups;
                groupColors.insert(groupColors.end(), members.begin(), members.end());
            }
        } else if (r.kind == RowKind::Gradient || r.kind == RowKind::Pattern) {
            specialSelected = true;
        } else {
            colors.push_back({r.name, r.color});
        }
    }
    constexpr const char* w = "$$$/Palettor/Warnings/";
    const std::string none = std::string(w) +
                             "NoValidSwatchGroupSelectionAddedToLibraries=No Color Groups were added to your Library. "
                             "To be added, Color Groups must have a minimum of 1 color and a maximum of five colors.";
    const std::string special =
        std::string(w) + "NoPatternOrGradientAddedToLibraries=Gradients and Patterns cannot be added to a Library.";
    const std::string few = std::string(w) +
                            "FewValidSwatchGroupSelectionNoPatternOrGradientAddedToLibraries=Color Groups with no "
                            "colors, or containing more than 5 colors were not added.";
    const std::string someInvalid =
        std::string(w) +
        "FewValidSwatchGroupSelectionAddedToLibraries=Valid Color Groups were added to your Library. Color Groups with "
        "no colors, or containing more than 5 colors were not added.";
    auto warn = [](const std::string& text, const char* key) {
        if (lm::User.Available()) lm::User.WarningAlertWithDontShow(text.c_str(), key);
    };
    const bool invalid = validGroups < groups;
    if (groups > 0 && validGroups == 0 && specialSelected)
        warn(none + "\n\n" + special, "DonotWarnAgainForAllInvalidSelectionOfColorGroupsOrPatternOrGradient");
    else if (groups > 0 && invalid && specialSelected)
        warn(few + "\n\n" + special, "DonotWarnAgainForFewValidSelectionOfColorGroupsOrPatternOrGradient");
    else if (groups > 0 && validGroups == 0) warn(none, "DonotWarnAgainForAllInvalidSelectionOfColorGroups");
    else if (groups > 0 && invalid) warn(someInvalid, "DonotWarnAgainForFewInvalidSelectionOfColorGroups");
    else if (specialSelected) warn(special, "DonotWarnAgainForPatternOrGradientSwatch");
    if (!lib || (colors.empty() && groupColors.empty())) return;
    bool colorsAdded = false, groupsAdded = false;
    for (auto& c : colors) colorsAdded = lib->AddToCurrentLibrary(c.name.c_str(), &c.color) == 0 || colorsAdded;
    for (auto& c : groupColors) groupsAdded = lib->AddToCurrentLibrary(c.name.c_str(), &c.color) == 0 || groupsAdded;
    if (colorsAdded) LogUsage("Lm_To_DL", "Color", "Added_Via_Push_Button");
    if (groupsAdded) LogUsage("Lm_To_DL", "Swatch_Groups", "Added_Via_Push_Button");
}

template <class Base>
std::vector<std::string> SwatchesMainPanel<Base>::SelectNames(const std::vector<std::string>& names)
{
    auto missing = GetList()->SelectByDisplayName(names);
    Fill();
    UpdateControls();
    return missing;
}

template <class Base>
std::string SwatchesMainPanel<Base>::StateJson()
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    const SelectionFacts facts = Facts();
    w.StartObject();
    WriteRows(w, *GetList());
    w.Key("visibleKind");
    w.Int(GetVisibleKind());
    w.Key("viewStyle");
    w.Int(GetList()->GetViewStyle());
    w.Key("findText");
    w.String(fFindField ? tk::toText(fFindField->value()).c_str() : "");
    w.Key("findError");
    w.Bool(fFindField && fFindField->hasError());
    w.Key("buttons");
    w.StartObject();
    for (auto& [id, state] : ButtonStates(facts)) {
        auto* node = this->GetRoot()->find(id);
        if (!node || id == "DisplayViewSwitch") continue;
        w.Key(id.c_str());
        w.StartObject();
        w.Key("enabled");
        w.Bool(node->isEnabled());
        w.Key("tip");
        w.String(tk::displayText(node->toolTip()).c_str());
        w.Key("image");
        w.String(node->image().c_str());
        w.EndObject();
    }
    w.EndObject();
    w.Key("menu");
    w.StartArray();
    if (auto* menu = this->GetFlyoutMenu()) {
        UpdateFlyoutMenu(*menu);
        // Library folders nest their own submenus, which show names only.
        for (auto& item : menu->items)
            if (!item.separator) WriteMenuItem(w, item, true, false);
    }
    w.EndArray();
    w.EndObject();
    return buffer.GetString();
}

template class SwatchesMainPanel<LMUIBasePanel>;
template class SwatchesMainPanel<LMUIBasePopupModalDialog>;

}  // namespace panel
