// Process-wide pointers to the host suites the plug-in uses. The required
// ones are valid while the required set is in use; optional ones may be null.
#pragma once

#include "lmsdk/LMArtSelectionSuite.h"
#include "lmsdk/LMBasicSuite.h"
#include "lmsdk/LMContextSuite.h"
#include "lmsdk/LMControlPanelSuite.h"
#include "lmsdk/LMPerspectiveSuite.h"
#include "lmsdk/LMStringSuite.h"

namespace lm {

// Written by the entry point from every message.
extern const LMBasicSuite* sBasic;

// Required set.
extern const LMBlockSuite* sBlock;
extern const LMSuitesSuite* sSuites;
extern const LMAppContextSuite* sAppContext;
extern const LMUnicodeStringSuite* sUnicodeString;
extern const LMArtSelectionSuite* sArtSelection;

// Optional set.
extern const LMControlPanelSuite* sControlPanel;
extern const LMPerspectiveTransformSuite* sPerspective;
extern const LMChartSuite* sChart;

} // namespace lm
