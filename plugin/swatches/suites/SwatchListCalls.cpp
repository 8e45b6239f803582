/*
 * Wraps the swatch list suite in sSwatchList. It counts, indexes and looks up swatches by name or
 * colour, and reads a swatch's name and colour. The throwing calls go through Answer or
 * NameAnswer. FindSwatchByName calls the suite itself and maps a failing code to null. Swatches
 * counts once and then fetches each index.
 */
#include "swatches/suites/SwatchListCalls.h"

#include "base/Error.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

bool SwatchListCalls::Available() const noexcept { return sSwatchList != nullptr; }

int32_t SwatchListCalls::CountSwatches(LMSwatchListHandle list) const
{
    return Answer<int32_t>(sSwatchList->CountSwatches, list);
}

LMSwatchHandle SwatchListCalls::GetNthSwatch(LMSwatchListHandle list, int32_t n) const
{
    return Answer<LMSwatchHandle>(sSwatchList->GetNthSwatch, list, n);
}

std::vector<LMSwatchHandle> SwatchListCalls::Swatches(LMSwatchListHandle list) const
{
    // The lambda captures list by reference and fetches swatch i with GetNthSwatch.
    return AllOf<LMSwatchHandle>(CountSwatches(list), [&](int32_t i) { return GetNthSwatch(list, i); });
}

LMSwatchHandle SwatchListCalls::GetSwatchByName(LMSwatchListHandle list, const std::string& name) const
{
    return Answer<LMSwatchHandle>(sSwatchList->GetSwatchByName, list, name.c_str());
}

LMSwatchHandle SwatchListCalls::FindSwatchByName(LMSwatchListHandle list, const std::string& name) const noexcept
{
    LMSwatchHandle swatch = nullptr;
    // swatch starts null and a failing code also gives null, so the result does not tell failure
    // from no match.
    return sSwatchList->GetSwatchByName(list, name.c_str(), &swatch) == kLMNoErr ? swatch : nullptr;
}

LMSwatchHandle SwatchListCalls::GetSwatchByColor(LMSwatchListHandle list, const LMColor& color) const
{
    // The address of the caller's colour is passed. The host reads it during the call.
    return Answer<LMSwatchHandle>(sSwatchList->GetSwatchByColor, list, &color);
}

std::string SwatchListCalls::GetSwatchName(LMSwatchHandle swatch) const
{
    return NameAnswer(sSwatchList->GetSwatchName, swatch);
}

LMColor SwatchListCalls::GetSwatchColor(LMSwatchHandle swatch) const
{
    return Answer<LMColor>(sSwatchList->GetSwatchColor, swatch);
}

}  // namespace lm
