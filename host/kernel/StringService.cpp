// Host strings.
#include "kernel/Host.h"
#include "kernel/OperationFaults.h"
#include "kernel/TextOrder.h"

#include "lmsdk/LMErrors.h"
#include "lmsdk/LMStringSuite.h"

#include <stdexcept>

namespace lumarch::host {
namespace {

// Copies `length` bytes of `utf8` into the host string behind the handle. A null pointer is
// accepted only with a zero length, and then an empty string is stored.
LMErr setString(LMHostString s, const char* utf8, size_t length)
{
    LM_HOST_OPERATION("UnicodeString.SetString");
    if (!s || (!utf8 && length)) return kLMBadParameterErr;
    try {
        // Any std::invalid_argument thrown while looking up or assigning the string is reported to
        // the plug-in as a bad parameter and does not propagate.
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

// A pure function that the plug-in's sorted lists rely on: no injected faults.
LMErr compareStrings(const char* a, size_t aLength, const char* b, size_t bLength, int32_t* order)
{
    // Null text is accepted only with zero length and compares as empty. `order` receives -1, 0 or
    // 1 from compareText.
    if (!order || (!a && aLength) || (!b && bLength)) return kLMBadParameterErr;
    *order = compareText(std::string_view(a ? a : "", aLength), std::string_view(b ? b : "", bLength));
    return kLMNoErr;
}

const LMUnicodeStringSuite kStrings = {.Set = setString, .Get = getString, .Compare = compareStrings};

}  // namespace

void registerStringService(Host& host)
{
    // Registered as a host suite, so plug-ins reach it by acquiring it from the registry under
    // this name and version.
    host.suites().add(kLMUnicodeStringSuite, kLMUnicodeStringSuiteVersion, &kStrings);
}

}  // namespace lumarch::host
