/*
 * Thin wrappers over host services that first check that the suite pointer is set. A missing
 * service or a failed call gives the fallback or false, or does nothing.
 */
#include "dialogs/DialogServices.h"

#include "base/HostSuites.h"
#include "lmsdk/LMErrors.h"
#include "swatches/suites/UserCalls.h"

namespace dialogs {

bool GetBooleanPreference(const char* key, bool fallback)
{
    LMBool value = fallback;
    // value is preloaded with the fallback, but on an error the fallback is returned directly
    // rather than whatever the call left in value.
    if (!lm::sPreference || lm::sPreference->GetBoolean("", key, &value) != kLMNoErr) return fallback;
    return value != 0;
}

void PutBooleanPreference(const char* key, bool value)
{
    if (lm::sPreference) lm::sPreference->PutBoolean("", key, value);
}

bool FeatureEnabled(const char* feature)
{
    LMBool on = false;
    return lm::sFeatureManager && lm::sFeatureManager->IsFeatureEnabled(feature, &on) == kLMNoErr && on;
}

void LogUsage(const char* feature, const char* context, const char* action)
{
    if (lm::sUsageLog) lm::sUsageLog->Event(feature, context, action);
}

void ErrorAlert(const std::string& text)
{
    if (lm::User.Available()) lm::User.ErrorAlert(text.c_str());
}

}  // namespace dialogs
