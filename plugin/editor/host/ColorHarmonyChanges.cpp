/*
 * Forwards the editor's colour-group edits to the host's colour harmony suite, answering
 * kLMNotImplementedErr without any call while the host has not supplied that suite.
 */
#include "editor/host/ColorHarmonyChanges.h"

#include "base/HostSuites.h"
#include "lmsdk/LMErrors.h"

namespace lm {

bool ColorHarmonyChangeCalls::Available() const noexcept { return sColorHarmony != nullptr; }

LMErr ColorHarmonyChangeCalls::EditGroup(LMSwatchGroupHandle group, bool artSelected) const noexcept
{
    // The bool becomes the suite's 0 or 1 flag.
    return sColorHarmony ? sColorHarmony->EditGroup(group, artSelected ? 1 : 0) : kLMNotImplementedErr;
}

LMErr ColorHarmonyChangeCalls::EditGroups(const std::vector<LMSwatchGroupHandle>& groups) const noexcept
{
    return sColorHarmony ? sColorHarmony->EditGroups(groups.data(), int32_t(groups.size())) : kLMNotImplementedErr;
}

}  // namespace lm
