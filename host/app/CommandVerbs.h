// Script verbs for what the swatch commands look at and the user does meanwhile: locked
// custom colours, pattern brushes and graphic styles, and stopping a progress run.
#pragma once

#include "app/Script.h"

namespace lumarch::app {

void addCommandVerbs(ScriptEngine& engine);

}  // namespace lumarch::app
