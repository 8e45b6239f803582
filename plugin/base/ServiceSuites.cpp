/*
 * Defines the service-suite pointers, each null until acquired; sDragDrop may stay null.
 */
#include "base/ServiceSuites.h"

namespace lm {

const LMBasicSuite* sBasic = nullptr;
const LMNotifierSuite* sNotifier = nullptr;
const LMArtSelectionSuite* sArtSelection = nullptr;
const LMActionManagerSuite* sActionManager = nullptr;
const LMDragDropSuite* sDragDrop = nullptr;

}  // namespace lm
