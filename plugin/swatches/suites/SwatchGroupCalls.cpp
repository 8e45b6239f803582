/*
 * Wraps the swatch group suite in sSwatchGroup. The Count and GetNth calls forward to the host
 * through Answer. Groups and SwatchesInGroup build whole lists from them with AllOf: they count
 * once, then the lambda asks for each index. Available reports whether sSwatchGroup is set.
 */
#include "swatches/suites/SwatchGroupCalls.h"

#include "base/Error.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

bool SwatchGroupCalls::Available() const noexcept { return sSwatchGroup != nullptr; }

int32_t SwatchGroupCalls::CountGroups(LMSwatchListHandle list) const
{
    return Answer<int32_t>(sSwatchGroup->CountGroups, list);
}

LMSwatchGroupHandle SwatchGroupCalls::GetNthGroup(LMSwatchListHandle list, int32_t n) const
{
    return Answer<LMSwatchGroupHandle>(sSwatchGroup->GetNthGroup, list, n);
}

std::vector<LMSwatchGroupHandle> SwatchGroupCalls::Groups(LMSwatchListHandle list) const
{
    // CountGroups runs before AllOf is entered. The lambda captures list by reference and maps an
    // index to its group with GetNthGroup.
    return AllOf<LMSwatchGroupHandle>(CountGroups(list), [&](int32_t i) { return GetNthGroup(list, i); });
}

std::string SwatchGroupCalls::GetGroupName(LMSwatchGroupHandle group) const
{
    // The name comes through NameAnswer, as every name in these calls does.
    return NameAnswer(sSwatchGroup->GetGroupName, group);
}

int32_t SwatchGroupCalls::CountSwatchesInGroup(LMSwatchGroupHandle group) const
{
    return Answer<int32_t>(sSwatchGroup->CountSwatchesInGroup, group);
}

LMSwatchHandle SwatchGroupCalls::GetNthSwatchInGroup(LMSwatchGroupHandle group, int32_t n) const
{
    return Answer<LMSwatchHandle>(sSwatchGroup->GetNthSwatchInGroup, group, n);
}

std::vector<LMSwatchHandle> SwatchGroupCalls::SwatchesInGroup(LMSwatchGroupHandle group) const
{
    // Same shape as Groups: the count comes first, then each index is looked up through
    // GetNthSwatchInGroup.
    return AllOf<LMSwatchHandle>(CountSwatchesInGroup(group), [&](int32_t i) { return GetNthSwatchInGroup(group, i); });
}

LMSwatchGroupHandle SwatchGroupCalls::GetGroupOfSwatch(LMSwatchHandle swatch) const
{
    // The reverse of SwatchesInGroup: from a swatch to the group holding it.
    return Answer<LMSwatchGroupHandle>(sSwatchGroup->GetGroupOfSwatch, swatch);
}

}  // namespace lm
