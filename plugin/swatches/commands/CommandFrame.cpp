/*
 * Runs a swatch command inside one undo step. The change runs first, then its undo and redo texts
 * are set. A thrown host error or allocation failure becomes a code, shows an alert unless the
 * user cancelled, and rolls the changes back.
 */
#include "swatches/commands/CommandFrame.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "swatches/suites/UndoCalls.h"
#include "swatches/suites/UserCalls.h"

#include <cstring>
#include <new>

namespace swatches {

LMErr RunChange(const UndoTexts& texts, ListChange list, const std::function<void()>& change)
{
    LMErr result = kLMNoErr;
    try {
        change();
        // Texts are set only after the whole change succeeds; if setting them throws, the change
        // is rolled back as well.
        lm::Undo.SetUndoRedoText(texts.undo, texts.redo);
    } catch (const lm::Error& e) {
        result = e.code();
    } catch (const std::bad_alloc&) {
        result = kLMOutOfMemoryErr;
    }
    if (result != kLMNoErr) {
        // A user cancel is still rolled back, but shows no alert.
        if (result != kLMUserCanceledErr) lm::User.ErrorAlert(kUnknownError);
        lm::Undo.UndoChanges();
        return result;
    }
    // Without a notifier suite the broadcast is skipped and success is still returned.
    if (list == ListChange::Yes && lm::sNotifier) lm::sNotifier->Notify(lm::notifier::kSwatchListChanged, nullptr);
    return kLMNoErr;
}

void Beep() { lm::User.Beep(); }

void RefuseLocked(bool quiet)
{
    if (quiet) Beep();
    else lm::User.WarningAlert(kLockedWarning);
}

}  // namespace swatches
