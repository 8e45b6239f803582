// Host strings.
#include "kernel/Host.h"
#include "kernel/OperationFaults.h"

#include "lmsdk/LMErrors.h"
#include "lmsdk/LMStringSuite.h"

#include <stdexcept>

namespace lumarch::host {
namespace {

LMErr setString(LMHostString s, const char* utf8, size_t length)
{
    LM_HOST_OPERATION("UnicodeString.SetString");
    if (!s || (!utf8 && length)) return kLMBadParameterErr;
    try {
        Host::instance().string(s).assign(utf8 ? utf8 : "", length);
        return kLMNoErr;
    } catch (const std::invalid_argument&) {
        return kLMBadParameterErr;
    }
}

LMErr getString(LMHostString s, const char** utf8, size_t* length)
{
    LM_HOST_OPERATION("UnicodeString.GetString");
    if (!s || !utf8) return kLMBadParameterErr;
    try {
        auto& str = Host::instance().string(s);
        *utf8 = str.c_str();
        if (length) *length = str.size();
        return kLMNoErr;
    } catch (const std::invalid_argument&) {
        return kLMBadParameterErr;
    }
}

const LMUnicodeStringSuite kStrings = {.Set = setString, .Get = getString};

}  // namespace

void registerStringService(Host& host)
{
    host.suites().add(kLMUnicodeStringSuite, kLMUnicodeStringSuiteVersion, &kStrings);
}

}  // namespace lumarch::host
