// Script verbs and dumps over the host services.
#pragma once

#include "app/Script.h"

namespace lumarch::app {

void addServiceVerbs(ScriptEngine& engine);

}  // namespace lumarch::app
