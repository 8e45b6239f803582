// The host suites pattern editing mode needs beyond the document's, part of the required set.
#pragma once

#include "base/SuiteSlot.h"
#include "lmsdk/LMAnnotatorSuite.h"
#include "lmsdk/LMIsolationModeSuite.h"
#include "lmsdk/LMPluginGroupSuite.h"
#include "lmsdk/LMToolSuite.h"

#include <span>

namespace lm {

extern const LMPluginGroupSuite* sPluginGroup;
extern const LMIsolationModeSuite* sIsolationMode;
extern const LMToolSuite* sTool;
extern const LMAnnotatorSuite* sAnnotator;
extern const LMDrawbotSuite* sDrawbot;

std::span<const SuiteSlot> PatternSuites();

}  // namespace lm
