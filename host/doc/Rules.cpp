/*
 * Implements the value checks with two helpers. finite rejects any NaN or infinity among n values,
 * and inRange adds inclusive bounds. Each check tests its fields in a fixed order and names only
 * the first that fails.
 */
#include "doc/Rules.h"

#include "lmsdk/LMCustomColorSuite.h"
#include "lmsdk/LMDocumentSuite.h"
#include "lmsdk/LMGradientSuite.h"
#include "lmsdk/LMPaintStyleSuite.h"

#include <cmath>

namespace lumarch::doc {

namespace {
bool finite(const double* v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}
bool inRange(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }
}  // namespace

// The limit counts bytes, not characters: 255 bytes pass and 256 fail.
const char* checkName(const std::string& name) { return name.size() <= kMaxNameBytes ? nullptr : "name"; }

const char* checkCustomDefinition(int32_t model, int32_t flags, const double values[4])
{
    if (model < kLMCustomFourColor || model > kLMCustomLabColor) return "model";
    // Any flag bit other than the spot and registration bits is refused.
    if (flags & ~(kLMCustomSpotColor | kLMCustomRegistrationColor)) return "flags";
    return finite(values, 4) ? nullptr : "values";
}

const char* checkGradientType(int32_t type)
{
    return type == kLMLinearGradient || type == kLMRadialGradient ? nullptr : "type";
}

const char* checkStop(const GradientStop& stop)
{
    if (!inRange(stop.ramp, 0, 100)) return "ramp";
    // Both bounds are inclusive, so 13 and 87 pass and 12.9 fails.
    if (!inRange(stop.mid, kMinMidPoint, kMaxMidPoint)) return "mid";
    if (!inRange(stop.opacity, 0, 1)) return "opacity";
    int32_t kind = stop.color.kind;
    // A stop takes only a plain or custom colour; pattern, gradient and none are refused, as are
    // non-finite components.
    if (kind == kLMPatternColor || kind == kLMGradientColor || kind == kLMNoneColor || !finite(stop.color.v, 4))
        return "color";
    return nullptr;
}

const char* checkPathStyle(const PathStyle& style)
{
    if (!std::isfinite(style.strokeWeight) || style.strokeWeight < 0) return "strokeWeight";
    if (!finite(style.fill.v, 4)) return "fill";
    if (!finite(style.stroke.v, 4)) return "stroke";
    return nullptr;
}

const char* checkBounds(const double bounds[4]) { return finite(bounds, 4) ? nullptr : "bounds"; }

const char* checkSpotMode(int32_t mode)
{
    return mode == kLMSpotColorProcessValues || mode == kLMSpotColorLabValues ? nullptr : "spotMode";
}

const char* checkSide(int32_t side) { return side == kLMFillSide || side == kLMStrokeSide ? nullptr : "activeSide"; }

// b and c must be exactly zero. For example, [2 0 0 3 10 0] passes, while any rotation or skew
// fails.
const char* checkMatrix(const double m[6]) { return finite(m, 6) && m[1] == 0 && m[2] == 0 ? nullptr : "matrix"; }

}  // namespace lumarch::doc
