/*
 * Reads the stroke-unit preference and converts weights between points and that unit through the
 * toolkit's length conversion.
 */
#include "controlpanel/StrokeUnits.h"

#include "base/HostSuites.h"
#include "lmsdk/LMPreferenceSuite.h"
#include "toolkit/Units.h"

namespace lm::controlpanel {

int32_t ReadStrokeUnits()
{
    int32_t units = kLMUnitsPoints;
    // Without sPreference the answer stays points.
    if (sPreference) sPreference->GetInteger(nullptr, "strokeUnits", &units);
    return units;
}

std::string StrokeUnitName(int32_t units)
{
    switch (units) {
    case kLMUnitsInches: return "in";
    case kLMUnitsMillimeters: return "mm";
    case kLMUnitsPicas: return "pc";
    case kLMUnitsCentimeters: return "cm";
    // Any value not listed, points among them, maps to "pt", so a conversion with it leaves the
    // number unchanged.
    default: return "pt";
    }
}

double PointsToUnits(double points, int32_t units)
{
    // When the toolkit cannot convert, the number passes through as given; the same holds in
    // UnitsToPoints.
    return tk::convertLength(points, "pt", StrokeUnitName(units)).value_or(points);
}

double UnitsToPoints(double value, int32_t units)
{
    return tk::convertLength(value, StrokeUnitName(units), "pt").value_or(value);
}

}  // namespace lm::controlpanel
