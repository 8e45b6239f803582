/*
 * Keeps the host suites the plug-in depends on, in two sets. The required set, made of the shell's
 * suites followed by the document, library and pattern suites, is acquired all or nothing and is
 * counted, so only the first use acquires it and only the last use releases it. The optional set
 * is acquired suite by suite, and a failure just leaves that pointer null. RequiredSuitesUse wraps
 * one counted use in a scope, so callers pair each acquire with exactly one release.
 */
#include "shell/SuiteSets.h"

#include "base/HostSuites.h"
#include "editor/pattern/PatternSuites.h"
#include "libraries/LibrarySuites.h"
#include "lmsdk/LMErrors.h"
#include "shell/ColorThemesExtension.h"
#include "swatches/DocumentSuiteSlots.h"

#include <array>
#include <vector>

namespace lm {

namespace {

const std::array kRequired = {
    SuiteSlot{kLMBlockSuite, kLMBlockSuiteVersion, SlotOf(sBlock)},
    SuiteSlot{kLMSuitesSuite, kLMSuitesSuiteVersion, SlotOf(sSuites)},
    SuiteSlot{kLMAppContextSuite, kLMAppContextSuiteVersion, SlotOf(sAppContext)},
    SuiteSlot{kLMUnicodeStringSuite, kLMUnicodeStringSuiteVersion, SlotOf(sUnicodeString)},
    SuiteSlot{kLMArtSelectionSuite, kLMArtSelectionSuiteVersion, SlotOf(sArtSelection)},
    SuiteSlot{kLMAccessSuite, kLMAccessSuiteVersion, SlotOf(sAccess)},
    SuiteSlot{kLMPluginsSuite, kLMPluginsSuiteVersion, SlotOf(sPlugins)},
    SuiteSlot{kLMInterfaceSuite, kLMInterfaceSuiteVersion, SlotOf(sInterface)},
    SuiteSlot{kLMMenuSuite, kLMMenuSuiteVersion, SlotOf(sMenu)},
    SuiteSlot{kLMNotifierSuite, kLMNotifierSuiteVersion, SlotOf(sNotifier)},
    SuiteSlot{kLMTimerSuite, kLMTimerSuiteVersion, SlotOf(sTimer)},
    SuiteSlot{kLMPreferenceSuite, kLMPreferenceSuiteVersion, SlotOf(sPreference)},
    SuiteSlot{kLMFileFormatSuite, kLMFileFormatSuiteVersion, SlotOf(sFileFormat)},
    SuiteSlot{kLMFoldersSuite, kLMFoldersSuiteVersion, SlotOf(sFolders)},
};

const std::array kOptional = {
    SuiteSlot{kLMControlPanelSuite, kLMControlPanelSuiteVersion, SlotOf(sControlPanel)},
    SuiteSlot{kLMPerspectiveTransformSuite, kLMPerspectiveTransformSuiteVersion, SlotOf(sPerspective)},
    SuiteSlot{kLMChartSuite, kLMChartSuiteVersion, SlotOf(sChart)},
    SuiteSlot{"LM Appearance Palette Suite", 2, &sAppearance},
    SuiteSlot{kLMTouchColorPanelSuite, kLMTouchColorPanelSuiteVersion, SlotOf(sTouchColorPanel)},
    SuiteSlot{kLMUsageLogSuite, kLMUsageLogSuiteVersion, SlotOf(sUsageLog)},
    SuiteSlot{kLMPanelWindowSuite, kLMPanelWindowSuiteVersion, SlotOf(sWindows)},
    SuiteSlot{kLMFeatureManagerSuite, kLMFeatureManagerSuiteVersion, SlotOf(sFeatureManager)},
    SuiteSlot{kLMColorPaletteSuite, kLMColorPaletteSuiteVersion, SlotOf(sColorPalette)},
    SuiteSlot{kLMDragDropSuite, kLMDragDropSuiteVersion, SlotOf(sDragDrop)},
    SuiteSlot{kLMDesignLibrarySuite, kLMDesignLibrarySuiteVersion, SlotOf(sDesignLibrary)},
    SuiteSlot{kLMSwatchListLogSuite, kLMSwatchListLogSuiteVersion, SlotOf(sSwatchListLog)},
    SuiteSlot{kLMColorPickerSuite, kLMColorPickerSuiteVersion, SlotOf(sColorPicker)},
    SuiteSlot{kLMColorHarmonySuite, kLMColorHarmonySuiteVersion, SlotOf(sColorHarmony)},
    SuiteSlot{kLMUserInterfaceThemeSuite, kLMUserInterfaceThemeSuiteVersion, SlotOf(sUserInterfaceTheme)},
    SuiteSlot{kLMExtensionContainerSuite, kLMExtensionContainerSuiteVersion, SlotOf(sExtensionContainer)},
};

}  // namespace

// Built once, on first call, so every acquire and release walks the same order.
std::span<const SuiteSlot> RequiredSuites()
{
    // The shell's own suites first, then the document's, in one fixed order.
    static const std::vector<SuiteSlot> all = [] {
        std::vector<SuiteSlot> v(kRequired.begin(), kRequired.end());
        auto doc = DocumentSuites();
        v.insert(v.end(), doc.begin(), doc.end());
        auto libraries = LibrarySuites();
        v.insert(v.end(), libraries.begin(), libraries.end());
        auto pattern = PatternSuites();
        v.insert(v.end(), pattern.begin(), pattern.end());
        return v;
    }();
    return all;
}
std::span<const SuiteSlot> OptionalSuites() { return kOptional; }

LMErr AcquireSuiteSet(const LMBasicSuite* basic, std::span<const SuiteSlot> set, uint32_t& useCount)
{
    // A set already held is only counted, so the suites are acquired just once for any number of
    // overlapping uses.
    if (useCount > 0) {
        ++useCount;
        return kLMNoErr;
    }
    // A null basic suite fails only the first use; later uses never consult it.
    if (!basic) return kLMCantHappenErr;
    for (size_t i = 0; i < set.size(); ++i) {
        // AcquireSuite writes the suite's table into the slot the SuiteSlot points at.
        LMErr err = basic->AcquireSuite(set[i].name, set[i].version, set[i].table);
        if (err) {
            // Give back what was taken so a failed first use leaves nothing held.
            *set[i].table = nullptr;
            // Walks back from i-1 to 0. For example, a failure at i = 3 releases slots 2, 1 and 0
            // in that order.
            for (size_t j = i; j-- > 0;) {
                basic->ReleaseSuite(set[j].name, set[j].version);
                *set[j].table = nullptr;
            }
            return err;
        }
    }
    // The count is set only after every suite is held, so a failed first use leaves it at 0.
    useCount = 1;
    return kLMNoErr;
}

LMErr ReleaseSuiteSet(const LMBasicSuite* basic, std::span<const SuiteSlot> set, uint32_t& useCount)
{
    if (useCount == 0) return kLMNoErr;
    // Only the use that takes the count to zero releases. For example, with a count of 2 this
    // returns after lowering it to 1.
    if (--useCount > 0) return kLMNoErr;
    if (!basic) return kLMCantHappenErr;
    for (const auto& s : set) {
        // Slots that are already null are skipped rather than released.
        if (!*s.table) continue;
        LMErr err = basic->ReleaseSuite(s.name, s.version);
        // A release error returns at once; the count is already 0 and the slots after this one
        // keep their pointers.
        if (err) return err;
        *s.table = nullptr;
    }
    return kLMNoErr;
}

void AcquireOptionalSet(const LMBasicSuite* basic, std::span<const SuiteSlot> set)
{
    if (!basic) return;
    for (const auto& s : set) {
        // Skipping held slots lets this run again, for example when a suite appears later, without
        // acquiring twice.
        if (*s.table) continue;  // already held
        if (basic->AcquireSuite(s.name, s.version, s.table)) *s.table = nullptr;
    }
}

void ReleaseOptionalSet(const LMBasicSuite* basic, std::span<const SuiteSlot> set)
{
    for (const auto& s : set) {
        if (!*s.table) continue;
        // Without a basic suite the slots are still nulled, so no stale pointer stays.
        if (basic) basic->ReleaseSuite(s.name, s.version);
        *s.table = nullptr;
    }
}

RequiredSuitesUse::RequiredSuitesUse(uint32_t& useCount)
    : count_(useCount), result_(AcquireSuiteSet(sBasic, RequiredSuites(), useCount)), held_(result_ == kLMNoErr)
{}

RequiredSuitesUse::~RequiredSuitesUse() { release(); }

LMErr RequiredSuitesUse::release()
{
    if (!held_) return kLMNoErr;
    // Cleared before releasing, so the destructor after an explicit release() does nothing.
    held_ = false;
    return ReleaseSuiteSet(sBasic, RequiredSuites(), count_);
}

}  // namespace lm
