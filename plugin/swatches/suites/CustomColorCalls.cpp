/*
 * Wraps the host's custom-colour suite so each call returns its answer directly and raises a
 * failing code as lm::Error through Check. Available reports whether the suite pointer has been
 * acquired; the other calls read the pointer without testing it.
 */
#include "swatches/suites/CustomColorCalls.h"

#include "base/Error.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

bool CustomColorCalls::Available() const noexcept { return sCustomColor != nullptr; }

LMCustomColorDefinition CustomColorCalls::GetCustomColor(LMCustomColorHandle color) const
{
    // The definition starts value-initialised and is filled by the host through the trailing
    // out-pointer.
    return Answer<LMCustomColorDefinition>(sCustomColor->GetCustomColor, color);
}

std::string CustomColorCalls::GetCustomColorName(LMCustomColorHandle color) const
{
    return NameAnswer(sCustomColor->GetCustomColorName, color);
}

LMCustomColorHandle CustomColorCalls::GetCustomColorByName(const std::string& name) const
{
    return Answer<LMCustomColorHandle>(sCustomColor->GetCustomColorByName, name.c_str());
}

bool CustomColorCalls::IsCustomColorLocked(LMCustomColorHandle color) const
{
    LMBool locked = 0;
    // Any nonzero LMBool from the host counts as locked.
    Check(sCustomColor->IsCustomColorLocked(color, &locked));
    return locked != 0;
}

}  // namespace lm
