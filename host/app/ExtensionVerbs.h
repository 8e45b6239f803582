// Script verbs over the host's extension panels: their suite as a plug-in calls it, and
// the registry with each panel's state.
#pragma once

#include "app/Script.h"

namespace lumarch::app {

void addExtensionVerbs(ScriptEngine& engine);

}  // namespace lumarch::app
