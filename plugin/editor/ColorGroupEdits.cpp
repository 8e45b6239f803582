// The host's colour-group editor, run as one change of the document.
#include "base/Messages.h"
#include "editor/Commands.h"
#include "editor/Frame.h"
#include "editor/host/ColorHarmonyChanges.h"
#include "lmsdk/LMErrors.h"
#include "swatches/suites/SwatchGroupCalls.h"

namespace swatches {

Outcome EditColorGroups(const std::vector<LMSwatchGroupHandle>& groups, bool artSelected)
{
    Outcome out;
    // With no groups or no harmony editor, the outcome is returned as built, without running a
    // change.
    if (groups.empty() || !lm::ColorHarmonyChanges.Available()) return out;
    out.error = RunCodedChange(kEditColorsTexts, ListChange::Yes, [&] {
        for (auto group : groups)
            if (lm::SwatchGroup.CountSwatchesInGroup(group) == 0)
                throw Refusal(kLMBadParameterErr, lm::kEmptyColorGroup);
        // artSelected reaches the editor only for a single group.
        return groups.size() == 1 ? lm::ColorHarmonyChanges.EditGroup(groups.front(), artSelected)
                                  : lm::ColorHarmonyChanges.EditGroups(groups);
    });
    out.done = out.error == kLMNoErr;
    return out;
}

}  // namespace swatches
