// Changing calls of the host's document suite, for the editor alone: a failing code is raised as
// lm::Error. The reading calls are in swatches/suites/DocumentCalls.h.
#pragma once

#include "lmsdk/LMDocumentSuite.h"

#include <string>
#include <vector>

namespace lm {

struct DocumentChangeCalls {
    // The host's answer. Never throws.
    LMErr TrySetSpotColorMode(int32_t mode) const noexcept;
};

inline constexpr DocumentChangeCalls DocumentChanges{};

}  // namespace lm
