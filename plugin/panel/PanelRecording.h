// What the Swatches panel hands the action recorder after a handled command or a click
// that applied a swatch.
#pragma once

#include "panel/PanelServices.h"
#include "panel/SwatchList.h"

#include <cstdint>
#include <string>

namespace panel {

RecordedCommand RecordedStep(int32_t actionCode, int32_t dialogState);

// The step's title: the action palette's, or one naming what the list has selected.
std::string RecordedTitle(const RecordedCommand& step, const SwatchList& list);

// Records a step that succeeded and has an action code; a step without a title takes the
// one naming the list's selection now.
void RecordStep(RecordedCommand step, bool ok, const SwatchList& list);
// Records a swatch a click applied.
void RecordAppliedSwatch(const std::string& name);

}  // namespace panel
