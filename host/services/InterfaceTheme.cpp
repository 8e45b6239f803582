/*
 * Keeps the dark-theme flag as one of the host's preferences and serves it to plug-ins through the
 * theme suite. setDarkTheme stores a real change and broadcasts a preference-changed notification;
 * darkThemeOn and the suite read the stored value back.
 */
#include "services/InterfaceTheme.h"

#include "kernel/OperationFaults.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "lmsdk/LMUserInterfaceThemeSuite.h"
#include "services/HostServices.h"

namespace lumarch::host {

bool darkThemeOn()
{
    if (!Services::exists()) return false;
    auto* v = Services::instance().preferences.get(kDarkThemePreference);
    // A missing preference, or one holding something other than a bool, counts as light.
    auto* dark = v ? std::get_if<bool>(v) : nullptr;
    return dark && *dark;
}

bool setDarkTheme(bool dark)
{
    // Asking for the theme already on stores nothing and notifies no one.
    if (dark == darkThemeOn()) return false;
    auto& services = Services::instance();
    services.preferences.put(kDarkThemePreference, dark);
    services.broadcast(lm::notifier::kPreferenceChanged);
    return true;
}

namespace {

LMErr isDarkTheme(LMBool* dark)
{
    LM_HOST_OPERATION("UserInterfaceTheme.IsDarkTheme");
    if (!dark) return kLMBadParameterErr;
    *dark = darkThemeOn() ? 1 : 0;
    return kLMNoErr;
}

const LMUserInterfaceThemeSuite kTheme = {.IsDarkTheme = isDarkTheme};

}  // namespace

void registerInterfaceThemeService(Host& host)
{
    host.suites().add(kLMUserInterfaceThemeSuite, kLMUserInterfaceThemeSuiteVersion, &kTheme);
}

}  // namespace lumarch::host
