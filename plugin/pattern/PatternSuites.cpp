/*
 * Lists the plugin-group and isolation-mode suite pointers, each with its suite name and version,
 * as the slots PatternSuites returns.
 */
#include "pattern/PatternSuites.h"

namespace lm {

const LMPluginGroupSuite* sPluginGroup = nullptr;
const LMIsolationModeSuite* sIsolationMode = nullptr;

namespace {
const SuiteSlot kSlots[] = {
    {kLMPluginGroupSuite, kLMPluginGroupSuiteVersion, SlotOf(sPluginGroup)},
    {kLMIsolationModeSuite, kLMIsolationModeSuiteVersion, SlotOf(sIsolationMode)},
};
}  // namespace

std::span<const SuiteSlot> PatternSuites() { return kSlots; }

}  // namespace lm
