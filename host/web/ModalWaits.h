// In serve mode a modal dialog, an alert or a file dialog with no queued answer is shown
// to the page, and the main thread runs the page's requests until it is answered.
#pragma once

#include <functional>

namespace lumarch::ui {
class WindowService;
}

namespace lumarch::web {

class FileRoots;
class Modals;

// Runs the page's jobs until `settled` holds or the server stops.
using NestedLoop = std::function<void(const std::function<bool()>& settled)>;

void installModalWaits(ui::WindowService& windows, Modals& modals, const FileRoots& roots, NestedLoop loop);
// Back to answering from the queues alone.
void removeModalWaits(ui::WindowService& windows);

}  // namespace lumarch::web
