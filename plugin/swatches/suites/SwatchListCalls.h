// Typed calls of the host's swatch list suite: outputs come back as values and a failing
// code is raised as lm::Error. A null list is the front document's.
#pragma once

#include "lmsdk/LMSwatchListSuite.h"

#include <string>
#include <vector>

namespace lm {

struct SwatchListCalls {
    // False until the host has given the suite; the other calls need it.
    bool Available() const noexcept;

    int32_t CountSwatches(LMSwatchListHandle list = nullptr) const;
    LMSwatchHandle GetNthSwatch(LMSwatchListHandle list, int32_t n) const;
    // Every swatch of the list, the main group's first.
    std::vector<LMSwatchHandle> Swatches(LMSwatchListHandle list = nullptr) const;
    // Null when no swatch has the name.
    LMSwatchHandle GetSwatchByName(LMSwatchListHandle list, const std::string& name) const;
    // Null when no swatch has the name or the host cannot tell; never throws.
    LMSwatchHandle FindSwatchByName(LMSwatchListHandle list, const std::string& name) const noexcept;
    // Null when no swatch has the colour.
    LMSwatchHandle GetSwatchByColor(LMSwatchListHandle list, const LMColor& color) const;

    std::string GetSwatchName(LMSwatchHandle swatch) const;
    LMColor GetSwatchColor(LMSwatchHandle swatch) const;
};

inline constexpr SwatchListCalls SwatchList{};

}  // namespace lm
