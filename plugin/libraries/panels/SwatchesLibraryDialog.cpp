/*
 * Implements one library panel window. It is bound to one catalogue entry at a time, builds a
 * swatch list model over that entry's document, and fills whichever of the grid or tree view
 * matches the view style. Clicks apply swatches to the front document. The popup and the
 * Previous/Next buttons ask the owning LibraryPanels to show another library in this same panel,
 * and ShowLibrary rebinds the panel while keeping its filter and view style. The flyout menu adds
 * the panel's own items, and StateJson reports the panel's visible state as JSON.
 */
#include "libraries/panels/SwatchesLibraryDialog.h"
#include "base/Error.h"
#include "panel/RowsJson.h"
#include "swatches/suites/DocumentCalls.h"

#include "base/HostSuites.h"
#include "editor/DropChanges.h"
#include "libraries/CLMLibrary.h"
#include "libraries/panels/LibraryPanels.h"
#include "libraries/panels/LibrarySwatches.h"
#include "panel/SwatchDragDrop.h"
#include "panel/SwatchRows.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "toolkit/Controls.h"
#include "toolkit/SelectionView.h"
#include "ui/LMUIContext.h"
#include "ui/LMUICreationOptions.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace lm {

namespace {

constexpr char kPersistentText[] = "$$$/Palettor/Mnu/Lib/Persist=&Persistent";

// These options are built before the base panels exist, because the constructor passes them
// straight to LMUIBasePanel.
PanelCreationOptions Options(const std::string& identifier, const std::string& title)
{
    PanelCreationOptions o = lmui::SwatchLibraryPanelOptions(identifier, title);
    // Without a Swatch Kinds menu a library panel keeps only its style and find field.
    o.creationFlags = panel::kNoKindPreferences;
    return o;
}

}  // namespace

// library_ is a pointer so that ShowLibrary can rebind it; the panel does not own the entry.
SwatchesLibraryDialog::SwatchesLibraryDialog(LMPluginRef plugin, LibraryPanels& owner, std::string identifier,
                                             CLMLibrary& library)
    : LMUIBasePanel(plugin, lmui::kSwatchLibraryPanelResource, Options(identifier, library.name())),
      panel::SwatchesDialog(panel::kNoKindPreferences, true),
      owner_(owner),
      library_(&library)
{
    // Controls missing from the resource leave these pointers null, and later uses check them
    // first.
    grid_ = GetRoot()->findAs<tk::UI_SelectionView>("gridView");
    tree_ = GetRoot()->findAs<tk::UI_SelectionView>("multicolumntree");
    findField_ = GetRoot()->findAs<tk::UI_FindEditField>("FindTextBox");
    // The separator and the Persistent item are appended after the flyout's base items;
    // UpdateFlyoutMenu sets the check from library_->persistent.
    if (auto* menu = GetFlyoutMenu()) {
        tk::MenuItem line;
        line.id = kPersistentSeparator;
        line.separator = true;
        menu->items.push_back(line);
        tk::MenuItem persistent;
        persistent.id = kPersistentItem;
        persistent.text = kPersistentText;
        menu->items.push_back(persistent);
    }
    // A library opens as a list: the sheet's default until the preferences say otherwise.
    SetViewStyle(panel::kSmallListView);
    // spotMode_ keeps its default when the suite or the mode is unavailable.
    if (Document.Available()) spotMode_ = Document.TryGetSpotColorMode().value_or(spotMode_);
    // The list model has to exist before the first Refresh, Fill and UpdateControls, which all
    // call GetList().
    SetList(std::make_unique<panel::SwatchList>(LibrarySwatchList(library)));
    GetList()->SetViewStyle(panel::kSmallListView, true);
    Wire();
    panel::SwatchDragDrop::Hooks hooks;
    // The hooks read library_ at call time, so after ShowLibrary a drag takes its swatches from
    // the new library's document.
    hooks.reload = [this] { Fill(); };
    hooks.sourceDocument = [this] { return library_->document; };
    dragDrop_ = std::make_unique<panel::SwatchDragDrop>(*this, std::move(hooks));
    dragDrop_->Attach(grid_, tree_);
    Refresh();
    Fill();
    UpdateControls();
}

SwatchesLibraryDialog::~SwatchesLibraryDialog()
{
    // The menu's callbacks capture `this`. Clearing them stops a menu that outlives the panel from
    // calling back into it.
    if (librariesMenu_) librariesMenu_->chosen = nullptr, librariesMenu_->aboutToOpen = nullptr;
}

void SwatchesLibraryDialog::Wire()
{
    for (auto* view : {grid_, tree_}) {
        if (!view) continue;
        view->onSelectionChanged([this](tk::UI_SelectionView& v) {
            // Selection events raised while Fill rewrites a view, or coming from the hidden view,
            // are ignored so they do not overwrite the model's selection.
            if (filling_ || &v != ActiveView()) return;
            GetList()->SelectRows(v.selection());
            UpdateControls();
        });
        view->onItemClicked([this](tk::UI_SelectionView& v, int index, int modifiers) {
            // Shift and Option clicks only select. Nothing is applied unless a document other than
            // the library's own is in front.
            if (&v != ActiveView() || (modifiers & (tk::kModShift | tk::kModOption)) || !DocumentOpen()) return;
            const auto& rows = GetList()->Rows();
            if (index < 0 || size_t(index) >= rows.size()) return;
            const panel::Row& row = rows[size_t(index)];
            LMSwatchHandle swatch = row.entry.swatch;
            // Clicking a group header applies the group's first swatch; an empty group or a
            // failing call applies nothing.
            if (row.isHeader()) {
                try {
                    if (SwatchGroup.CountSwatchesInGroup(row.entry.group) == 0) return;
                    swatch = SwatchGroup.GetNthSwatchInGroup(row.entry.group, 0);
                } catch (const Error&) {
                    return;
                }
            }
            ApplyLibrarySwatch(swatch, Side());
        });
    }
    if (findField_)
        findField_->onEdit([this](tk::UI_TextEdit& field, tk::UI_TextEdit::Change change) {
            // Typing feeds the find model as the text changes; any other change ends the edit.
            if (change == tk::UI_TextEdit::Change::Typing) GetFindField().Edited(tk::toText(field.value()));
            else GetFindField().EditEnded();
        });
    // Buttons missing from the resource are skipped.
    auto press = [this](const char* id, std::function<void()> fn) {
        if (auto* b = GetRoot()->findAs<tk::UI_Button>(id)) b->onPress([fn](tk::UI_Button&, int) { fn(); });
    };
    press("PreviousButton", [this] { Action("PrevLibrary"); });
    press("NextButton", [this] { Action("NextLibrary"); });

    // The popup's items are rebuilt from the catalogue each time it opens, so entries added since
    // the panel was made still appear.
    librariesMenu_ = new tk::Menu;
    librariesMenu_->name = "SwatchLibraries";
    librariesMenu_->aboutToOpen = [this](tk::Menu& menu) { menu.items = owner_.PopupItems(); };
    librariesMenu_->items = owner_.PopupItems();
    librariesMenu_->chosen = [this](int id) { Action("Libraries", id); };
    if (auto* b = GetRoot()->findAs<tk::UI_Button>("LibMenuButton")) b->setPopupMenu(librariesMenu_);
}

// The filter and view style move from the old list model to the new one, and the find field's edit
// is ended. Refresh and Fill then redraw from the new document.
void SwatchesLibraryDialog::ShowLibrary(CLMLibrary& library)
{
    library_ = &library;
    if (auto* w = lmui::GetContext().windows) w->SetTitle(GetWindow(), library.name().c_str());
    GetRoot()->setText(library.name());
    auto filter = GetList()->GetFilter();
    int32_t style = GetList()->GetViewStyle();
    SetList(std::make_unique<panel::SwatchList>(LibrarySwatchList(library)));
    GetList()->SetFilter(filter);
    GetList()->SetViewStyle(style, true);
    GetFindField().EditEnded();
    Refresh();
    Fill();
    UpdateControls();
}

// True only when a front document exists and is not this library's own, so clicks and Add to
// Swatches do not target the library itself.
bool SwatchesLibraryDialog::DocumentOpen() const
{
    if (!Document.Available()) return false;
    const LMDocumentHandle doc = Document.FindDocument();
    return doc && doc != library_->document;
}

// Tree styles use the tree view and every other style uses the grid. Fill, FollowChanges and the
// click handlers all go by this choice.
tk::UI_SelectionView* SwatchesLibraryDialog::ActiveView() const
{
    return panel::StyleControl(GetList()->GetViewStyle()) == panel::ViewControl::Tree ? tree_ : grid_;
}

void SwatchesLibraryDialog::Refresh() { GetList()->Refresh(); }

void SwatchesLibraryDialog::Fill()
{
    auto* view = ActiveView();
    if (!view) return;
    // filling_ keeps the selection handler quiet while the view is rewritten.
    filling_ = true;
    panel::FillView(*view, grid_ == view ? tree_ : grid_, *GetList(), lmui::DarkTheme());
    filling_ = false;
    GetRoot()->relayout();
}

void SwatchesLibraryDialog::ListChanged() { Fill(); }

void SwatchesLibraryDialog::Reload()
{
    Refresh();
    Fill();
    UpdateControls();
}

// inStep is taken before Follow changes the model, because edits fit only a view whose item count
// matched the old list. Example: with 10 items in the view and 10 in the list, a rename is applied
// as an edit; with 9 in the view the view is refilled.
void SwatchesLibraryDialog::FollowChanges()
{
    auto* view = ActiveView();
    const bool inStep = view && view->items().size() == GetList()->Count();
    const auto result = GetList()->Follow();
    if (!result.changed()) return;
    if (result.refill || !inStep) {
        Fill();
    } else {
        filling_ = true;
        panel::ApplyEdits(*view, result.edits, GetList()->GetViewStyle(), lmui::DarkTheme());
        filling_ = false;
        GetRoot()->relayout();
    }
    UpdateControls();
}

void SwatchesLibraryDialog::Repaint() { Fill(); }

// The mode is stored first and then the view is redrawn, so swatches are drawn in the new mode.
void SwatchesLibraryDialog::TakeSpotMode(int32_t mode)
{
    spotMode_ = mode;
    Repaint();
}

bool SwatchesLibraryDialog::IsFindFieldShown() const { return GetCellBool("showFindOptions"); }

void SwatchesLibraryDialog::ShowFindField(bool show)
{
    SetCellBool("showFindOptions", show);
    GetRoot()->relayout();
}

// The index argument is ignored; the change goes through a sheet batch.
void SwatchesLibraryDialog::ShowListMode(bool listMode, std::optional<int>)
{
    LMUIAdamSheetBatch batch(*this);
    batch.SetCellBool("showListMode", listMode);
}

// Copies the find model into the field: its text, the completion part selected, and an error mark
// when no swatch matches.
void SwatchesLibraryDialog::FindFieldChanged()
{
    if (!findField_) return;
    auto& find = GetFindField();
    findField_->setValue(find.Text());
    findField_->setSelectionRange(find.CompletionStart(), find.CompletionLength());
    if (find.HasError()) findField_->setError("no swatch of that name");
    else findField_->clearError();
}

// Previous and Next are enabled only when Neighbour finds an entry in that direction.
void SwatchesLibraryDialog::UpdateControls()
{
    SwatchesDialog::UpdateControls();
    if (auto* prev = GetRoot()->find("PreviousButton")) prev->setEnabled(owner_.Neighbour(*library_, -1) != nullptr);
    if (auto* next = GetRoot()->find("NextButton")) next->setEnabled(owner_.Neighbour(*library_, +1) != nullptr);
}

// Popup ids of 30000 and up are looked up as catalogue entries. Other ids, apart from the two
// commands, do nothing. Folders are not shown; a library goes to its own panel if it has one, or
// else into this panel.
void SwatchesLibraryDialog::Action(const std::string& name, int chosen)
{
    CLMLibrary* entry = nullptr;
    if (name == "Libraries") {
        if (chosen == kOtherLibraryItem) return owner_.OtherLibrary();
        if (chosen == kSaveSwatchesItem) return owner_.SaveAsDocument();
        if (chosen >= 30000) entry = owner_.ByMenuId(chosen);
    } else if (name == "PrevLibrary") {
        entry = owner_.Neighbour(*library_, -1);
    } else if (name == "NextLibrary") {
        entry = owner_.Neighbour(*library_, +1);
    }
    if (entry && !entry->isFolder()) owner_.Show(*entry, this);
}

void SwatchesLibraryDialog::UpdateFlyoutMenu(tk::Menu& menu)
{
    // Add and the sort items need rows. A view style item is checked by its offset:
    // kFirstViewStyleItem+2 is checked when the style is 2.
    const bool rows = GetList()->Count() > 0;
    const int32_t style = GetList()->GetViewStyle();
    for (auto& item : menu.items) {
        switch (item.id) {
        case kAddToSwatchesItem: item.enabled = rows && DocumentOpen(); break;
        case panel::kSortByNameItem:
        case panel::kSortByKindItem: item.enabled = rows; break;
        case panel::kShowFindFieldItem: item.checked = IsFindFieldShown(); break;
        case kPersistentItem: item.checked = library_->persistent; break;
        default:
            if (item.id >= panel::kFirstViewStyleItem && item.id <= panel::kLastViewStyleItem)
                item.checked = item.id - panel::kFirstViewStyleItem == style;
        }
    }
}

void SwatchesLibraryDialog::HandleFlyoutItem(int id)
{
    switch (id) {
    case kAddToSwatchesItem: AddToSwatches(); break;
    case kPersistentItem: owner_.TogglePersistent(*library_); break;
    case panel::kSortByNameItem:
    case panel::kSortByKindItem:
        // The sort works on the library document's list, not on the view, and Reload then shows
        // the new order. Without a list model it passes null.
        SortLibrarySwatches(GetList() ? LibrarySwatchList(*library_) : nullptr, id == panel::kSortByKindItem);
        Reload();
        break;
    default: HandleSharedItem(id);
    }
    // Controls are updated after every item, including the shared ones.
    UpdateControls();
}

std::vector<LMDragSwatchRecord> SwatchesLibraryDialog::SelectedRecords() const
{
    // None and Registration belong to every document already.
    return panel::SelectedRecords(GetList()->Rows(), library_->document, [](const panel::Row& row) {
        return row.kind != swatches::SwatchKind::None && row.kind != swatches::SwatchKind::Registration;
    });
}

void SwatchesLibraryDialog::AddToSwatches()
{
    auto records = SelectedRecords();
    // Nothing is copied when no selected record carries a swatch.
    if (std::none_of(records.begin(), records.end(), [](auto& r) { return r.swatch != nullptr; })) return;
    // The same copy as a drop of these rows on the Swatches panel.
    swatches::CopyDropped(records, {});
}

// Looks for an exact name among non-header rows. The first match ends the search, so a match that
// fails to apply returns false without trying other rows.
bool SwatchesLibraryDialog::ApplyNamed(const std::string& name, std::optional<int32_t> side)
{
    for (const auto& row : GetList()->Rows())
        if (!row.isHeader() && row.name == name) return ApplyLibrarySwatch(row.entry.swatch, side);
    return false;
}

// Returns the names that matched no row; the view is refilled so it shows the new selection.
std::vector<std::string> SwatchesLibraryDialog::SelectNames(const std::vector<std::string>& names)
{
    auto missing = GetList()->SelectByDisplayName(names);
    Fill();
    UpdateControls();
    return missing;
}

// readOnly is always true for a library panel. Writing the menu calls UpdateFlyoutMenu, so the
// menu's enabled and checked flags are refreshed as a side effect. Separators are left out of both
// arrays.
std::string SwatchesLibraryDialog::StateJson()
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("library");
    w.String(library_->name().c_str());
    w.Key("readOnly");
    w.Bool(true);
    w.Key("persistent");
    w.Bool(library_->persistent);
    w.Key("shown");
    w.Bool(IsShown());
    w.Key("spotMode");
    w.Int(spotMode_);
    panel::WriteRows(w, *GetList());
    w.Key("viewStyle");
    w.Int(GetList()->GetViewStyle());
    w.Key("findShown");
    w.Bool(IsFindFieldShown());
    w.Key("findText");
    // A missing find field reports an empty text.
    w.String(findField_ ? tk::toText(findField_->value()).c_str() : "");
    w.Key("buttons");
    w.StartObject();
    // Buttons missing from the resource are left out of the object, not written as null.
    for (const char* id : {"LibMenuButton", "PreviousButton", "NextButton"}) {
        auto* node = GetRoot()->find(id);
        if (!node) continue;
        w.Key(id);
        w.StartObject();
        w.Key("enabled");
        w.Bool(node->isEnabled());
        w.Key("tip");
        w.String(tk::displayText(node->toolTip()).c_str());
        w.EndObject();
    }
    w.EndObject();
    w.Key("menu");
    w.StartArray();
    if (auto* menu = GetFlyoutMenu()) {
        UpdateFlyoutMenu(*menu);
        for (auto& item : menu->items)
            if (!item.separator) panel::WriteMenuItem(w, item, true, true);
    }
    w.EndArray();
    w.Key("libraries");
    w.StartArray();
    for (auto& item : owner_.PopupItems())
        if (!item.separator) panel::WriteMenuItem(w, item, true, true);
    w.EndArray();
    w.EndObject();
    return buffer.GetString();
}

}  // namespace lm
