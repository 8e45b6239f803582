/*
 * Runs the touch swatch panels: a full panel that switches between a touch list and large
 * thumbnails, and a minimized one fixed to a tile strip. The panel's SwatchList holds the rows and
 * the selection. CurrentView picks the visible selection view from style_, and Selection copies
 * that view's picks into the list before each command. Fill pushes the list into the view with
 * filling_ set, so the selection callbacks it sets off are ignored. New and Delete run through the
 * TouchSwatchCommands given at construction, and then ReloadList rereads the document.
 */
#include "controlpanel/TouchSwatchPanel.h"

#include "base/HostSuites.h"
#include "lmsdk/LMErrors.h"
#include "panel/PanelRecording.h"
#include "panel/SwatchRows.h"
#include "panel/ViewStyles.h"
#include "swatches/ActionCodes.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "toolkit/Controls.h"
#include "toolkit/SelectionView.h"
#include "ui/LMUIContext.h"
#include "ui/LMUITheme.h"

#include <algorithm>
#include <cstdlib>

namespace lm::controlpanel {

namespace {

constexpr char kList[] = "multicolumntree";
constexpr char kGrid[] = "gridView";
constexpr char kStrip[] = "tileStrip";
constexpr char kViewSwitch[] = "DisplayViewSwitch";
constexpr char kThemesView[] = "DisplayModeTintara";

BasePanelCreationOptions Options(const char* identifier, bool minimized)
{
    BasePanelCreationOptions o;
    o.wantsWindowMenuItem = false;
    o.title = "$$$/Palettor/Str/16510=Swatches";
    o.identifier = identifier;
    o.width = 230;
    // The minimized panel gets the short height and the full panel the tall one.
    o.height = minimized ? 40 : 220;
    return o;
}

}  // namespace

// For example "1" or "12" enable the view, while "0", an empty value, "1x" or an unset variable do
// not.
bool TouchColorThemesEnabled()
{
    const char* value = std::getenv("ENABLETINTARA_INTWS");
    if (!value || !*value) return false;
    char* end = nullptr;
    long n = std::strtol(value, &end, 10);
    // The parse must consume at least one character and end exactly at the string's end, so the
    // whole value has to be a number.
    return end != value && *end == '\0' && n != 0;
}

TouchSwatchPanel::TouchSwatchPanel(LMPluginRef plugin, TouchSwatchCommands& commands)
    : TouchSwatchPanel(plugin, commands, kIdentifier, false)
{}

TouchSwatchPanel::TouchSwatchPanel(LMPluginRef plugin, TouchSwatchCommands& commands, const char* identifier,
                                   bool minimized)
    : LMUITouchBasePanel(plugin, kResource, Options(identifier, minimized)),
      SwatchesDialog(panel::kNoKindPreferences, false),
      commands_(commands)
{
    // The list is set first because every later step, SetViewStyle included, reads it through
    // GetList.
    SetList(std::make_unique<panel::SwatchList>());
    if (minimized) {
        SetCellBool("isMinimized", true);
        // The minimized panel ignores the stored displayViewType and never builds the
        // colour-themes view.
        style_ = kTileStrip;
    } else {
        // A stored 0 means the touch list and any other value means large thumbnails, the same
        // coding SetViewStyle writes back.
        style_ = GetCellNumber("displayViewType") == 0 ? kTouchList : kLargeThumbnails;
        if (TouchColorThemesEnabled()) BuildColorThemesView();
    }
    Wire();
    // SetViewStyle ends in ReloadList, so this also gives the panel its first fill.
    SetViewStyle(style_);
}

TouchSwatchPanel::~TouchSwatchPanel() = default;

void TouchSwatchPanel::Wire()
{
    if (auto* sw = GetRoot()->findAs<tk::UI_ControlView>(kViewSwitch))
        sw->NotifyWhenChanged([this](tk::UI_ControlView& v) {
            SetViewStyle(tk::toNumber(v.value()) == 0 ? kTouchList : kLargeThumbnails);
        });
    if (auto* b = GetRoot()->findAs<tk::UI_Button>("NewSwatch"))
        b->onPress([this](tk::UI_Button&, int) { NewSwatch(true, false, false); });
    if (auto* b = GetRoot()->findAs<tk::UI_Button>("DeleteSwatch"))
        b->onPress([this](tk::UI_Button&, int) {
            // Recorded like the Swatches panel's Delete button, which asks on replay.
            panel::RecordedCommand step = panel::RecordedStep(swatches::kDeleteAction, swatches::kDialogOnReplay);
            // The control's selection is taken into the list before the title is built, so the
            // recorded title names the swatches about to be deleted.
            Selection();
            step.title = panel::RecordedTitle(step, *GetList());
            panel::RecordStep(step, DeleteSelection(true, false), *GetList());
        });
    for (const char* id : {kList, kGrid, kStrip})
        if (auto* view = GetRoot()->findAs<tk::UI_SelectionView>(id))
            view->onSelectionChanged([this](tk::UI_SelectionView& v) {
                // Changes made while Fill runs, and changes in views not currently shown, are
                // ignored, so only the user's picks in the visible view reach the list.
                if (!filling_ && &v == CurrentView()) Selection();
            });
    WireDragDrop();
}

void TouchSwatchPanel::WireDragDrop()
{
    panel::SwatchDragDrop::Hooks hooks;
    // The list already holds the selection the drag made: no reading it back from the control.
    hooks.reload = [this] {
        GetList()->Refresh();
        Fill();
    };
    hooks.deleteSelection = [this](bool ask, bool quiet) { return DeleteSelection(ask, quiet); };
    hooks.duplicateSelection = [this] {
        // Duplicate goes straight to swatches::Duplicate rather than through commands_, and
        // TakeOutcome handles its result.
        auto outcome = swatches::Duplicate(CurrentViewState());
        TakeOutcome(outcome);
        return outcome.error;
    };
    dragDrop_ = std::make_unique<panel::SwatchDragDrop>(*this, std::move(hooks));
    auto* root = GetRoot();
    // The grid and the list are attached together, and the strip is attached with no partner view.
    dragDrop_->Attach(root->findAs<tk::UI_SelectionView>(kGrid), root->findAs<tk::UI_SelectionView>(kList));
    dragDrop_->Attach(root->findAs<tk::UI_SelectionView>(kStrip), nullptr);
    dragDrop_->AttachButtons(root->find("NewSwatch"), root->find("DeleteSwatch"));
}

void TouchSwatchPanel::BuildColorThemesView()
{
    // A sub-view for the colour-themes content, in place of the swatches while shown.
    tk::NodePtr view(new tk::UI_SubView);
    view->UI_SetNodeID(kThemesView);
    for (const char* id : {"Launch Tintara Website", "RefreshTintara"}) {
        tk::NodePtr b(new tk::UI_PictureButton);
        b->UI_SetNodeID(id);
        b->setImage(
            lmui::ThemedImage(std::string(id) == "RefreshTintara" ? "SP_Refresh_N" : "SP_Web_N", lmui::DarkTheme()));
        view->addChild(b);
    }
    // The view is hidden unless the stored isSwatchView cell is 0.
    view->setVisible(GetCellNumber("isSwatchView") == 0);
    GetRoot()->addChild(view);
}

bool TouchSwatchPanel::HasColorThemesView() const { return GetRoot()->find(kThemesView) != nullptr; }

tk::UI_SelectionView* TouchSwatchPanel::CurrentView() const
{
    // For example style_ kTouchList picks the tree and kTileStrip the strip, and any other style
    // falls to the grid.
    const char* id = style_ == kTileStrip ? kStrip : style_ == kTouchList ? kList : kGrid;
    return GetRoot()->findAs<tk::UI_SelectionView>(id);
}

void TouchSwatchPanel::SetViewStyle(int32_t style)
{
    // The touch panels keep to their own styles; a kind shown after a command keeps the style.
    if (style != kLargeThumbnails && style != kTouchList && style != kTileStrip) style = style_;
    style_ = style;
    // The strip style leaves displayViewType and the switch alone, so the full panel's stored
    // choice is not overwritten.
    if (style != kTileStrip) {
        SetCellNumber("displayViewType", style == kTouchList ? 0 : 1);
        if (auto* sw = GetRoot()->findAs<tk::UI_ControlView>(kViewSwitch))
            sw->setValue(style == kTouchList ? 0.0 : 1.0);
    }
    GetList()->SetViewStyle(style);
    if (auto* tree = GetRoot()->findAs<tk::UI_SelectionView>(kList)) tree->setColumnWidths({0, 30, 20});
    ReloadList();
}

void TouchSwatchPanel::SetVisibleKind(int32_t kind)
{
    // Out-of-range kinds are pinned to the nearest end; for example -1 becomes 0.
    kind_ = std::clamp(kind, 0, swatches::kVisibleKindCount - 1);
    SetCellNumber("SwatchType", kind_);
    GetList()->SetFilter(panel::Kind(kind_).filter);
    ReloadList();
}

void TouchSwatchPanel::ReloadList()
{
    // The control's picks are taken into the list first, so Refresh can keep the selection where
    // it can.
    Selection();
    GetList()->Refresh();
    Fill();
}

void TouchSwatchPanel::FollowList()
{
    Selection();
    auto* view = CurrentView();
    // A control showing other rows (after a view switch) is filled afresh.
    const bool inStep = view && view->items().size() == GetList()->Count();
    const auto result = GetList()->Follow();
    // A full refill happens when Follow asks for one, or when the control is out of step and
    // anything changed. Otherwise the edits are applied in place, with filling_ set so the
    // selection callbacks stay quiet.
    if (result.refill || (!inStep && result.changed())) {
        Fill();
    } else if (view && !result.edits.empty()) {
        filling_ = true;
        panel::ApplyEdits(*view, result.edits, GetList()->GetViewStyle(), lmui::DarkTheme());
        filling_ = false;
        GetRoot()->relayout();
    }
}

void TouchSwatchPanel::Fill()
{
    auto* view = CurrentView();
    if (!view) return;
    filling_ = true;
    panel::FillView(*view, nullptr, *GetList(), lmui::DarkTheme());
    filling_ = false;
    GetRoot()->relayout();
}

void TouchSwatchPanel::HighlightActivePaint()
{
    // The swatch painted like the host's active side, else nothing.
    std::optional<CurrentPaint> paint;
    if (PaintStyle.Available())
        if (auto side = PaintStyle.TryGetActiveSide()) paint = PaintStyle.TryGetCurrentPaint(*side);
    // No active side, a mixed paint or no swatch matching the colour all leave nothing selected.
    if (!paint || paint->mixed || !GetList()->SelectColor(paint->color)) GetList()->ClearSelection();
    Fill();
    // The scroll comes after Fill, so the selected row already exists in the view.
    if (auto* view = CurrentView(); view && !GetList()->SelectedRows().empty())
        view->scrollIntoView(GetList()->SelectedRows().front());
}

std::vector<swatches::Entry> TouchSwatchPanel::Selection()
{
    // A control still showing another list's rows (after a view switch) says nothing.
    if (auto* view = CurrentView(); view && view->items().size() == GetList()->Count())
        GetList()->SelectRows(view->selection());
    // When the control is out of step, the list's own earlier selection is what comes back.
    return GetList()->SelectedEntries();
}

// The three flags are ignored; the command object decides how the swatch is made.
LMErr TouchSwatchPanel::NewSwatch(bool, bool, bool)
{
    swatches::ViewState state = CurrentViewState();
    state.selection = Selection();
    auto outcome = commands_.NewSwatch(state);
    // The list is reread even when the command failed.
    ReloadList();
    return outcome.error;
}

void TouchSwatchPanel::Delete(bool ask, bool quiet) { DeleteSelection(ask, quiet); }

bool TouchSwatchPanel::DeleteSelection(bool ask, bool quiet)
{
    swatches::ViewState state = CurrentViewState();
    state.selection = Selection();
    // An empty selection returns false without running the command or reloading the list.
    if (state.selection.empty()) return false;
    auto outcome = commands_.Delete(state, ask, quiet);
    // The command has told the user what went wrong; success gets a word over the panel.
    const bool deleted = outcome.error == kLMNoErr && outcome.done;
    // No message is shown when sUIUtility is null; the panel's identifier tells the utility where
    // to show it.
    if (deleted && sUIUtility) sUIUtility->ShowTransientMessage(kSwatchDeletedMessage, GetOptions().identifier.c_str());
    ReloadList();
    return deleted;
}

}  // namespace lm::controlpanel
