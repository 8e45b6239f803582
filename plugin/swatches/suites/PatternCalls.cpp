/*
 * Wraps the pattern suite in sPattern. The Get calls go through Answer or NameAnswer.
 * TryGetEditMode, FindArt and TryGetName test sPattern for null first and map any failing code to
 * null or nullopt.
 */
#include "swatches/suites/PatternCalls.h"

#include "base/Error.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

#include "lmsdk/LMErrors.h"

namespace lm {

std::string PatternCalls::GetName(LMPatternHandle pattern) const { return NameAnswer(sPattern->GetName, pattern); }

LMArtHandle PatternCalls::GetArt(LMPatternHandle pattern) const
{
    return Answer<LMArtHandle>(sPattern->GetArt, pattern);
}

LMPatternHandle PatternCalls::GetPatternByName(const std::string& name) const
{
    return Answer<LMPatternHandle>(sPattern->GetPatternByName, name.c_str());
}

std::optional<PatternEditMode> PatternCalls::TryGetEditMode() const noexcept
{
    PatternEditMode mode;
    LMBool active = 0;
    // The host fills mode's pattern and group fields directly. active is read into an LMBool and
    // turned into bool afterwards.
    if (!sPattern || sPattern->GetEditMode(&mode.pattern, &mode.group, &active) != kLMNoErr) return std::nullopt;
    mode.active = active != 0;
    return mode;
}

LMArtHandle PatternCalls::FindArt(LMPatternHandle pattern) const noexcept
{
    LMArtHandle art = nullptr;
    // The null test short-circuits, and art stays null on any failing code.
    return sPattern && sPattern->GetArt(pattern, &art) == kLMNoErr ? art : nullptr;
}

std::optional<std::string> PatternCalls::TryGetName(LMPatternHandle pattern) const noexcept
{
    // A 1024-byte buffer that starts empty. std::string copies up to the first NUL the host
    // writes.
    char name[kNameBufferSize] = "";
    if (!sPattern || sPattern->GetName(pattern, name, sizeof name) != kLMNoErr) return std::nullopt;
    return std::string(name);
}

}  // namespace lm
