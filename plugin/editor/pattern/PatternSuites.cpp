/*
 * Holds the host suite pointers pattern editing uses, each null until filled. kSlots pairs each
 * pointer with the suite name and version it needs, and PatternSuites hands out those slots as a
 * span.
 */
#include "editor/pattern/PatternSuites.h"

namespace lm {

const LMPluginGroupSuite* sPluginGroup = nullptr;
const LMIsolationModeSuite* sIsolationMode = nullptr;
const LMToolSuite* sTool = nullptr;
const LMAnnotatorSuite* sAnnotator = nullptr;
const LMDrawbotSuite* sDrawbot = nullptr;

namespace {
const SuiteSlot kSlots[] = {
    {kLMPluginGroupSuite, kLMPluginGroupSuiteVersion, SlotOf(sPluginGroup)},
    {kLMIsolationModeSuite, kLMIsolationModeSuiteVersion, SlotOf(sIsolationMode)},
    {kLMToolSuite, kLMToolSuiteVersion, SlotOf(sTool)},
    {kLMAnnotatorSuite, kLMAnnotatorSuiteVersion, SlotOf(sAnnotator)},
    {kLMDrawbotSuite, kLMDrawbotSuiteVersion, SlotOf(sDrawbot)},
};
}  // namespace

std::span<const SuiteSlot> PatternSuites() { return kSlots; }

}  // namespace lm
