// The preview of a pattern edit: the edit group's result art rebuilt from its
// edit art as the editable copy and the repeats around it.
#pragma once

#include "editor/pattern/PatternEditSettings.h"
#include "editor/pattern/TileGeometry.h"
#include "lmsdk/LMArtSuite.h"

namespace lm {

// Bounds of the edit art without the backing tile rectangle; empty art gives
// a zero rectangle and `empty` true.
LMErr MeasureEditArt(LMArtHandle editArt, LMArtHandle backing, LMRect* bounds, bool* empty);

struct PreviewRequest {
    // At least this many copies across and down, whatever the settings say.
    int minCols = 0;
    int minRows = 0;
    // Building for a commit: no dimming.
    bool committing = false;
};

// Clears the result art and fills it with repeats of the edit art: the editable copy
// marked as the main copy, each other copy marked as repeated art, moved by the tiling
// steps, dimmed when the settings say, in the stacking order of the overlap options.
// Duplicating the result art makes real copies of them (a commit cuts the swatch from those).
LMErr BuildPreview(LMArtHandle editGroup, const PatternEditSettings& settings, const PreviewRequest& request = {});

}  // namespace lm
