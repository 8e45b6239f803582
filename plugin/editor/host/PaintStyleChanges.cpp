/*
 * Forwards paint changes to the host paint style suite. The side switch returns its code for the
 * caller to judge, while applying and replacing colours throw on failure.
 */
#include "editor/host/PaintStyleChanges.h"

#include "base/Error.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"

namespace lm {

LMErr PaintStyleChangeCalls::TrySetActiveSide(int32_t side) const noexcept { return sPaintStyle->SetActiveSide(side); }

void PaintStyleChangeCalls::ApplyColorToSelection(int32_t side, const LMColor& color) const
{
    Check(sPaintStyle->ApplyColorToSelection(side, &color));
}

void PaintStyleChangeCalls::ReplaceColor(const LMColor& oldColor, const LMColor& newColor) const
{
    Check(sPaintStyle->ReplaceColor(&oldColor, &newColor));
}

}  // namespace lm
