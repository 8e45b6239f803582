/*
 * Editor-side wrappers for changing swatch groups through the host suite: creating and removing
 * groups, naming them, inserting and moving swatches, and reordering. Handle results come through
 * Answer and the other calls through Check, while TrySetGroupName leaves the code to the caller.
 */
#include "editor/host/SwatchGroupChanges.h"

#include "base/Error.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

LMSwatchGroupHandle SwatchGroupChangeCalls::NewGroup(LMSwatchListHandle list) const
{
    return Answer<LMSwatchGroupHandle>(sSwatchGroup->NewGroup, list);
}

void SwatchGroupChangeCalls::RemoveGroup(LMSwatchListHandle list, LMSwatchGroupHandle group, bool keepSwatches) const
{
    // keepSwatches becomes the suite's 0 or 1 flag.
    Check(sSwatchGroup->RemoveGroup(list, group, keepSwatches ? 1 : 0));
}

void SwatchGroupChangeCalls::SetGroupName(LMSwatchGroupHandle group, const std::string& name) const
{
    Check(sSwatchGroup->SetGroupName(group, name.c_str()));
}

LMErr SwatchGroupChangeCalls::TrySetGroupName(LMSwatchGroupHandle group, const std::string& name) const noexcept
{
    // The same suite call as SetGroupName, but the code is returned so that a name clash can be
    // handled instead of thrown.
    return sSwatchGroup->SetGroupName(group, name.c_str());
}

LMSwatchHandle SwatchGroupChangeCalls::InsertNthSwatchInGroup(LMSwatchGroupHandle group, int32_t n) const
{
    return Answer<LMSwatchHandle>(sSwatchGroup->InsertNthSwatchInGroup, group, n);
}

void SwatchGroupChangeCalls::MoveSwatch(LMSwatchHandle swatch, LMSwatchGroupHandle group, int32_t n) const
{
    Check(sSwatchGroup->MoveSwatch(swatch, group, n));
}

void SwatchGroupChangeCalls::ReorderSwatches(LMSwatchGroupHandle group, const std::vector<LMSwatchHandle>& order) const
{
    // The whole new order goes to the host as a pointer with an int32_t count taken from the
    // vector's size.
    Check(sSwatchGroup->ReorderSwatches(group, order.data(), int32_t(order.size())));
}

void SwatchGroupChangeCalls::ReorderGroups(LMSwatchListHandle list, const std::vector<LMSwatchGroupHandle>& order) const
{
    Check(sSwatchGroup->ReorderGroups(list, order.data(), int32_t(order.size())));
}

}  // namespace lm
