#pragma once

#include "app/Script.h"

namespace lumarch::ui {
class WindowService;
}

namespace lumarch::app {

// dialog.preview, designlib.set and the "dialog" and "designlib" dumps.
void addDialogVerbs(ScriptEngine& engine, ui::WindowService& windows);

}  // namespace lumarch::app
