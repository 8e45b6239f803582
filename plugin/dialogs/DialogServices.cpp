#include "dialogs/DialogServices.h"

#include "lmsdk/LMErrors.h"
#include "swatches/suites/UserCalls.h"

namespace dialogs {

namespace {
Services gServices;
}

void SetServices(const Services& services) { gServices = services; }
const Services& GetServices() { return gServices; }

bool GetBooleanPreference(const char* key, bool fallback)
{
    LMBool value = fallback;
    if (!gServices.preference || gServices.preference->GetBoolean("", key, &value) != kLMNoErr) return fallback;
    return value != 0;
}

void PutBooleanPreference(const char* key, bool value)
{
    if (gServices.preference) gServices.preference->PutBoolean("", key, value);
}

bool FeatureEnabled(const char* feature)
{
    LMBool on = false;
    return gServices.features && gServices.features->IsFeatureEnabled(feature, &on) == kLMNoErr && on;
}

void LogUsage(const char* feature, const char* context, const char* action)
{
    if (gServices.usageLog) gServices.usageLog->Event(feature, context, action);
}

void ErrorAlert(const std::string& text)
{
    if (lm::User.Available()) lm::User.ErrorAlert(text.c_str());
}

}  // namespace dialogs
