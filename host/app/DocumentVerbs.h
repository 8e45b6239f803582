// Script verbs over the host's documents: documents and files, swatches and
// definitions, art and selection, undo, alerts, fault injection, the colour
// utilities the plug-in publishes, and the dumps of all of it.
#pragma once

#include "app/Script.h"

namespace lumarch::app {

void addDocumentVerbs(ScriptEngine& engine);

}  // namespace lumarch::app
