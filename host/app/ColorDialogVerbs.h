#pragma once

#include "app/Script.h"

namespace lumarch::app {

// picker.pick and the "harmony" dump.
void addColorDialogVerbs(ScriptEngine& engine);

}  // namespace lumarch::app
