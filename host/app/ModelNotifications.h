// The host tells its plug-ins when its model changed: after a script verb
// acting as the user, and after a plug-in message that moved the selection or
// repainted art.
#pragma once

#include "app/Script.h"

namespace lumarch::app {

// Wraps every plug-in message so that its selection and art changes are announced.
void installModelNotifications(host::Host& host);
// A verb whose changes to the model are announced once it has run.
ScriptEngine::Verb announcingChanges(ScriptEngine::Verb verb);

}  // namespace lumarch::app
