#pragma once

#include "app/Script.h"

#include <string_view>

namespace lumarch::host {
class Host;
}
namespace lumarch::ui {
class WindowService;
}

namespace lumarch::app {

// The window service's verbs (panels, their trees and pictures, injected events, dialog answers).
void addUiVerbs(ScriptEngine& engine, ui::WindowService& windows);
// Runs one of them into `out`; a failure is a ScriptError that starts with the verb's name.
void runUiVerb(ui::WindowService& windows, std::string_view verb, const rapidjson::Value& args,
               rapidjson::Document& out);

// User events on plug-in windows run as messages: one undo transaction, the plug-in's
// context pushed, a failure caught, rolled back and reported, the host's notifications after.
void installUiMessages(host::Host& host, ui::WindowService& windows);

inline constexpr const char* kUserEventCaller = "Lumarch Window";
inline constexpr const char* kUserEventSelector = "User Event";

}  // namespace lumarch::app
