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
    return AllOf<LMSwatchHandle>(CountSwatches(list), [&](int32_t i) { return GetNthSwatch(list, i); });
}

LMSwatchHandle SwatchListCalls::GetSwatchByName(LMSwatchListHandle list, const std::string& name) const
{
    return Answer<LMSwatchHandle>(sSwatchList->GetSwatchByName, list, name.c_str());
}

LMSwatchHandle SwatchListCalls::FindSwatchByName(LMSwatchListHandle list, const std::string& name) const noexcept
{
    LMSwatchHandle swatch = nullptr;
    return sSwatchList->GetSwatchByName(list, name.c_str(), &swatch) == kLMNoErr ? swatch : nullptr;
}

LMSwatchHandle SwatchListCalls::GetSwatchByColor(LMSwatchListHandle list, const LMColor& color) const
{
    return Answer<LMSwatchHandle>(sSwatchList->GetSwatchByColor, list, &color);
}

LMSwatchHandle SwatchListCalls::InsertNthSwatch(LMSwatchListHandle list, int32_t n) const
{
    return Answer<LMSwatchHandle>(sSwatchList->InsertNthSwatch, list, n);
}

void SwatchListCalls::RemoveSwatch(LMSwatchListHandle list, LMSwatchHandle swatch) const
{
    Check(sSwatchList->RemoveSwatch(list, swatch));
}

std::string SwatchListCalls::GetSwatchName(LMSwatchHandle swatch) const
{
    return NameAnswer(sSwatchList->GetSwatchName, swatch);
}

void SwatchListCalls::SetSwatchName(LMSwatchHandle swatch, const std::string& name) const
{
    Check(sSwatchList->SetSwatchName(swatch, name.c_str()));
}

LMErr SwatchListCalls::TrySetSwatchName(LMSwatchHandle swatch, const std::string& name) const noexcept
{
    return sSwatchList->SetSwatchName(swatch, name.c_str());
}

LMColor SwatchListCalls::GetSwatchColor(LMSwatchHandle swatch) const
{
    return Answer<LMColor>(sSwatchList->GetSwatchColor, swatch);
}

void SwatchListCalls::SetSwatchColor(LMSwatchHandle swatch, const LMColor& color) const
{
    Check(sSwatchList->SetSwatchColor(swatch, &color));
}

}  // namespace lm
