// Script verbs over art dictionaries, plug-in groups and isolation mode.
#pragma once

#include "app/Script.h"

namespace lumarch::app {

void addPluginArtVerbs(ScriptEngine& engine);
// Entering and leaving isolation mode are broadcast to the plug-ins.
void installIsolationNotifications();

}  // namespace lumarch::app
