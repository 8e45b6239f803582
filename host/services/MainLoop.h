// The host's message loop, as far as a headless host has one: work that
// finished off the main thread is handed over here, on the main thread, each
// time the loop turns (between script lines and before the clock moves on).
#pragma once

#include <functional>

namespace lumarch::host {

// A handler runs on every turn until it is removed; returns its id.
int addLoopHandler(std::function<void()> handler);
void removeLoopHandler(int id);
// One turn of the loop: runs every handler once. Main thread only.
void turnMainLoop();

}  // namespace lumarch::host
