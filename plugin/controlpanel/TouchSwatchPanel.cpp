#include "controlpanel/TouchSwatchPanel.h"

#include "controlpanel/SwatchTile.h"
#include "lmsdk/LMErrors.h"
#include "shell/HostSuites.h"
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
constexpr double kTouchListRow = 31;
constexpr double kLargeTile = 29;
constexpr double kStripTile = 25;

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

// Whether the visible kind lists a colour of this kind (groups are not listed here).
bool Shows(int32_t visibleKind, int32_t colorKind)
{
    switch (visibleKind) {
    case 1: return colorKind != kLMGradientColor && colorKind != kLMPatternColor;
    case 2: return colorKind == kLMGradientColor;
    case 3: return colorKind == kLMPatternColor;
    case 4: return false;
    default: return true;
    }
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

TouchSwatchPanel::TouchSwatchPanel(LMPluginRef plugin, TouchSwatchSource& source, TouchSwatchCommands& commands)
    : TouchSwatchPanel(plugin, source, commands, kIdentifier, false)
{}

TouchSwatchPanel::TouchSwatchPanel(LMPluginRef plugin, TouchSwatchSource& source, TouchSwatchCommands& commands,
                                   const char* identifier, bool minimized)
    : LMUITouchBasePanel(plugin, kResource, Options(identifier, minimized)), source_(source), commands_(commands)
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
    if (auto* tree = GetRoot()->findAs<tk::UI_SelectionView>(kList)) {
        tree->setItemSize(kTouchListRow);
        tree->setColumnWidths({0, 30, 20});
    }
    if (auto* grid = GetRoot()->findAs<tk::UI_SelectionView>(kGrid)) grid->setItemSize(kLargeTile);
    if (auto* strip = GetRoot()->findAs<tk::UI_SelectionView>(kStrip)) strip->setItemSize(kStripTile);
    ReloadList();
}

void TouchSwatchPanel::SetVisibleKind(int32_t kind)
{
    kind_ = std::clamp(kind, 0, 4);
    SetCellNumber("SwatchType", kind_);
    ReloadList();
}

void TouchSwatchPanel::ReloadList()
{
    auto* view = CurrentView();
    std::vector<LMSwatchHandle> selected;
    if (view)
        for (int i : view->selection())
            if (size_t(i) < entries_.size()) selected.push_back(entries_[size_t(i)].swatch);
    entries_.clear();
    for (auto& s : source_.Swatches())
        if (Shows(kind_, s.color.kind)) entries_.push_back(s);
    if (!view) return;
    view->removeAllItems();
    for (auto& e : entries_) {
        tk::ListItem item;
        item.text = e.name;
        item.color = ScreenColor(e.color);
        if (e.color.kind == kLMGradientColor) item.gradient = {{0, {1, 1, 1, 1}}, {1, {0, 0, 0, 1}}};
        item.data = e.swatch;
        view->addItem(std::move(item));
    }
    for (size_t i = 0; i < entries_.size(); ++i)
        if (std::find(selected.begin(), selected.end(), entries_[i].swatch) != selected.end())
            view->select(int(i), true);
    GetRoot()->relayout();
}

void TouchSwatchPanel::HighlightActivePaint()
{
    auto* view = CurrentView();
    if (!view) return;
    LMSwatchHandle active = source_.ActivePaintSwatch();
    view->clearSelection();
    for (size_t i = 0; i < entries_.size(); ++i)
        if (active && entries_[i].swatch == active) {
            view->select(int(i));
            view->scrollIntoView(int(i));
        }
}

std::vector<swatches::Entry> TouchSwatchPanel::Selection() const
{
    std::vector<swatches::Entry> out;
    if (auto* view = CurrentView())
        for (int i : view->selection())
            if (size_t(i) < entries_.size()) out.push_back({entries_[size_t(i)].swatch, nullptr});
    return out;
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
