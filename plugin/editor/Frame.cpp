#include "editor/Frame.h"

#include "base/Error.h"
#include "base/HostSuites.h"
#include "base/Messages.h"
#include "editor/host/UndoCalls.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "swatches/suites/UserCalls.h"

#include <new>
#include <utility>

namespace swatches {
namespace {

// Frames open on this thread; only the outermost one finishes the step, and it broadcasts a
// list change any frame inside it made.
int gDepth = 0;
bool gListChanged = false;

struct Depth {
    Depth() { ++gDepth; }
    ~Depth() { --gDepth; }
    bool outermost() const { return gDepth == 1; }
};

}  // namespace

LMErr RunCodedChange(const UndoTexts& texts, ListChange list, const std::function<LMErr()>& change)
{
    Depth depth;
    LMErr result = kLMNoErr;
    std::string refusal;
    try {
        result = change();
    } catch (const Refusal& e) {
        if (!depth.outermost()) throw;
        result = e.code();
        refusal = e.message();
    } catch (const lm::Error& e) {
        result = e.code();
    } catch (const std::bad_alloc&) {
        result = kLMOutOfMemoryErr;
    }
    if (!depth.outermost()) {
        // The outer frame reports and rolls back the whole step.
        if (result != kLMNoErr) throw lm::Error(result);
        gListChanged = gListChanged || list == ListChange::Yes;
        return kLMNoErr;
    }
    const bool listChanged = std::exchange(gListChanged, false) || list == ListChange::Yes;
    if (result == kLMNoErr && lm::Undo.Available()) result = lm::Undo.TrySetUndoRedoText(texts.undo, texts.redo);
    if (result != kLMNoErr) {
        if (refusal.empty()) ReportFailure(result);
        else lm::User.ErrorAlert(refusal.c_str());
        // When the host will not take the changes back, only the message's boundary can:
        // the failure goes there as the message's answer (or a user event's failure).
        if (RollBack() != kLMNoErr) throw lm::Error(result);
        return result;
    }
    if (listChanged) BroadcastListChange();
    return kLMNoErr;
}

LMErr RunChange(const UndoTexts& texts, ListChange list, const std::function<void()>& change)
{
    return RunCodedChange(texts, list, [&] {
        change();
        return kLMNoErr;
    });
}

void BroadcastListChange()
{
    if (lm::sNotifier) lm::sNotifier->Notify(lm::notifier::kSwatchListChanged, nullptr);
}

LMErr RollBack() { return lm::Undo.Available() ? lm::Undo.UndoChanges() : kLMCantHappenErr; }

void NameStep(const UndoTexts& texts)
{
    if (lm::Undo.Available()) lm::Undo.TrySetUndoRedoText(texts.undo, texts.redo);
}

LMErr ReportFailure(LMErr code)
{
    if (code != kLMNoErr && code != kLMUserCanceledErr) lm::User.ErrorAlert(lm::kUnknownSwatchError);
    return code;
}

void Beep() { lm::User.Beep(); }

void RefuseLocked(bool quiet)
{
    if (quiet) Beep();
    else lm::User.WarningAlert(kLockedWarning);
}

}  // namespace swatches
