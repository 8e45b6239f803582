// The control-panel objects over a reference host: its document services, its window
// service, the plug-in's resources, and the shell's service pointers faked where the test
// watches what the plug-in asks of the host.
#pragma once

#include "SwatchFixture.h"
#include "base/HostSuites.h"
#include "kernel/Host.h"
#include "lmsdk/LMArtSelectionSuite.h"
#include "ui/LMUIContext.h"
#include "ui/WindowService.h"

#include <string>
#include <vector>

namespace lumarch::testing {

// What the plug-in asked of the host's services in one test.
struct HostCalls {
    // One shared record per process, reset to defaults by ControlPanelTest's constructor so each
    // test starts empty.
    static HostCalls& get()
    {
        static HostCalls c;
        return c;
    }
    // Served by the fake GetInteger; tests change it to act as a changed preference.
    int32_t strokeUnits = kLMUnitsPoints;
    std::vector<std::string> opened;  // "color 2 popup", "stroke panel", "touch 1"
    std::vector<double> weightsSent;
    std::vector<std::string> transients;
    std::vector<std::string> undoTexts;
};

// Answers only strokeUnits; any other key gives not-found and leaves the caller's value as it was.
inline LMErr GetInteger(const char*, const char* key, int32_t* value)
{
    if (std::string(key) != "strokeUnits") return kLMNotFoundErr;
    *value = HostCalls::get().strokeUnits;
    return kLMNoErr;
}
// For example, OpenColor(2, 1) records "color 2 popup" and OpenColor(1, 0) records "color 1".
inline LMErr OpenColor(int32_t which, LMBool popup)
{
    HostCalls::get().opened.push_back("color " + std::to_string(which) + (popup ? " popup" : ""));
    return kLMNoErr;
}
inline LMErr OpenStroke()
{
    HostCalls::get().opened.push_back("stroke panel");
    return kLMNoErr;
}
// Only the paint-style provider version gets a fixed non-null ref; any other version gets nullptr
// and suite-not-found.
inline LMErr Provider(const char*, int32_t version, LMPluginRef* plugin)
{
    *plugin = version == kLMPaintStyleProviderVersion ? reinterpret_cast<LMPluginRef>(0x50) : nullptr;
    return *plugin ? kLMNoErr : kLMSuiteNotFoundErr;
}
// Only stroke-width messages are recorded, by reading the weight the message points at; every
// message returns no error.
inline LMErr Send(LMPluginRef, const char*, const char* selector, LMMessage* message)
{
    if (std::string(selector) == kLMPaintStyleSetStrokeWidthSelector)
        HostCalls::get().weightsSent.push_back(*message->data.strokeWidth);
    return kLMNoErr;
}
// Only the message text is recorded; the second argument is ignored.
inline LMErr Transient(const char* text, const char*)
{
    HostCalls::get().transients.push_back(text);
    return kLMNoErr;
}

// Only the undo text is kept; the redo text is dropped.
inline LMErr SetUndoTexts(const char* undo, const char*)
{
    HostCalls::get().undoTexts.push_back(undo);
    return kLMNoErr;
}

// Only SetUndoRedoText is provided.
inline const LMUndoSuite kUndo = {
    .SetUndoRedoText = SetUndoTexts, .UndoChanges = nullptr, .SetSilent = nullptr, .CountTransactions = nullptr};
// Only GetInteger is provided, backed by HostCalls.
inline const LMPreferenceSuite kPreferences = {.GetBoolean = nullptr,
                                               .PutBoolean = nullptr,
                                               .GetInteger = GetInteger,
                                               .PutInteger = nullptr,
                                               .GetReal = nullptr,
                                               .PutReal = nullptr,
                                               .GetString = nullptr,
                                               .PutString = nullptr,
                                               .RemovePreference = nullptr};
inline const LMColorPaletteSuite kColorPalette = {.OpenColorPanel = OpenColor, .OpenStrokePanel = OpenStroke};
// Only the provider lookup is provided.
inline const LMSuitesSuite kSuites = {.AddSuite = nullptr, .RemoveSuite = nullptr, .GetSuiteProvider = Provider};
inline const LMInterfaceSuite kInterface = {.SendMessage = Send};
inline const LMUIUtilitySuite kUIUtility = {
    .Register = nullptr, .Unregister = nullptr, .ShowTransientMessage = Transient};

// Joins the reference host's real art selection and documents to fake host suites whose calls land
// in HostCalls, so tests can watch what the control panel asks of the host.
class ControlPanelTest : public SwatchTest {
protected:
    ControlPanelTest()
    {
        // Resets the process-wide record before any plug-in code can write to it.
        HostCalls::get() = {};
        const void* table = nullptr;
        // The art selection suite comes from the reference host, so selection queries see the
        // fixture's document.
        EXPECT_EQ(host.suites().acquire(kLMArtSelectionSuite, kLMArtSelectionSuiteVersion, &table), 0);
        lm::sArtSelection = static_cast<const LMArtSelectionSuite*>(table);
        lm::sPreference = &kPreferences;
        lm::sColorPalette = &kColorPalette;
        lm::sSuites = &kSuites;
        lm::sInterface = &kInterface;
        lm::sUIUtility = &kUIUtility;
        lm::sUndo = &kUndo;
        resources.addFolder(LUMARCH_PLUGIN_RESOURCES);
        resources.addFolder(tk::ResourceLibrary::toolkitFolder());
        windows.setResources(&resources);
        // The panel windows the plug-in opens go to the window service, which loads resources from
        // both folders added above.
        lmui::SetContext({static_cast<const LMPanelWindowSuite*>(windows.suiteTable()), nullptr, &resources});
        // Opens a document so m.front() is valid for AddPath, Select and Weight.
        m.newDocument("D", 1);
    }
    ~ControlPanelTest() override
    {
        lmui::SetContext({});
        lm::sArtSelection = nullptr;
        lm::sPreference = nullptr;
        lm::sColorPalette = nullptr;
        lm::sSuites = nullptr;
        lm::sInterface = nullptr;
        lm::sUIUtility = nullptr;
        // Injected faults live on the shared host instance, so they are cleared to keep them from
        // reaching the next test.
        host::Host::instance().faults().clear();
    }
    // A path painted red on gray with the given stroke weight; the selection becomes `select`.
    doc::Id AddPath(double weight, double red = 1)
    {
        // Leaves the selection unchanged; tests call Select afterwards. The fill is RGB with its
        // first channel set to red, the stroke is gray 1, and the art goes into the first layer's
        // group.
        auto& d = *m.front();
        doc::Art art;
        art.style.fillPaint = art.style.strokePaint = true;
        art.style.fill.kind = kLMThreeColor;
        art.style.fill.v[0] = red;
        art.style.stroke.kind = kLMGrayColor;
        art.style.stroke.v[0] = 1;
        art.style.strokeWeight = weight;
        art.parent = d.s.layers().front().group;
        return d.s.addArt(art);
    }
    // Replaces the whole selection; an empty list selects nothing.
    void Select(const std::vector<doc::Id>& ids) { m.front()->s.selectOnly(ids); }
    double Weight(doc::Id id) { return m.front()->s.find<doc::Art>(id)->style.strokeWeight; }
    tk::ResourceLibrary resources;
    ui::WindowService windows;
};

}  // namespace lumarch::testing
