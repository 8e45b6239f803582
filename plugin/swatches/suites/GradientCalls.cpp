#include "swatches/suites/GradientCalls.h"

#include "shell/Error.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/NameBuffer.h"

namespace lm {

LMGradientHandle GradientCalls::NewGradient() const
{
    LMGradientHandle gradient = nullptr;
    Check(sGradient->NewGradient(&gradient));
    return gradient;
}

std::string GradientCalls::GetGradientName(LMGradientHandle gradient) const
{
    char name[kNameBufferSize];
    Check(sGradient->GetGradientName(gradient, name, sizeof name));
    return name;
}

void GradientCalls::SetGradientName(LMGradientHandle gradient, const std::string& name) const
{
    Check(sGradient->SetGradientName(gradient, name.c_str()));
}

int32_t GradientCalls::GetGradientType(LMGradientHandle gradient) const
{
    int32_t type = 0;
    Check(sGradient->GetGradientType(gradient, &type));
    return type;
}

void GradientCalls::SetGradientType(LMGradientHandle gradient, int32_t type) const
{
    Check(sGradient->SetGradientType(gradient, type));
}

LMGradientHandle GradientCalls::GetGradientByName(const std::string& name) const
{
    LMGradientHandle gradient = nullptr;
    Check(sGradient->GetGradientByName(name.c_str(), &gradient));
    return gradient;
}

int32_t GradientCalls::CountGradientStops(LMGradientHandle gradient) const
{
    int32_t count = 0;
    Check(sGradient->CountGradientStops(gradient, &count));
    return count;
}

LMGradientStop GradientCalls::GetNthGradientStop(LMGradientHandle gradient, int32_t n) const
{
    LMGradientStop stop{};
    Check(sGradient->GetNthGradientStop(gradient, n, &stop));
    return stop;
}

void GradientCalls::SetNthGradientStop(LMGradientHandle gradient, int32_t n, const LMGradientStop& stop) const
{
    Check(sGradient->SetNthGradientStop(gradient, n, &stop));
}

int32_t GradientCalls::InsertGradientStop(LMGradientHandle gradient, const LMGradientStop& stop) const
{
    int32_t n = 0;
    Check(sGradient->InsertGradientStop(gradient, &stop, &n));
    return n;
}

}  // namespace lm
