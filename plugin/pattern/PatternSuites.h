// The host suites pattern editing mode needs beyond the document's, part of the required set.
#pragma once

#include "lmsdk/LMIsolationModeSuite.h"
#include "lmsdk/LMPluginGroupSuite.h"
#include "shell/SuiteSets.h"

#include <span>

namespace lm {

extern const LMPluginGroupSuite* sPluginGroup;
extern const LMIsolationModeSuite* sIsolationMode;

std::span<const SuiteSlot> PatternSuites();

}  // namespace lm
