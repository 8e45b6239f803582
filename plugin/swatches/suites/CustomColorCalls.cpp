#include "swatches/suites/CustomColorCalls.h"

#include "base/Error.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

bool CustomColorCalls::Available() const noexcept { return sCustomColor != nullptr; }

LMCustomColorHandle CustomColorCalls::NewCustomColor(const std::string& name,
                                                     const LMCustomColorDefinition& definition) const
{
    return Answer<LMCustomColorHandle>(sCustomColor->NewCustomColor, name.c_str(), &definition);
}

LMCustomColorHandle CustomColorCalls::NewOrExistingCustomColor(const std::string& name,
                                                               const LMCustomColorDefinition& definition) const
{
    // The host hands back the existing colour with "name in use".
    LMCustomColorHandle color = nullptr;
    const LMErr e = sCustomColor->NewCustomColor(name.c_str(), &definition, &color);
    if (e != kLMNameInUseErr) Check(e);
    return color;
}

LMCustomColorDefinition CustomColorCalls::GetCustomColor(LMCustomColorHandle color) const
{
    return Answer<LMCustomColorDefinition>(sCustomColor->GetCustomColor, color);
}

void CustomColorCalls::SetCustomColor(LMCustomColorHandle color, const LMCustomColorDefinition& definition) const
{
    Check(sCustomColor->SetCustomColor(color, &definition));
}

std::string CustomColorCalls::GetCustomColorName(LMCustomColorHandle color) const
{
    return NameAnswer(sCustomColor->GetCustomColorName, color);
}

void CustomColorCalls::SetCustomColorName(LMCustomColorHandle color, const std::string& name) const
{
    Check(sCustomColor->SetCustomColorName(color, name.c_str()));
}

LMCustomColorHandle CustomColorCalls::GetCustomColorByName(const std::string& name) const
{
    return Answer<LMCustomColorHandle>(sCustomColor->GetCustomColorByName, name.c_str());
}

bool CustomColorCalls::IsCustomColorLocked(LMCustomColorHandle color) const
{
    LMBool locked = 0;
    Check(sCustomColor->IsCustomColorLocked(color, &locked));
    return locked != 0;
}

}  // namespace lm
