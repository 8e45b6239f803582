/*
 * Wraps a document-changing command: it sets the undo texts, runs the body, turns a thrown
 * lm::Error or bad_alloc into a code, and on failure alerts and rolls back.
 */
#include "shell/Command.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "swatches/suites/UndoCalls.h"
#include "swatches/suites/UserCalls.h"

namespace lm {

LMErr RunCommand(CommandTexts texts, CommandScope scope, const std::function<LMErr()>& body)
{
    // Refused before any text is set or the body runs when the undo, user or notifier service is
    // missing.
    if (!Undo.Available() || !User.Available() || !sNotifier) return kLMCantHappenErr;
    LMErr result = kLMNoErr;
    try {
        Undo.SetUndoRedoText(texts.undo, texts.redo);
        result = body();
    } catch (const Error& e) {
        result = e.code();
    } catch (const std::bad_alloc&) {
        result = kLMOutOfMemoryErr;
    }
    if (result != kLMNoErr) {
        // A returned code and a caught exception take the same path; a cancel is still rolled
        // back, only without the alert.
        if (result != kLMUserCanceledErr) User.ErrorAlert(kUnknownErrorText);
        Undo.UndoChanges();
        return result;
    }
    // A Document-scope command sends no broadcast.
    if (scope == CommandScope::SwatchList) sNotifier->Notify(notifier::kSwatchListChanged, nullptr);
    return kLMNoErr;
}

}  // namespace lm
