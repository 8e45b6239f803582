/*
 * Classifies a colour into a swatch kind and gives each kind its panel-state name; only custom
 * colours need a host lookup of their definition, which can throw lm::Error.
 */
#include "swatches/SwatchKinds.h"

#include "swatches/DocumentSuites.h"
#include "swatches/suites/CustomColorCalls.h"

namespace swatches {

SwatchKind KindOf(const LMColor& color)
{
    switch (color.kind) {
    case kLMNoneColor: return SwatchKind::None;
    case kLMGradientColor: return SwatchKind::Gradient;
    case kLMPatternColor: return SwatchKind::Pattern;
    case kLMCustomColor: {
        auto def = lm::CustomColor.GetCustomColor(color.c.c.color);
        // Registration is tested before spot, so a colour with both flags counts as registration;
        // a custom colour with neither flag is global.
        if (def.flags & kLMCustomRegistrationColor) return SwatchKind::Registration;
        return (def.flags & kLMCustomSpotColor) ? SwatchKind::Spot : SwatchKind::Global;
    }
    // Gray, RGB, CMYK and any kind not listed above count as process colours.
    default: return SwatchKind::Process;
    }
}

const char* KindName(SwatchKind kind)
{
    switch (kind) {
    case SwatchKind::None: return "none";
    case SwatchKind::Registration: return "registration";
    case SwatchKind::Process: return "process";
    case SwatchKind::Global: return "global";
    case SwatchKind::Spot: return "spot";
    case SwatchKind::Gradient: return "gradient";
    case SwatchKind::Pattern: return "pattern";
    case SwatchKind::Group: return "group";
    }
    // Reached only for a value outside the enumerators, which is named as process.
    return "process";
}

}  // namespace swatches
