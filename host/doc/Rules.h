// The values a document may hold. Each check answers null when the value is
// allowed, else the name of the field at fault, so that the suites can refuse
// with a code and the file reader with a message naming the field.
#pragma once

#include "doc/Types.h"

#include <string>

namespace lumarch::doc {

inline constexpr size_t kMaxNameBytes = 255;
// The midpoint between two stops stays within this range of the way between them.
inline constexpr double kMinMidPoint = 13, kMaxMidPoint = 87;

const char* checkName(const std::string& name);
const char* checkCustomDefinition(int32_t model, int32_t flags, const double values[4]);
const char* checkGradientType(int32_t type);
// Ramp 0 to 100, midpoint within its range, opacity 0 to 1, a plain or custom colour.
const char* checkStop(const GradientStop& stop);
// Stroke weight finite and not negative; the painted sides are colours.
const char* checkPathStyle(const PathStyle& style);
const char* checkBounds(const double bounds[4]);
const char* checkSpotMode(int32_t mode);
const char* checkSide(int32_t side);
// Finite, and only moving and scaling: [a 0 0 d tx ty].
const char* checkMatrix(const double m[6]);

}  // namespace lumarch::doc
