// Typed calls of the host's undo suite for the message's own transaction.
#pragma once

#include "lmsdk/LMUndoSuite.h"

namespace lm {

struct UndoCalls {
    // False until the host has given the suite; the other calls need it.
    bool Available() const noexcept;

    // Raises a failing code as lm::Error.
    void SetUndoRedoText(const char* undoText, const char* redoText) const;
    // The host's answer. Never throws.
    LMErr TrySetUndoRedoText(const char* undoText, const char* redoText) const noexcept;
    // Rolls the message's changes back and gives the host's answer; never throws, so error
    // paths may call it.
    LMErr UndoChanges() const noexcept;
};

inline constexpr UndoCalls Undo{};

}  // namespace lm
