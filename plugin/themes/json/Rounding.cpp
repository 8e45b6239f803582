#include "themes/json/Rounding.h"

#include <cmath>

namespace jorvi::serialize {

double roundNumber(double value, int mode) noexcept
{
    switch (static_cast<RoundingMode>(mode)) {
    case RoundingMode::HalfAwayFromZero:
        // Not trunc(value ± 0.5): that sum itself rounds for 0.49999999999999994
        // and for odd values above 2^52, giving the wrong neighbour.
        return std::round(value);
    case RoundingMode::TowardZero: return std::trunc(value);
    case RoundingMode::Down: return std::floor(value);
    case RoundingMode::Up: return std::ceil(value);
    }
    return value;
}

}  // namespace jorvi::serialize
