#include "shell/SuiteSets.h"

#include "lmsdk/LMErrors.h"
#include "shell/HostSuites.h"
#include "swatches/DocumentSuites.h"

#include <array>
#include <vector>

namespace lm {

const LMBasicSuite* sBasic = nullptr;
const LMBlockSuite* sBlock = nullptr;
const LMSuitesSuite* sSuites = nullptr;
const LMAppContextSuite* sAppContext = nullptr;
const LMUnicodeStringSuite* sUnicodeString = nullptr;
const LMArtSelectionSuite* sArtSelection = nullptr;
const LMControlPanelSuite* sControlPanel = nullptr;
const LMPerspectiveTransformSuite* sPerspective = nullptr;
const LMChartSuite* sChart = nullptr;
const LMAccessSuite* sAccess = nullptr;
const LMPluginsSuite* sPlugins = nullptr;
const LMInterfaceSuite* sInterface = nullptr;
const LMMenuSuite* sMenu = nullptr;
const LMNotifierSuite* sNotifier = nullptr;
const LMTimerSuite* sTimer = nullptr;
const LMPreferenceSuite* sPreference = nullptr;
const LMFileFormatSuite* sFileFormat = nullptr;
const LMFoldersSuite* sFolders = nullptr;
const LMUIUtilitySuite* sUIUtility = nullptr;
const LMFeatureManagerSuite* sFeatureManager = nullptr;
const void* sAppearance = nullptr;
const void* sTouchColorPanel = nullptr;
const void* sUsageLog = nullptr;
const LMActionManagerSuite* sActionManager = nullptr;

namespace {

template <typename T> const void** slot(T*& p) { return reinterpret_cast<const void**>(const_cast<T**>(&p)); }
template <typename T> const void** slot(const T*& p) { return reinterpret_cast<const void**>(&p); }

const std::array kRequired = {
    SuiteSlot{kLMBlockSuite, kLMBlockSuiteVersion, slot(sBlock)},
    SuiteSlot{kLMSuitesSuite, kLMSuitesSuiteVersion, slot(sSuites)},
    SuiteSlot{kLMAppContextSuite, kLMAppContextSuiteVersion, slot(sAppContext)},
    SuiteSlot{kLMUnicodeStringSuite, kLMUnicodeStringSuiteVersion, slot(sUnicodeString)},
    SuiteSlot{kLMArtSelectionSuite, kLMArtSelectionSuiteVersion, slot(sArtSelection)},
    SuiteSlot{kLMAccessSuite, kLMAccessSuiteVersion, slot(sAccess)},
    SuiteSlot{kLMPluginsSuite, kLMPluginsSuiteVersion, slot(sPlugins)},
    SuiteSlot{kLMInterfaceSuite, kLMInterfaceSuiteVersion, slot(sInterface)},
    SuiteSlot{kLMMenuSuite, kLMMenuSuiteVersion, slot(sMenu)},
    SuiteSlot{kLMNotifierSuite, kLMNotifierSuiteVersion, slot(sNotifier)},
    SuiteSlot{kLMTimerSuite, kLMTimerSuiteVersion, slot(sTimer)},
    SuiteSlot{kLMPreferenceSuite, kLMPreferenceSuiteVersion, slot(sPreference)},
    SuiteSlot{kLMFileFormatSuite, kLMFileFormatSuiteVersion, slot(sFileFormat)},
    SuiteSlot{kLMFoldersSuite, kLMFoldersSuiteVersion, slot(sFolders)},
};

const std::array kOptional = {
    SuiteSlot{kLMControlPanelSuite, kLMControlPanelSuiteVersion, slot(sControlPanel)},
    SuiteSlot{kLMPerspectiveTransformSuite, kLMPerspectiveTransformSuiteVersion, slot(sPerspective)},
    SuiteSlot{kLMChartSuite, kLMChartSuiteVersion, slot(sChart)},
    SuiteSlot{"LM Appearance Palette Suite", 2, &sAppearance},
    SuiteSlot{"LM Touch Color Panel Suite", 1, &sTouchColorPanel},
    SuiteSlot{"LM CorvanePIP Suite", 1, &sUsageLog},
    SuiteSlot{kLMFeatureManagerSuite, kLMFeatureManagerSuiteVersion, slot(sFeatureManager)},
};

} // namespace

std::span<const SuiteSlot> RequiredSuites()
{
    // The shell's own suites first, then the document's, in one fixed order.
    static const std::vector<SuiteSlot> all = [] {
        std::vector<SuiteSlot> v(kRequired.begin(), kRequired.end());
        auto doc = DocumentSuites();
        v.insert(v.end(), doc.begin(), doc.end());
        return v;
    }();
    return all;
}
std::span<const SuiteSlot> OptionalSuites() { return kOptional; }

LMErr AcquireSuiteSet(const LMBasicSuite* basic, std::span<const SuiteSlot> set, uint32_t& useCount)
{
    if (useCount > 0) {
        ++useCount;
        return kLMNoErr;
    }
    if (!basic) return kLMCantHappenErr;
    for (size_t i = 0; i < set.size(); ++i) {
        LMErr err = basic->AcquireSuite(set[i].name, set[i].version, set[i].table);
        if (err) {
            // Give back what was taken so a failed first use leaves nothing held.
            *set[i].table = nullptr;
            for (size_t j = i; j-- > 0;) {
                basic->ReleaseSuite(set[j].name, set[j].version);
                *set[j].table = nullptr;
            }
            return err;
        }
    }
    useCount = 1;
    return kLMNoErr;
}

LMErr ReleaseSuiteSet(const LMBasicSuite* basic, std::span<const SuiteSlot> set, uint32_t& useCount)
{
    if (useCount == 0) return kLMNoErr;
    if (--useCount > 0) return kLMNoErr;
    if (!basic) return kLMCantHappenErr;
    for (const auto& s : set) {
        if (!*s.table) continue;
        LMErr err = basic->ReleaseSuite(s.name, s.version);
        if (err) return err;
        *s.table = nullptr;
    }
    return kLMNoErr;
}

void AcquireOptionalSet(const LMBasicSuite* basic, std::span<const SuiteSlot> set)
{
    if (!basic) return;
    for (const auto& s : set) {
        if (*s.table) continue; // already held
        if (basic->AcquireSuite(s.name, s.version, s.table)) *s.table = nullptr;
    }
}

void ReleaseOptionalSet(const LMBasicSuite* basic, std::span<const SuiteSlot> set)
{
    for (const auto& s : set) {
        if (!*s.table) continue;
        if (basic) basic->ReleaseSuite(s.name, s.version);
        *s.table = nullptr;
    }
}

RequiredSuitesUse::RequiredSuitesUse(uint32_t& useCount)
    : count_(useCount), result_(AcquireSuiteSet(sBasic, RequiredSuites(), useCount)), held_(result_ == kLMNoErr)
{
}

RequiredSuitesUse::~RequiredSuitesUse() { release(); }

LMErr RequiredSuitesUse::release()
{
    if (!held_) return kLMNoErr;
    held_ = false;
    return ReleaseSuiteSet(sBasic, RequiredSuites(), count_);
}

} // namespace lm
