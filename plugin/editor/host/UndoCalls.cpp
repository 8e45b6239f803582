/*
 * Forwards undo text and rollback requests to the host undo suite. Available must be checked
 * first, because every other call here goes through sUndo without testing it.
 */
#include "editor/host/UndoCalls.h"

#include "base/Error.h"
#include "swatches/DocumentSuites.h"

namespace lm {

bool UndoCalls::Available() const noexcept { return sUndo != nullptr; }

void UndoCalls::SetUndoRedoText(const char* undoText, const char* redoText) const
{
    Check(sUndo->SetUndoRedoText(undoText, redoText));
}

LMErr UndoCalls::TrySetUndoRedoText(const char* undoText, const char* redoText) const noexcept
{
    return sUndo->SetUndoRedoText(undoText, redoText);
}

LMErr UndoCalls::UndoChanges() const noexcept { return sUndo->UndoChanges(); }

}  // namespace lm
