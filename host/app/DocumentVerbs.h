// Script verbs over the host's documents, in three families: documents, files, undo and
// alerts (DocumentVerbs.cpp); swatches, definitions, art and selection with their dumps
// (ContentVerbs.cpp); the colour utilities the plug-in publishes (ColorUtilsVerbs.cpp).
#pragma once

#include "app/Script.h"

namespace lumarch::app {

// All three families.
void addDocumentVerbs(ScriptEngine& engine);
void addContentVerbs(ScriptEngine& engine);
void addColorUtilsVerbs(ScriptEngine& engine);

}  // namespace lumarch::app
