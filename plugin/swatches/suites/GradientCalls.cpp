#include "swatches/suites/GradientCalls.h"

#include "base/Error.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

LMGradientHandle GradientCalls::NewGradient() const { return Answer<LMGradientHandle>(sGradient->NewGradient); }

std::string GradientCalls::GetGradientName(LMGradientHandle gradient) const
{
    return NameAnswer(sGradient->GetGradientName, gradient);
}

void GradientCalls::SetGradientName(LMGradientHandle gradient, const std::string& name) const
{
    Check(sGradient->SetGradientName(gradient, name.c_str()));
}

int32_t GradientCalls::GetGradientType(LMGradientHandle gradient) const
{
    return Answer<int32_t>(sGradient->GetGradientType, gradient);
}

void GradientCalls::SetGradientType(LMGradientHandle gradient, int32_t type) const
{
    Check(sGradient->SetGradientType(gradient, type));
}

LMGradientHandle GradientCalls::GetGradientByName(const std::string& name) const
{
    return Answer<LMGradientHandle>(sGradient->GetGradientByName, name.c_str());
}

int32_t GradientCalls::CountGradientStops(LMGradientHandle gradient) const
{
    return Answer<int32_t>(sGradient->CountGradientStops, gradient);
}

LMGradientStop GradientCalls::GetNthGradientStop(LMGradientHandle gradient, int32_t n) const
{
    return Answer<LMGradientStop>(sGradient->GetNthGradientStop, gradient, n);
}

void GradientCalls::SetNthGradientStop(LMGradientHandle gradient, int32_t n, const LMGradientStop& stop) const
{
    Check(sGradient->SetNthGradientStop(gradient, n, &stop));
}

int32_t GradientCalls::InsertGradientStop(LMGradientHandle gradient, const LMGradientStop& stop) const
{
    return Answer<int32_t>(sGradient->InsertGradientStop, gradient, &stop);
}

}  // namespace lm
