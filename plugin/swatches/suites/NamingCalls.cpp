#include "swatches/suites/NamingCalls.h"

#include "base/Error.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

std::string UniqueNameCalls::MakeUniqueName(const std::string& base, int32_t maxLength, bool generated, int32_t& number,
                                            LMNameExistsProc exists, void* data) const
{
    return NameAnswer(sUniqueName->MakeUniqueName, base.c_str(), maxLength, generated, &number, exists, data);
}

std::array<double, 4> ColorConversionCalls::Convert(int32_t fromSpace, const double* from, int32_t toSpace) const
{
    std::array<double, 4> to{};
    Check(sColorConversion->Convert(fromSpace, from, toSpace, to.data()));
    return to;
}

}  // namespace lm
