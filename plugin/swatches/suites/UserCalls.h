// Typed calls of the host's user suite: alerts and the beep.
#pragma once

#include "lmsdk/LMUserSuite.h"

#include <optional>

namespace lm {

struct UserCalls {
    // False until the host has given the suite; the other calls need it.
    bool Available() const noexcept;

    // Telling the user is best effort: these give the host's answer and never throw, so
    // error paths may call them.
    LMErr ErrorAlert(const char* text) const noexcept;
    LMErr WarningAlert(const char* text) const noexcept;
    LMErr WarningAlertWithDontShow(const char* text, const char* prefKey) const noexcept;
    LMErr Beep() const noexcept;
    // True for OK; empty when the alert could not be shown. Never throws.
    std::optional<bool> TryOKCancelAlert(const char* text, bool okIsDefault) const noexcept;
    // The same with "don't show again" under the preference key.
    std::optional<bool> TryOKCancelAlertWithDontShow(const char* text, const char* prefKey) const noexcept;
    // True for Yes; raises a failing code as lm::Error.
    bool YesNoAlert(const char* text) const;
};

inline constexpr UserCalls User{};

}  // namespace lm
