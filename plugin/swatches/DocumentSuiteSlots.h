// The slots of the host's document suites, in the order they are acquired; what start-up
// needs of them without the suite pointers themselves.
#pragma once

#include "base/SuiteSlot.h"

#include <span>

namespace lm {

std::span<const SuiteSlot> DocumentSuites();

}  // namespace lm
