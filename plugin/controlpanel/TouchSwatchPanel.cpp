#include "controlpanel/TouchSwatchPanel.h"

#include "base/HostSuites.h"
#include "lmsdk/LMErrors.h"
#include "panel/SwatchRows.h"
#include "panel/ViewStyles.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "toolkit/Controls.h"
#include "toolkit/SelectionView.h"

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
    o.height = minimized ? 40 : 220;
    return o;
}

}  // namespace

bool TouchColorThemesEnabled()
{
    const char* value = std::getenv("ENABLETINTARA_INTWS");
    if (!value || !*value) return false;
    char* end = nullptr;
    long n = std::strtol(value, &end, 10);
    return end != value && *end == '\0' && n != 0;
}

TouchSwatchPanel::TouchSwatchPanel(LMPluginRef plugin, TouchSwatchCommands& commands)
    : TouchSwatchPanel(plugin, commands, kIdentifier, false)
{}

TouchSwatchPanel::TouchSwatchPanel(LMPluginRef plugin, TouchSwatchCommands& commands, const char* identifier,
                                   bool minimized)
    : LMUITouchBasePanel(plugin, kResource, Options(identifier, minimized)), commands_(commands)
{
    if (minimized) {
        SetCellBool("isMinimized", true);
        style_ = kTileStrip;
    } else {
        style_ = GetCellNumber("displayViewType") == 0 ? kTouchList : kLargeThumbnails;
        if (TouchColorThemesEnabled()) BuildColorThemesView();
    }
    Wire();
    SetViewStyle(style_);
}

void TouchSwatchPanel::Wire()
{
    if (auto* sw = GetRoot()->findAs<tk::UI_ControlView>(kViewSwitch))
        sw->NotifyWhenChanged([this](tk::UI_ControlView& v) {
            SetViewStyle(tk::toNumber(v.value()) == 0 ? kTouchList : kLargeThumbnails);
        });
    auto press = [this](const char* id, LMErr (TouchSwatchPanel::*action)()) {
        if (auto* b = GetRoot()->findAs<tk::UI_Button>(id))
            b->onPress([this, action](tk::UI_Button&, int) { (this->*action)(); });
    };
    press("NewSwatch", &TouchSwatchPanel::NewSwatch);
    press("DeleteSwatch", &TouchSwatchPanel::Delete);
}

void TouchSwatchPanel::BuildColorThemesView()
{
    // A sub-view for the colour-themes content, in place of the swatches while shown.
    tk::NodePtr view(new tk::UI_SubView);
    view->UI_SetNodeID(kThemesView);
    for (const char* id : {"Launch Tintara Website", "RefreshTintara"}) {
        tk::NodePtr b(new tk::UI_PictureButton);
        b->UI_SetNodeID(id);
        b->setImage(std::string(id) == "RefreshTintara" ? "SP_Refresh_N" : "SP_Web_N");
        view->addChild(b);
    }
    view->setVisible(GetCellNumber("isSwatchView") == 0);
    GetRoot()->addChild(view);
}

bool TouchSwatchPanel::HasColorThemesView() const { return GetRoot()->find(kThemesView) != nullptr; }

tk::UI_SelectionView* TouchSwatchPanel::CurrentView() const
{
    const char* id = style_ == kTileStrip ? kStrip : style_ == kTouchList ? kList : kGrid;
    return GetRoot()->findAs<tk::UI_SelectionView>(id);
}

void TouchSwatchPanel::SetViewStyle(int32_t style)
{
    style_ = style;
    if (style != kTileStrip) {
        SetCellNumber("displayViewType", style == kTouchList ? 0 : 1);
        if (auto* sw = GetRoot()->findAs<tk::UI_ControlView>(kViewSwitch))
            sw->setValue(style == kTouchList ? 0.0 : 1.0);
    }
    list_.SetViewStyle(style);
    if (auto* tree = GetRoot()->findAs<tk::UI_SelectionView>(kList)) tree->setColumnWidths({0, 30, 20});
    ReloadList();
}

void TouchSwatchPanel::SetVisibleKind(int32_t kind)
{
    kind_ = std::clamp(kind, 0, swatches::kVisibleKindCount - 1);
    SetCellNumber("SwatchType", kind_);
    list_.SetFilter(panel::Kind(kind_).filter);
    ReloadList();
}

void TouchSwatchPanel::ReloadList()
{
    Selection();
    list_.Refresh();
    Fill();
}

void TouchSwatchPanel::Fill()
{
    auto* view = CurrentView();
    if (!view) return;
    panel::FillView(*view, nullptr, list_, false);
    GetRoot()->relayout();
}

void TouchSwatchPanel::HighlightActivePaint()
{
    // The swatch painted like the host's active side, else nothing.
    std::optional<CurrentPaint> paint;
    if (PaintStyle.Available())
        if (auto side = PaintStyle.TryGetActiveSide()) paint = PaintStyle.TryGetCurrentPaint(*side);
    if (!paint || paint->mixed || !list_.SelectColor(paint->color)) list_.ClearSelection();
    Fill();
    if (auto* view = CurrentView(); view && !list_.SelectedRows().empty())
        view->scrollIntoView(list_.SelectedRows().front());
}

std::vector<swatches::Entry> TouchSwatchPanel::Selection()
{
    // A control still showing another list's rows (after a view switch) says nothing.
    if (auto* view = CurrentView(); view && view->items().size() == list_.Count()) list_.SelectRows(view->selection());
    return list_.SelectedEntries();
}

LMErr TouchSwatchPanel::NewSwatch()
{
    swatches::ViewState state;
    state.selection = Selection();
    auto outcome = commands_.NewSwatch(state);
    ReloadList();
    return outcome.error;
}

LMErr TouchSwatchPanel::Delete()
{
    swatches::ViewState state;
    state.selection = Selection();
    if (state.selection.empty()) return kLMNoErr;
    auto outcome = commands_.Delete(state);
    // The command has told the user what went wrong; success gets a word over the panel.
    if (outcome.error == kLMNoErr && outcome.done && sUIUtility)
        sUIUtility->ShowTransientMessage(kSwatchDeletedMessage, GetOptions().identifier.c_str());
    ReloadList();
    return outcome.error;
}

}  // namespace lm::controlpanel
