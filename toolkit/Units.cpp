/*
 * Converts lengths through points: each unit maps to its size in points, and a conversion
 * multiplies by the source's and divides by the target's, so 10 mm is 10 × 72 / 25.4 ≈ 28.35 pt.
 */
#include "toolkit/Units.h"

#include <array>
#include <utility>

namespace tk {

std::optional<double> pointsPerUnit(std::string_view unit)
{
    static constexpr std::array<std::pair<std::string_view, double>, 5> kUnits = {{
        {"pt", 1.0},
        {"mm", 72.0 / 25.4},
        {"cm", 720.0 / 25.4},
        {"in", 72.0},
        {"pc", 12.0},
    }};
    for (auto& [name, points] : kUnits)
        if (name == unit) return points;
    return std::nullopt;
}

std::optional<double> convertLength(double value, std::string_view from, std::string_view to)
{
    auto a = pointsPerUnit(from), b = pointsPerUnit(to);
    if (!a || !b) return std::nullopt;
    return value * *a / *b;
}

}  // namespace tk
