// Script verbs for what the swatch commands look at and the user does meanwhile: locked
// custom colours, pattern brushes and graphic styles, and stopping a progress run.
#pragma once

#include "app/Script.h"

namespace lumarch::app {

void addCommandVerbs(ScriptEngine& engine);

inline constexpr char kReplaceColorNotifier[] = "LM Swatch Replace Color Notifier";
// The notify data of a colour replacement from a script's list of [old, new] colour pairs,
// in memory the host keeps for the rest of the run.
void* replaceColorData(const rapidjson::Value* data);

}  // namespace lumarch::app
