// The host's invariants the stress campaign checks. Each answers an empty text when
// the invariant holds, else what is wrong.
#pragma once

#include "app/ScriptHost.h"

#include <string>

namespace lumarch::app {

// After every step: no window belongs to a plug-in that is not started (its objects are
// gone), no message or context is left open, every open document keeps its rules.
std::string checkAfterStep(ScriptHost& session);
// Every undo step of every open document can be taken back and made again, each
// leaving a valid document, and redoing them all gives the document back.
std::string checkUndoSteps();
// Once every plug-in is shut down: no window and no published suite is left behind,
// every suite acquired was released and every block freed.
std::string checkAfterShutdown(ScriptHost& session);

}  // namespace lumarch::app
