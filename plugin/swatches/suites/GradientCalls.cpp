/*
 * Forwards each gradient question to the suite in sGradient through Answer or NameAnswer, passing
 * the handle, the stop index or the name along unchanged.
 */
#include "swatches/suites/GradientCalls.h"

#include "base/Error.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

std::string GradientCalls::GetGradientName(LMGradientHandle gradient) const
{
    return NameAnswer(sGradient->GetGradientName, gradient);
}

int32_t GradientCalls::GetGradientType(LMGradientHandle gradient) const
{
    return Answer<int32_t>(sGradient->GetGradientType, gradient);
}

LMGradientHandle GradientCalls::GetGradientByName(const std::string& name) const
{
    // c_str() points into the caller's name, which stays alive for the whole call.
    return Answer<LMGradientHandle>(sGradient->GetGradientByName, name.c_str());
}

int32_t GradientCalls::CountGradientStops(LMGradientHandle gradient) const
{
    return Answer<int32_t>(sGradient->CountGradientStops, gradient);
}

LMGradientStop GradientCalls::GetNthGradientStop(LMGradientHandle gradient, int32_t n) const
{
    // n goes to the host as given; CountGradientStops gives the count to index against.
    return Answer<LMGradientStop>(sGradient->GetNthGradientStop, gradient, n);
}

}  // namespace lm
