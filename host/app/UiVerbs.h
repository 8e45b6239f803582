#pragma once

#include "app/Script.h"

namespace lumarch::ui {
class WindowService;
}

namespace lumarch::app {

// The window service's verbs (panels, their trees and pictures, injected events, dialog answers).
void addUiVerbs(ScriptEngine& engine, ui::WindowService& windows);

} // namespace lumarch::app
