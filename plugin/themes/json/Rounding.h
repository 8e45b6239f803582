#pragma once

namespace jorvi::serialize {

enum class RoundingMode : int {
    HalfAwayFromZero = 1,
    TowardZero = 2,
    Down = 3,
    Up = 4,
};

// Rounds by one of the modes above; any other mode gives the value unchanged.
double roundNumber(double value, int mode) noexcept;

inline double roundNumber(double value, RoundingMode mode) noexcept
{
    return roundNumber(value, static_cast<int>(mode));
}

}  // namespace jorvi::serialize
