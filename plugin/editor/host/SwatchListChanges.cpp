/*
 * Wraps the host swatch list suite for inserting, removing, naming and recolouring swatches.
 * Handle results come through Answer and other failures through Check, while TrySetSwatchName
 * returns the code unraised.
 */
#include "editor/host/SwatchListChanges.h"

#include "base/Error.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

LMSwatchHandle SwatchListChangeCalls::InsertNthSwatch(LMSwatchListHandle list, int32_t n) const
{
    return Answer<LMSwatchHandle>(sSwatchList->InsertNthSwatch, list, n);
}

void SwatchListChangeCalls::RemoveSwatch(LMSwatchListHandle list, LMSwatchHandle swatch) const
{
    Check(sSwatchList->RemoveSwatch(list, swatch));
}

void SwatchListChangeCalls::SetSwatchName(LMSwatchHandle swatch, const std::string& name) const
{
    Check(sSwatchList->SetSwatchName(swatch, name.c_str()));
}

LMErr SwatchListChangeCalls::TrySetSwatchName(LMSwatchHandle swatch, const std::string& name) const noexcept
{
    // The same suite call as SetSwatchName; only the handling of the code differs.
    return sSwatchList->SetSwatchName(swatch, name.c_str());
}

void SwatchListChangeCalls::SetSwatchColor(LMSwatchHandle swatch, const LMColor& color) const
{
    Check(sSwatchList->SetSwatchColor(swatch, &color));
}

}  // namespace lm
