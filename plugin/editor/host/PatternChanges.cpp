/*
 * Creates patterns and sets their name and art through the host pattern suite, turning names into
 * C strings and raising any failing code as lm::Error.
 */
#include "editor/host/PatternChanges.h"

#include "base/Error.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

LMPatternHandle PatternChangeCalls::NewPattern() const { return Answer<LMPatternHandle>(sPattern->NewPattern); }

void PatternChangeCalls::SetName(LMPatternHandle pattern, const std::string& name) const
{
    Check(sPattern->SetName(pattern, name.c_str()));
}

void PatternChangeCalls::SetArt(LMPatternHandle pattern, LMArtHandle art) const
{
    Check(sPattern->SetArt(pattern, art));
}

}  // namespace lm
