// The unit stroke weights are shown in, from the application's "strokeUnits" preference.
#pragma once

#include <cstdint>
#include <string>

namespace lm::controlpanel {

// The preference's value (points when it cannot be read).
int32_t ReadStrokeUnits();
// The field's unit name for a preference value ("pt", "mm", "in", "pc", "cm").
std::string StrokeUnitName(int32_t units);
// A weight in points shown in `units`, and back.
double PointsToUnits(double points, int32_t units);
double UnitsToPoints(double value, int32_t units);

}  // namespace lm::controlpanel
