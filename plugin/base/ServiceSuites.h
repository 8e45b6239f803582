// Host services the swatch commands share with the shell. The shell acquires them (the
// basic suite with every message, the notifier and art-selection suites in the required
// set, the action manager on its own); they live here so the commands need no shell code.
#pragma once

#include "lmsdk/LMActionManagerSuite.h"
#include "lmsdk/LMArtSelectionSuite.h"
#include "lmsdk/LMBasicSuite.h"
#include "lmsdk/LMDragDropSuite.h"
#include "lmsdk/LMNotifierSuite.h"

namespace lm {

extern const LMBasicSuite* sBasic;
extern const LMNotifierSuite* sNotifier;
extern const LMArtSelectionSuite* sArtSelection;
extern const LMActionManagerSuite* sActionManager;
// Optional: acquired with the optional set when the application has started.
extern const LMDragDropSuite* sDragDrop;

}  // namespace lm
