// Swatch Options' change: the dialog's values applied to the swatches it edits, previewed
// while it is open and taken back when the user cancels.
#pragma once

#include "lmsdk/LMColor.h"
#include "lmsdk/LMTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace swatches {

// What the user changed; whatever is left empty each swatch keeps.
struct SwatchEdit {
    std::optional<int> colorType;  // 1 process, 2 spot
    std::optional<bool> global;
    std::optional<LMColor> color;  // the one swatch's new colour
    std::optional<std::string> name;  // the one swatch's new name
};

// The custom colour's flags, or -1 for a colour that is not custom.
int32_t FlagsOf(const LMColor& color);
bool IsSpot(const LMColor& color);
// A custom colour defined by Lab values, as colour books define theirs.
bool IsBook(const LMColor& color);
// The process colour a swatch's colour stands for.
LMColor ProcessOf(const LMColor& color);

// Applies the edit to each swatch as the step "Swatch Changes" and tells the host to
// redraw. A name the rules refuse rolls everything back and shows why; returns the code.
LMErr ApplySwatchEdit(const std::vector<LMSwatchHandle>& swatches, const SwatchEdit& edit);

// Takes back what the message changed so far: a preview the user turned off or cancelled.
void TakeBackPreview();

}  // namespace swatches
