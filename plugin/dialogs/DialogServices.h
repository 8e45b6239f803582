// What the dialogs ask of the host beyond the document suites, over the suites the plug-in
// holds (base/HostSuites.h). Any of those may be missing: each helper then does nothing or
// gives its fallback.
#pragma once

#include <string>

namespace dialogs {

// Preference helpers with an empty prefix; a missing service or key gives the fallback.
bool GetBooleanPreference(const char* key, bool fallback);
void PutBooleanPreference(const char* key, bool value);
bool FeatureEnabled(const char* feature);
void LogUsage(const char* feature, const char* context, const char* action);
// Shows the host's error alert with a localisable text.
void ErrorAlert(const std::string& text);

}  // namespace dialogs
