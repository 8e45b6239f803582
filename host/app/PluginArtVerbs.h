// Script verbs over art dictionaries, plug-in groups and isolation mode.
#pragma once

#include "app/Script.h"

namespace lumarch::app {

void addPluginArtVerbs(ScriptEngine& engine);
// Choosing a tool and using it on the artboard; the tools and annotators dump.
void addToolVerbs(ScriptEngine& engine);
// Entering and leaving isolation mode are broadcast to the plug-ins.
void installIsolationNotifications();

}  // namespace lumarch::app
