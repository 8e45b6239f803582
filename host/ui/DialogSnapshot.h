// A modal dialog as it was when it closed: its cells, its named controls and the button
// that closed it, as one JSON object for scripts.
#pragma once

#include <string>

#include "toolkit/Dialog.h"

namespace lumarch::ui {

std::string snapshotDialog(const std::string& id, const std::string& title, tk::UI_Dialog& dialog);

}  // namespace lumarch::ui
