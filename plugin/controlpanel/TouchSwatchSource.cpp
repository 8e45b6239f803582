/*
 * Reads the front document's swatches, and the swatch that matches the active paint, straight from
 * the host's swatch-list and paint-style suites. Neither method reports failure. A missing suite
 * or a failed count gives an empty list, and any failed step of the paint lookup gives null.
 */
#include "controlpanel/TouchSwatchSource.h"

#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"

#include <array>

namespace lm::controlpanel {

std::vector<TouchSwatch> TouchSwatchSource::Swatches() const
{
    std::vector<TouchSwatch> out;
    int32_t count = 0;
    if (!sSwatchList || sSwatchList->CountSwatches(nullptr, &count) != kLMNoErr) return out;
    for (int32_t n = 0; n < count; ++n) {
        TouchSwatch entry;
        // A swatch that fails to load or comes back null is skipped, so positions in out can
        // differ from the host's indices.
        if (sSwatchList->GetNthSwatch(nullptr, n, &entry.swatch) != kLMNoErr || !entry.swatch) continue;
        std::array<char, 256> name{};
        // If the name cannot be read, the entry keeps an empty name.
        if (sSwatchList->GetSwatchName(entry.swatch, name.data(), name.size()) == kLMNoErr) entry.name = name.data();
        sSwatchList->GetSwatchColor(entry.swatch, &entry.color);
        out.push_back(std::move(entry));
    }
    return out;
}

LMSwatchHandle TouchSwatchSource::ActivePaintSwatch() const
{
    if (!sPaintStyle || !sSwatchList) return nullptr;
    int32_t side = kLMFillSide;
    LMColor color{};
    LMBool mixed = false;
    if (sPaintStyle->GetActiveSide(&side) != kLMNoErr) return nullptr;
    // A mixed paint has no single colour to match, so it gives null.
    if (sPaintStyle->GetCurrentPaint(side, &color, &mixed) != kLMNoErr || mixed) return nullptr;
    LMSwatchHandle swatch = nullptr;
    if (sSwatchList->GetSwatchByColor(nullptr, &color, &swatch) != kLMNoErr) return nullptr;
    return swatch;
}

}  // namespace lm::controlpanel
