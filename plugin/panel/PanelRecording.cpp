/*
 * Prepares and sends steps to the action recorder through the optional record service. Titles come
 * from the action palette's wording for the code, given facts about the current selection.
 */
#include "panel/PanelRecording.h"

#include "editor/SwatchActions.h"

namespace panel {

RecordedCommand RecordedStep(int32_t actionCode, int32_t dialogState)
{
    RecordedCommand c;
    c.code = actionCode;
    c.dialogState = dialogState;
    return c;
}

std::string RecordedTitle(const RecordedCommand& step, const SwatchList& list)
{
    swatches::RecordFacts facts;
    facts.selectedCount = list.SelectedCount();
    facts.groupSelected = list.WholeGroupsSelected();
    // Whether art is selected matters only to Add Used Colors' title.
    facts.artSelected = step.code == swatches::kAddUsedColorsAction && ArtSelected();
    const char* title = swatches::RecordedTitle(step.code, facts);
    // A code with no title gives an empty string.
    return title ? title : std::string();
}

void RecordStep(RecordedCommand step, bool ok, const SwatchList& list)
{
    // Failed steps, steps without an action code and a missing recorder service record nothing.
    if (!ok || step.code == swatches::kNoAction || !GetServices().record) return;
    if (step.title.empty()) step.title = RecordedTitle(step, list);
    GetServices().record(step);
}

void RecordAppliedSwatch(const std::string& name)
{
    // Only the swatch name is set; every other field keeps its default.
    RecordedCommand c;
    c.swatchName = name;
    if (GetServices().record) GetServices().record(c);
}

}  // namespace panel
