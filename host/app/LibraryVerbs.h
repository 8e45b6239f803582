// Script verbs for swatch libraries: file dialogs, opening libraries, the
// published libraries suite, the catalogue and the host's folders.
#pragma once

#include "app/Script.h"

namespace lumarch::app {

void addLibraryVerbs(ScriptEngine& engine);

}  // namespace lumarch::app
