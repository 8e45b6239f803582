/*
 * Builds the touch control bar's fill/stroke group and swaps the layout's stock selector for one
 * that also reports every click. The constructor finds the selector by node ID and copies its
 * tooltip and fixed size onto a TouchSelector. A value change on it sets the host's active side (1
 * stroke, else fill), and every press runs Pressed to open the touch colour panel. Refresh pushes
 * the controller's paint and the host's active side back into whichever selector the root holds.
 */
#include "controlpanel/TouchFillStrokeControlGroup.h"

#include "editor/Paint.h"

#include "base/HostSuites.h"
#include "controlpanel/FillStrokeGroup.h"
#include "controlpanel/SwatchTile.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "toolkit/HostControls.h"

namespace lm::controlpanel {

namespace {

constexpr char kSelector[] = "TouchSwatch";

// The selector hears every press, not only those that change the active side.
class TouchSelector : public tk::UI_StrokeFillSelector {
public:
    std::function<void()> pressed;
    void onClick(tk::Point local, int modifiers) override
    {
        // The base class handles the click first; the callback runs only when one has been set.
        tk::UI_StrokeFillSelector::onClick(local, modifiers);
        if (pressed) pressed();
    }
};

BasePanelCreationOptions Options()
{
    BasePanelCreationOptions o;
    o.wantsWindowMenuItem = false;
    o.title = kFillStrokeGroupTitle;
    o.identifier = TouchFillStrokeControlGroup::kGroupName;
    o.width = 0;
    o.height = 0;
    return o;
}

}  // namespace

TouchFillStrokeControlGroup::TouchFillStrokeControlGroup(LMPluginRef plugin, FillStrokeController& controller)
    : LMUIBaseControlPanelGroup(plugin, kResource, Options()), controller_(controller)
{
    // The layout's selector gives way to one that reports every press.
    if (auto* old = GetRoot()->findAs<tk::UI_StrokeFillSelector>(kSelector)) {
        boost::intrusive_ptr<TouchSelector> selector(new TouchSelector);
        selector->UI_SetNodeID(kSelector);
        selector->setToolTip(old->toolTip());
        selector->setFixedSize(old->fixedWidth(), old->fixedHeight());
        selector->smallMode = true;
        selector->pressed = [this] { Pressed(); };
        selector->NotifyWhenChanged([](tk::UI_ControlView& v) {
            swatches::SetActiveSide(tk::toNumber(v.value()) == 1 ? kLMStrokeSide : kLMFillSide);
        });
        auto* parent = old->parent();
        parent->removeChild(old);
        parent->addChild(selector);
        // The swapped child has to be placed again, so the whole root is laid out anew.
        GetRoot()->relayout();
    }
    // Fills the selector once so it shows the current paint before any later Refresh call.
    Refresh();
}

void TouchFillStrokeControlGroup::Pressed()
{
    int32_t side = kLMFillSide;
    // Without the paint-style suite, or when the host reports no side, the colour panel opens on
    // the fill side.
    if (PaintStyle.Available()) side = PaintStyle.TryGetActiveSide().value_or(side);
    // Passes 2 for the stroke side and 1 otherwise; nothing opens when sTouchColorPanel is null.
    if (sTouchColorPanel) sTouchColorPanel->OpenColorPanel(side == kLMStrokeSide ? 2 : 1);
}

void TouchFillStrokeControlGroup::Refresh()
{
    auto* selector = GetRoot()->findAs<tk::UI_StrokeFillSelector>(kSelector);
    auto paint = controller_.ReadPaint();
    // With no selector in the tree or no paint read, the selector is left as it was.
    if (!selector || !paint) return;
    // A mixed fill or stroke shows as no colour (nullopt) rather than any one of the mixed
    // colours.
    selector->fill = paint->fillMixed ? std::nullopt : ScreenColor(paint->fill);
    selector->stroke = paint->strokeMixed ? std::nullopt : ScreenColor(paint->stroke);
    // When no side is reported, the selector keeps its current value and only the colours change.
    if (auto side = PaintStyle.Available() ? PaintStyle.TryGetActiveSide() : std::nullopt)
        selector->setValue(*side == kLMStrokeSide ? 1.0 : 0.0);
    selector->invalidate();
}

}  // namespace lm::controlpanel
