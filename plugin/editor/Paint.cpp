/*
 * Entry points that check the side and whether the host's paint style service is present, then
 * pass each change to the host. Paint and stroke-weight changes become one undo step each.
 */
#include "editor/Paint.h"

#include "editor/Frame.h"
#include "editor/host/PaintStyleChanges.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMPaintStyleSuite.h"
#include "swatches/suites/PaintStyleCalls.h"

namespace swatches {

LMErr ApplyPaint(int32_t side, const LMColor& color, const UndoTexts& texts)
{
    // Any other side is refused before the host is touched.
    if (side != kLMFillSide && side != kLMStrokeSide) return kLMBadParameterErr;
    if (!lm::PaintStyle.Available()) return kLMCantHappenErr;
    return RunChange(texts, ListChange::No, [&] { lm::PaintStyleChanges.ApplyColorToSelection(side, color); });
}

LMErr SetActiveSide(int32_t side)
{
    if (!lm::PaintStyle.Available()) return kLMCantHappenErr;
    return lm::PaintStyleChanges.TrySetActiveSide(side);
}

LMErr ChangeStrokeWeight(const std::function<LMErr()>& send)
{
    return RunCodedChange(kStrokeTexts, ListChange::No, send);
}

}  // namespace swatches
