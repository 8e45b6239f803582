/*
 * Forwards alerts and the beep to the user suite in sUser. The plain alerts return the host's code
 * untouched. The OK/Cancel alerts turn the host's LMBool answer into an optional bool that is
 * empty on a failing code. YesNoAlert passes its code through Check.
 */
#include "swatches/suites/UserCalls.h"

#include "base/Error.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"

namespace lm {

bool UserCalls::Available() const noexcept { return sUser != nullptr; }

LMErr UserCalls::ErrorAlert(const char* text) const noexcept { return sUser->ErrorAlert(text); }

LMErr UserCalls::WarningAlert(const char* text) const noexcept { return sUser->WarningAlert(text); }

LMErr UserCalls::WarningAlertWithDontShow(const char* text, const char* prefKey) const noexcept
{
    return sUser->WarningAlertWithDontShow(text, prefKey);
}

LMErr UserCalls::Beep() const noexcept { return sUser->Beep(); }

std::optional<bool> UserCalls::TryOKCancelAlert(const char* text, bool okIsDefault) const noexcept
{
    LMBool ok = 0;
    // okIsDefault becomes the host's 1 or 0. ok is read only when the call succeeds.
    if (sUser->OKCancelAlert(text, okIsDefault ? 1 : 0, &ok) != kLMNoErr) return std::nullopt;
    return ok != 0;
}

std::optional<bool> UserCalls::TryOKCancelAlertWithDontShow(const char* text, const char* prefKey) const noexcept
{
    LMBool ok = 0;
    // prefKey goes through unchanged, so the host's "don't show again" choice is stored under the
    // caller's key.
    if (sUser->OKCancelAlertWithDontShow(text, prefKey, &ok) != kLMNoErr) return std::nullopt;
    return ok != 0;
}

bool UserCalls::YesNoAlert(const char* text) const
{
    LMBool yes = 0;
    // Unlike the other alerts, a failing code here goes through Check rather than being returned.
    Check(sUser->YesNoAlert(text, &yes));
    return yes != 0;
}

}  // namespace lm
