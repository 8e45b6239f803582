#include "swatches/suites/PatternCalls.h"

#include "shell/Error.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/NameBuffer.h"

namespace lm {

LMPatternHandle PatternCalls::NewPattern() const
{
    LMPatternHandle pattern = nullptr;
    Check(sPattern->NewPattern(&pattern));
    return pattern;
}

std::string PatternCalls::GetName(LMPatternHandle pattern) const
{
    char name[kNameBufferSize];
    Check(sPattern->GetName(pattern, name, sizeof name));
    return name;
}

void PatternCalls::SetName(LMPatternHandle pattern, const std::string& name) const
{
    Check(sPattern->SetName(pattern, name.c_str()));
}

LMArtHandle PatternCalls::GetArt(LMPatternHandle pattern) const
{
    LMArtHandle art = nullptr;
    Check(sPattern->GetArt(pattern, &art));
    return art;
}

void PatternCalls::SetArt(LMPatternHandle pattern, LMArtHandle art) const { Check(sPattern->SetArt(pattern, art)); }

LMPatternHandle PatternCalls::GetPatternByName(const std::string& name) const
{
    LMPatternHandle pattern = nullptr;
    Check(sPattern->GetPatternByName(name.c_str(), &pattern));
    return pattern;
}

}  // namespace lm
