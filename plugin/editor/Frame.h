// The frame every change the plug-in makes to a document runs in: one undo step with the
// change's texts, the failure alert and the host's roll-back when it fails, and one
// swatch-list broadcast after a list change. Nothing else in the plug-in writes those.
#pragma once

#include "base/Error.h"
#include "editor/UndoTexts.h"
#include "lmsdk/LMTypes.h"

#include <functional>
#include <string>
#include <utility>

namespace swatches {

inline constexpr const char* kLockedWarning =
    "$$$/Palettor/Str/16416=Spot colors used in linked EPS or PDF files, legacy text, or non-native art cannot be "
    "deleted or changed.";

enum class ListChange { No, Yes };

// A change the rules refuse, with the message the user reads instead of the unknown error.
class Refusal : public lm::Error {
public:
    Refusal(LMErr code, std::string message) : lm::Error(code), message_(std::move(message)) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// Runs `change`, which throws lm::Error on a failing host call. On success sets the texts
// and, for a list change, broadcasts it; on failure reports it (ReportFailure, or the
// Refusal's message) and rolls the message's changes back. A frame opened inside another
// joins it: the outer frame sets the texts, reports and broadcasts (its own list change or
// an inner one's), once. Returns the code. Throws lm::Error, after the report, only when
// the host refuses the roll-back: the message's boundary then fails the message, and the
// host takes back a message that fails.
LMErr RunChange(const UndoTexts& texts, ListChange list, const std::function<void()>& change);

// The same for a change that answers with a code instead of raising it.
LMErr RunCodedChange(const UndoTexts& texts, ListChange list, const std::function<LMErr()>& change);

// Names the message's undo step for a change the host makes itself, such as a drop of a
// dragged swatch on art.
void NameStep(const UndoTexts& texts);

// Tells every swatch view that the swatch list changed, for a change the host made outside
// a frame (an edit of a pattern ending).
void BroadcastListChange();

// Takes back what the message changed so far; the host's answer. Never throws.
LMErr RollBack();

// The failure alert, for a change that failed before it could start: nothing for the user's
// stop, else the unknown-error alert. Returns `code`.
LMErr ReportFailure(LMErr code);

// The locked-colour refusal: a beep when quiet, else the warning.
void RefuseLocked(bool quiet);
void Beep();

}  // namespace swatches
