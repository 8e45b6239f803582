// Changes to the paint of the selected art and to the side new paint goes to.
#pragma once

#include "editor/UndoTexts.h"
#include "lmsdk/LMColor.h"
#include "lmsdk/LMTypes.h"

#include <functional>

namespace swatches {

// Paints `side` (kLMFillSide or kLMStrokeSide) of the selected art with `color`, as one
// undo step with `texts`.
LMErr ApplyPaint(int32_t side, const LMColor& color, const UndoTexts& texts = kApplyTexts);

// Makes `side` the one the host's paint controls and new paint follow; the host's answer.
LMErr SetActiveSide(int32_t side);

// A stroke-weight change the host's paint style provider makes when `send` asks it, as one
// undo step.
LMErr ChangeStrokeWeight(const std::function<LMErr()>& send);

}  // namespace swatches
