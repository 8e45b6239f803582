/*
 * Forwards unique-name requests to sUniqueName and colour conversions to sColorConversion. Convert
 * goes through Check, while TryConvert compares the code itself.
 */
#include "swatches/suites/NamingCalls.h"

#include "base/Error.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

#include "lmsdk/LMErrors.h"

namespace lm {

std::string UniqueNameCalls::MakeUniqueName(const std::string& base, int32_t maxLength, bool generated, int32_t& number,
                                            LMNameExistsProc exists, void* data) const
{
    // number is passed by address, so the number the host settles on lands in the caller's
    // variable.
    return NameAnswer(sUniqueName->MakeUniqueName, base.c_str(), maxLength, generated, &number, exists, data);
}

std::array<double, 4> ColorConversionCalls::Convert(int32_t fromSpace, const double* from, int32_t toSpace) const
{
    // Zero-initialised, so any of the four components the host leaves unwritten reads as 0.
    std::array<double, 4> to{};
    Check(sColorConversion->Convert(fromSpace, from, toSpace, to.data()));
    return to;
}

bool ColorConversionCalls::TryConvert(int32_t fromSpace, const double* from, int32_t toSpace, double* to) const noexcept
{
    // The null test short-circuits, so a missing suite gives false without a call.
    return sColorConversion && sColorConversion->Convert(fromSpace, from, toSpace, to) == kLMNoErr;
}

}  // namespace lm
