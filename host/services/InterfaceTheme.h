// The interface theme: light or dark. It is one of the host's own preferences, so it lasts
// from one run to the next; plug-ins read it through their theme suite and hear of a change
// as a change of preferences.
#pragma once

#include "kernel/Host.h"

namespace lumarch::host {

inline constexpr char kDarkThemePreference[] = "Interface/darkTheme";

// Whether the dark theme is on; light when the host runs without its services.
bool darkThemeOn();
// Switches the theme; a change is stored and announced to plug-ins. Answers whether it changed.
bool setDarkTheme(bool dark);

void registerInterfaceThemeService(Host& host);

}  // namespace lumarch::host
