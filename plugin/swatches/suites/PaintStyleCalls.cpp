/*
 * Wraps the paint style suite in sPaintStyle. Each Get and TryGet pair has one shape: a Get call
 * sends a failing code through Check, and a TryGet call turns it into nullopt. GetArtColors copies
 * the host's colour list into a vector and then hands the list back with DisposeArtColors.
 */
#include "swatches/suites/PaintStyleCalls.h"

#include "base/Error.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

bool PaintStyleCalls::Available() const noexcept { return sPaintStyle != nullptr; }

int32_t PaintStyleCalls::GetActiveSide() const { return Answer<int32_t>(sPaintStyle->GetActiveSide); }

std::optional<int32_t> PaintStyleCalls::TryGetActiveSide() const noexcept
{
    // The kLMFillSide start value is dropped on a failing code, so it never reaches the caller as
    // a guess.
    int32_t side = kLMFillSide;
    if (sPaintStyle->GetActiveSide(&side) != kLMNoErr) return std::nullopt;
    return side;
}

CurrentPaint PaintStyleCalls::GetCurrentPaint(int32_t side) const
{
    CurrentPaint paint;
    LMBool mixed = 0;
    Check(sPaintStyle->GetCurrentPaint(side, &paint.color, &mixed));
    // LMBool becomes bool: any nonzero value means mixed.
    paint.mixed = mixed != 0;
    return paint;
}

std::optional<CurrentPaint> PaintStyleCalls::TryGetCurrentPaint(int32_t side) const noexcept
{
    CurrentPaint paint;
    LMBool mixed = 0;
    if (sPaintStyle->GetCurrentPaint(side, &paint.color, &mixed) != kLMNoErr) return std::nullopt;
    paint.mixed = mixed != 0;
    return paint;
}

std::vector<LMColor> PaintStyleCalls::GetArtColors(int32_t options) const
{
    LMColor* colors = nullptr;
    int32_t count = 0;
    Check(sPaintStyle->GetArtColors(options, &colors, &count));
    std::vector<LMColor> out;
    if (colors) {
        // A negative count is read as 0, so count -1 gives an empty vector while the list is still
        // disposed. The copy is taken first because the host's block is released on the next line.
        out.assign(colors, colors + (count > 0 ? count : 0));
        sPaintStyle->DisposeArtColors(colors);
    }
    return out;
}

}  // namespace lm
