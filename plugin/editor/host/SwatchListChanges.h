// Changing calls of the host's swatch list suite, for the editor alone: a failing code is raised as
// lm::Error. The reading calls are in swatches/suites/SwatchListCalls.h.
#pragma once

#include "lmsdk/LMSwatchListSuite.h"

#include <string>
#include <vector>

namespace lm {

struct SwatchListChangeCalls {
    LMSwatchHandle InsertNthSwatch(LMSwatchListHandle list, int32_t n) const;
    void RemoveSwatch(LMSwatchListHandle list, LMSwatchHandle swatch) const;
    void SetSwatchName(LMSwatchHandle swatch, const std::string& name) const;
    // The host's answer, for callers that tell refusals apart.
    LMErr TrySetSwatchName(LMSwatchHandle swatch, const std::string& name) const noexcept;
    void SetSwatchColor(LMSwatchHandle swatch, const LMColor& color) const;
};

inline constexpr SwatchListChangeCalls SwatchListChanges{};

}  // namespace lm
