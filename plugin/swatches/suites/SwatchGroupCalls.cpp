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
    return AllOf<LMSwatchGroupHandle>(CountGroups(list), [&](int32_t i) { return GetNthGroup(list, i); });
}

LMSwatchGroupHandle SwatchGroupCalls::NewGroup(LMSwatchListHandle list) const
{
    return Answer<LMSwatchGroupHandle>(sSwatchGroup->NewGroup, list);
}

void SwatchGroupCalls::RemoveGroup(LMSwatchListHandle list, LMSwatchGroupHandle group, bool keepSwatches) const
{
    Check(sSwatchGroup->RemoveGroup(list, group, keepSwatches ? 1 : 0));
}

std::string SwatchGroupCalls::GetGroupName(LMSwatchGroupHandle group) const
{
    return NameAnswer(sSwatchGroup->GetGroupName, group);
}

void SwatchGroupCalls::SetGroupName(LMSwatchGroupHandle group, const std::string& name) const
{
    Check(sSwatchGroup->SetGroupName(group, name.c_str()));
}

LMErr SwatchGroupCalls::TrySetGroupName(LMSwatchGroupHandle group, const std::string& name) const noexcept
{
    return sSwatchGroup->SetGroupName(group, name.c_str());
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
    return AllOf<LMSwatchHandle>(CountSwatchesInGroup(group), [&](int32_t i) { return GetNthSwatchInGroup(group, i); });
}

LMSwatchHandle SwatchGroupCalls::InsertNthSwatchInGroup(LMSwatchGroupHandle group, int32_t n) const
{
    return Answer<LMSwatchHandle>(sSwatchGroup->InsertNthSwatchInGroup, group, n);
}

void SwatchGroupCalls::MoveSwatch(LMSwatchHandle swatch, LMSwatchGroupHandle group, int32_t n) const
{
    Check(sSwatchGroup->MoveSwatch(swatch, group, n));
}

LMSwatchGroupHandle SwatchGroupCalls::GetGroupOfSwatch(LMSwatchHandle swatch) const
{
    return Answer<LMSwatchGroupHandle>(sSwatchGroup->GetGroupOfSwatch, swatch);
}

void SwatchGroupCalls::ReorderSwatches(LMSwatchGroupHandle group, const std::vector<LMSwatchHandle>& order) const
{
    Check(sSwatchGroup->ReorderSwatches(group, order.data(), int32_t(order.size())));
}

void SwatchGroupCalls::ReorderGroups(LMSwatchListHandle list, const std::vector<LMSwatchGroupHandle>& order) const
{
    Check(sSwatchGroup->ReorderGroups(list, order.data(), int32_t(order.size())));
}

}  // namespace lm
