#pragma once

#include "lmsdk/LMTypes.h"

// Whether the control panel's fill and stroke group is restricted for the
// current selection: 0 no restriction, 1 and 2 the restricted states.
int32_t ComputeControlPanelVisibility(LMPluginRef plugin);
