/*
 * RenameEntry asks the host about the name first, outside any undo step, and opens a change only
 * once the name is accepted. SetColorGroupName instead sets the name inside the change and turns a
 * name refusal into a Refusal.
 */
#include "editor/Rename.h"

#include "editor/Frame.h"
#include "editor/host/CustomColorChanges.h"
#include "editor/host/SwatchGroupChanges.h"
#include "editor/host/SwatchListChanges.h"
#include "lmsdk/LMErrors.h"
#include "swatches/SwatchNames.h"

namespace swatches {

RenameResult RenameEntry(const Entry& entry, const LMColor& color, const std::string& name)
{
    RenameResult out;
    // A nonzero answer is the host's refusal. It is returned as it is, with error left at zero.
    out.refused = entry.isGroup() ? lm::SwatchGroupChanges.TrySetGroupName(entry.group, name)
                                  : lm::SwatchListChanges.TrySetSwatchName(entry.swatch, name);
    if (out.refused) return out;
    out.error = RunChange(kRenameTexts, ListChange::Yes, [&] {
        // A tint names its own swatch; the ink keeps its name for its other swatches.
        if (!entry.isGroup() && color.kind == kLMCustomColor && color.c.c.tint == 0)
            lm::CustomColorChanges.SetCustomColorName(color.c.c.color, name);
    });
    return out;
}

LMErr SetColorGroupName(LMSwatchGroupHandle group, const std::string& name)
{
    return RunChange(kGroupOptionsTexts, ListChange::Yes, [&] {
        const LMErr code = lm::SwatchGroupChanges.TrySetGroupName(group, name);
        // These three name codes are shown to the user with a message. Any other nonzero code is
        // thrown as a plain failure.
        if (code == kLMNameInUseErr || code == kLMNameTakenErr || code == kLMNameTooLongErr)
            throw Refusal(code, InlineRenameMessage(code, name.empty()));
        if (code) throw lm::Error(code);
    });
}

}  // namespace swatches
