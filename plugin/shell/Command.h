// The one way every document-changing command runs: its undo and redo texts, the
// unknown-error alert and the host's roll-back when it fails, and the swatch-list
// broadcast when it changed the swatch list.
#pragma once

#include "lmsdk/LMTypes.h"

#include <functional>

namespace lm {

inline constexpr const char* kUnknownErrorText = "$$$/Palettor/Str/16412=Unknown swatch error!";

struct CommandTexts {
    const char* undo;
    const char* redo;
};

enum class CommandScope { Document, SwatchList };

// Runs `body`, which returns a code or throws lm::Error. A failure shows the unknown-error
// alert (not for a user's cancel) and rolls the document back; its code is the result.
// Success of a swatch-list command broadcasts the swatch-list change.
LMErr RunCommand(CommandTexts texts, CommandScope scope, const std::function<LMErr()>& body);

}  // namespace lm
