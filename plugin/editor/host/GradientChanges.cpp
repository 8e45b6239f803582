/*
 * Thin wrappers over the host gradient suite. Creation and stop insertion go through Answer, which
 * hands back the value the suite writes out; the setters pass through Check, so any failing code
 * throws.
 */
#include "editor/host/GradientChanges.h"

#include "base/Error.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

LMGradientHandle GradientChangeCalls::NewGradient() const { return Answer<LMGradientHandle>(sGradient->NewGradient); }

void GradientChangeCalls::SetGradientName(LMGradientHandle gradient, const std::string& name) const
{
    Check(sGradient->SetGradientName(gradient, name.c_str()));
}

void GradientChangeCalls::SetGradientType(LMGradientHandle gradient, int32_t type) const
{
    Check(sGradient->SetGradientType(gradient, type));
}

void GradientChangeCalls::SetNthGradientStop(LMGradientHandle gradient, int32_t n, const LMGradientStop& stop) const
{
    Check(sGradient->SetNthGradientStop(gradient, n, &stop));
}

int32_t GradientChangeCalls::InsertGradientStop(LMGradientHandle gradient, const LMGradientStop& stop) const
{
    // The host decides where the stop goes, so its index comes back from the suite rather than
    // being chosen by the caller.
    return Answer<int32_t>(sGradient->InsertGradientStop, gradient, &stop);
}

}  // namespace lm
