// Texts the whole plug-in shows, each written once.
#pragma once

namespace lm {

// The alert after a change failed for a reason the user cannot act on.
inline constexpr const char* kUnknownSwatchError = "$$$/Palettor/Str/16412=Unknown swatch error!";

// A colour group without swatches has nothing for the colour-group dialogs to change.
inline constexpr const char* kEmptyColorGroup =
    "$$$/Palettor/Str/Err/CGEmpty=A color group must contain at least one swatch before it can be modified using "
    "the color group dialog.";

}  // namespace lm
