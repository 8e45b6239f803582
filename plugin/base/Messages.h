// Texts the whole plug-in shows, each written once.
#pragma once

namespace lm {

// The alert after a change failed for a reason the user cannot act on.
inline constexpr const char* kUnknownSwatchError = "$$$/Palettor/Str/16412=Unknown swatch error!";

}  // namespace lm
