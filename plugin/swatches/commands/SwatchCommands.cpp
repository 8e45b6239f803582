// Placeholder bodies until the commands land: every command refuses.
#include "swatches/commands/SwatchCommands.h"

#include "lmsdk/LMErrors.h"

namespace swatches {

namespace {
// An Outcome left at its defaults, except for error, which is set to kLMCantHappenErr.
Outcome Refused()
{
    Outcome o;
    o.error = kLMCantHappenErr;
    return o;
}
}  // namespace

// Each command ignores its arguments and returns the refused outcome without calling the host.
Outcome NewSwatch(const ViewState&, bool, bool, bool) { return Refused(); }
Outcome NewColorGroup(const ViewState&, bool) { return Refused(); }
Outcome Duplicate(const ViewState&) { return Refused(); }
Outcome Delete(const ViewState&, bool, bool) { return Refused(); }
Outcome Merge(const ViewState&) { return Refused(); }
Outcome Ungroup(const ViewState&) { return Refused(); }
Outcome SelectAllUnused(const std::vector<Entry>&) { return Refused(); }
Outcome AddUsedColors(const ViewState&, const AddUsedOptions&) { return Refused(); }
Outcome Sort(const ViewState&, SortOrder) { return Refused(); }
Outcome ApplySwatch(LMSwatchHandle, std::optional<int32_t>) { return Refused(); }
// ReplaceColors returns the refusal code itself, not an Outcome.
LMErr ReplaceColors(const LMColor*, int32_t) { return kLMCantHappenErr; }
// These tests answer false for any input, an empty entry list included.
bool MayDelete(const std::vector<Entry>&) { return false; }
bool MayDuplicate(const std::vector<Entry>&) { return false; }
bool MayMerge(const std::vector<Entry>&) { return false; }
bool NewSwatchPaintDefined(std::optional<int32_t>) { return false; }

}  // namespace swatches
