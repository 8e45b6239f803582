// The host services the dialogs use beyond the document suites; the shell fills them at
// start-up (tests fill them from a reference host). Any of them may be null.
#pragma once

#include "lmsdk/LMDesignLibrarySuite.h"
#include "lmsdk/LMNotifierSuite.h"
#include "lmsdk/LMPluginSuites.h"
#include "lmsdk/LMPreferenceSuite.h"
#include "lmsdk/LMUsageLogSuite.h"

#include <string>

namespace dialogs {

struct Services {
    const LMPreferenceSuite* preference = nullptr;
    const LMNotifierSuite* notifier = nullptr;
    const LMUsageLogSuite* usageLog = nullptr;
    const LMFeatureManagerSuite* features = nullptr;
    const LMDesignLibrarySuite* designLibrary = nullptr;
};

void SetServices(const Services& services);
const Services& GetServices();

// Preference helpers with an empty prefix; a missing service or key gives the fallback.
bool GetBooleanPreference(const char* key, bool fallback);
void PutBooleanPreference(const char* key, bool value);
bool FeatureEnabled(const char* feature);
void LogUsage(const char* feature, const char* context, const char* action);
// Shows the host's error alert with a localisable text.
void ErrorAlert(const std::string& text);

}  // namespace dialogs
