#include "editor/Rename.h"

#include "editor/Frame.h"
#include "editor/host/CustomColorChanges.h"
#include "editor/host/SwatchGroupChanges.h"
#include "editor/host/SwatchListChanges.h"

namespace swatches {

RenameResult RenameEntry(const Entry& entry, const LMColor& color, const std::string& name)
{
    RenameResult out;
    out.refused = entry.isGroup() ? lm::SwatchGroupChanges.TrySetGroupName(entry.group, name)
                                  : lm::SwatchListChanges.TrySetSwatchName(entry.swatch, name);
    if (out.refused) return out;
    out.error = RunChange(kRenameTexts, ListChange::Yes, [&] {
        if (!entry.isGroup() && color.kind == kLMCustomColor)
            lm::CustomColorChanges.SetCustomColorName(color.c.c.color, name);
    });
    return out;
}

}  // namespace swatches
