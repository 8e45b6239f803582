#include "swatches/suites/PatternCalls.h"

#include "base/Error.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

LMPatternHandle PatternCalls::NewPattern() const { return Answer<LMPatternHandle>(sPattern->NewPattern); }

std::string PatternCalls::GetName(LMPatternHandle pattern) const { return NameAnswer(sPattern->GetName, pattern); }

void PatternCalls::SetName(LMPatternHandle pattern, const std::string& name) const
{
    Check(sPattern->SetName(pattern, name.c_str()));
}

LMArtHandle PatternCalls::GetArt(LMPatternHandle pattern) const
{
    return Answer<LMArtHandle>(sPattern->GetArt, pattern);
}

void PatternCalls::SetArt(LMPatternHandle pattern, LMArtHandle art) const { Check(sPattern->SetArt(pattern, art)); }

LMPatternHandle PatternCalls::GetPatternByName(const std::string& name) const
{
    return Answer<LMPatternHandle>(sPattern->GetPatternByName, name.c_str());
}

}  // namespace lm
