/*
 * Wraps the host's custom colour suite so the editor creates, redefines and renames custom colours
 * using std::string names, with failing codes raised through Check.
 */
#include "editor/host/CustomColorChanges.h"

#include "base/Error.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

LMCustomColorHandle CustomColorChangeCalls::NewCustomColor(const std::string& name,
                                                           const LMCustomColorDefinition& definition) const
{
    // Answer supplies the out-parameter the suite fills, so a name clash throws here instead of
    // returning a colour.
    return Answer<LMCustomColorHandle>(sCustomColor->NewCustomColor, name.c_str(), &definition);
}

LMCustomColorHandle CustomColorChangeCalls::NewOrExistingCustomColor(const std::string& name,
                                                                     const LMCustomColorDefinition& definition) const
{
    // The host hands back the existing colour with "name in use".
    LMCustomColorHandle color = nullptr;
    // Called directly, not through Answer, so that kLMNameInUseErr reaches this function instead
    // of being raised; any other failing code still throws.
    const LMErr e = sCustomColor->NewCustomColor(name.c_str(), &definition, &color);
    if (e != kLMNameInUseErr) Check(e);
    return color;
}

void CustomColorChangeCalls::SetCustomColor(LMCustomColorHandle color, const LMCustomColorDefinition& definition) const
{
    Check(sCustomColor->SetCustomColor(color, &definition));
}

void CustomColorChangeCalls::SetCustomColorName(LMCustomColorHandle color, const std::string& name) const
{
    Check(sCustomColor->SetCustomColorName(color, name.c_str()));
}

}  // namespace lm
