// Script verbs over the host's cloud services and the Color Themes panel's dump.
#pragma once

#include "app/Script.h"

namespace lumarch::app {

void addCloudVerbs(ScriptEngine& engine);

}  // namespace lumarch::app
