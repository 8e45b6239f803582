/*
 * Keeps the fill/stroke selector in step with the host's paint style. It reads the current fill
 * and stroke paints and the active side, and passes the user's side choice back to the host. If
 * the host refuses the choice, the selector is redrawn from the host.
 */
#include "panel/PaintSideSelector.h"

#include "editor/Paint.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "panel/SwatchList.h"
#include "swatches/suites/PaintStyleCalls.h"
#include "toolkit/HostControls.h"

namespace panel {
namespace {

std::optional<tk::Color> Shown(int32_t side)
{
    const auto paint = lm::PaintStyle.TryGetCurrentPaint(side);
    // A missing, mixed or None paint shows no colour on that side.
    if (!paint || paint->mixed || paint->color.kind == kLMNoneColor) return std::nullopt;
    return ScreenColor(paint->color);
}

}  // namespace

void ShowHostPaints(tk::UI_StrokeFillSelector& selector)
{
    if (!lm::PaintStyle.Available()) return;
    selector.fill = Shown(kLMFillSide);
    selector.stroke = Shown(kLMStrokeSide);
    // The selector's value is 1.0 for stroke and 0.0 for fill. When the host gives no active side,
    // the selector is left as it is.
    if (auto side = lm::PaintStyle.TryGetActiveSide()) selector.setValue(*side == kLMStrokeSide ? 1.0 : 0.0);
    selector.invalidate();
}

void TakeChosenSide(tk::UI_StrokeFillSelector& selector)
{
    // A non-zero result means the host refused, so the host's state is shown again.
    if (swatches::SetActiveSide(SelectorSide(selector)) != 0) ShowHostPaints(selector);
}

int32_t SelectorSide(const tk::UI_StrokeFillSelector& selector)
{
    return selector.strokeActive() ? kLMStrokeSide : kLMFillSide;
}

}  // namespace panel
