#include "swatches/suites/SwatchGroupCalls.h"

#include "shell/Error.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/NameBuffer.h"

namespace lm {

bool SwatchGroupCalls::Available() const noexcept { return sSwatchGroup != nullptr; }

int32_t SwatchGroupCalls::CountGroups(LMSwatchListHandle list) const
{
    int32_t count = 0;
    Check(sSwatchGroup->CountGroups(list, &count));
    return count;
}

LMSwatchGroupHandle SwatchGroupCalls::GetNthGroup(LMSwatchListHandle list, int32_t n) const
{
    LMSwatchGroupHandle group = nullptr;
    Check(sSwatchGroup->GetNthGroup(list, n, &group));
    return group;
}

std::vector<LMSwatchGroupHandle> SwatchGroupCalls::Groups(LMSwatchListHandle list) const
{
    const int32_t count = CountGroups(list);
    std::vector<LMSwatchGroupHandle> out;
    out.reserve(size_t(count > 0 ? count : 0));
    for (int32_t i = 0; i < count; ++i) out.push_back(GetNthGroup(list, i));
    return out;
}

LMSwatchGroupHandle SwatchGroupCalls::NewGroup(LMSwatchListHandle list) const
{
    LMSwatchGroupHandle group = nullptr;
    Check(sSwatchGroup->NewGroup(list, &group));
    return group;
}

void SwatchGroupCalls::RemoveGroup(LMSwatchListHandle list, LMSwatchGroupHandle group, bool keepSwatches) const
{
    Check(sSwatchGroup->RemoveGroup(list, group, keepSwatches ? 1 : 0));
}

std::string SwatchGroupCalls::GetGroupName(LMSwatchGroupHandle group) const
{
    char name[kNameBufferSize];
    Check(sSwatchGroup->GetGroupName(group, name, sizeof name));
    return name;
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
    int32_t count = 0;
    Check(sSwatchGroup->CountSwatchesInGroup(group, &count));
    return count;
}

LMSwatchHandle SwatchGroupCalls::GetNthSwatchInGroup(LMSwatchGroupHandle group, int32_t n) const
{
    LMSwatchHandle swatch = nullptr;
    Check(sSwatchGroup->GetNthSwatchInGroup(group, n, &swatch));
    return swatch;
}

std::vector<LMSwatchHandle> SwatchGroupCalls::SwatchesInGroup(LMSwatchGroupHandle group) const
{
    const int32_t count = CountSwatchesInGroup(group);
    std::vector<LMSwatchHandle> out;
    out.reserve(size_t(count > 0 ? count : 0));
    for (int32_t i = 0; i < count; ++i) out.push_back(GetNthSwatchInGroup(group, i));
    return out;
}

LMSwatchHandle SwatchGroupCalls::InsertNthSwatchInGroup(LMSwatchGroupHandle group, int32_t n) const
{
    LMSwatchHandle swatch = nullptr;
    Check(sSwatchGroup->InsertNthSwatchInGroup(group, n, &swatch));
    return swatch;
}

void SwatchGroupCalls::MoveSwatch(LMSwatchHandle swatch, LMSwatchGroupHandle group, int32_t n) const
{
    Check(sSwatchGroup->MoveSwatch(swatch, group, n));
}

LMSwatchGroupHandle SwatchGroupCalls::GetGroupOfSwatch(LMSwatchHandle swatch) const
{
    LMSwatchGroupHandle group = nullptr;
    Check(sSwatchGroup->GetGroupOfSwatch(swatch, &group));
    return group;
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
