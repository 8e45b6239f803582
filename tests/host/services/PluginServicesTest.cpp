// Folders, plug-ins by name, messages between plug-ins, UI registrations,
// features and the optional suites.
#include "RecordingPlugin.h"

#include "lmsdk/LMAppearanceSuite.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMFoldersSuite.h"
#include "lmsdk/LMPluginSuites.h"
#include "lmsdk/LMTouchColorPanelSuite.h"
#include "lmsdk/LMUsageLogSuite.h"

namespace lumarch::test {
namespace {

namespace fs = std::filesystem;
using PluginServices = ServicesTest;

// For each folder type, a lookup without creating fails and leaves an empty string, a lookup with
// creating makes the directory under share or home, and afterwards a plain lookup finds it.
TEST_F(PluginServices, FoldersMapToShareAndHomeAndAreCreatedOnRequest)
{
    auto* f = suite<LMFoldersSuite>(kLMFoldersSuite, kLMFoldersSuiteVersion);
    struct Case {
        int32_t type;
        fs::path path;
    };
    for (const Case& c : {Case{kLMFolderApplicationSwatches, root / "share" / "Swatches"},
                          Case{kLMFolderApplicationColorBooks, root / "share" / "Color Books"},
                          Case{kLMFolderHiddenLibraries, root / "share" / "Swatches" / "Legacy"},
                          Case{kLMFolderDocuments, root / "home" / "Documents"},
                          Case{kLMFolderUserSwatches, root / "home" / "Swatches"},
                          Case{kLMFolderUserSwatchGroups, root / "home" / "Swatch Groups"}}) {
        SCOPED_TRACE(c.type);
        // Preset to non-empty text so the next check proves a failed lookup writes an empty string
        // rather than leaving the buffer untouched.
        char path[512] = "junk";
        // The second argument asks for the folder to be created; 0 means only look.
        EXPECT_EQ(f->FindFolder(c.type, 0, path, sizeof path), kLMNotFoundErr) << "not there and not created";
        EXPECT_STREQ(path, "");
        EXPECT_EQ(f->FindFolder(c.type, 1, path, sizeof path), kLMNoErr);
        EXPECT_EQ(fs::path(path), c.path);
        EXPECT_TRUE(fs::is_directory(c.path));
        EXPECT_EQ(f->FindFolder(c.type, 0, path, sizeof path), kLMNoErr);
    }
    // The user swatches folder already exists from the loop, so this failure comes from the 4-byte
    // buffer being too small for the path, not from a missing folder.
    char small[4];
    EXPECT_EQ(f->FindFolder(kLMFolderUserSwatches, 0, small, sizeof small), kLMBadParameterErr);
    char path[64];
    // An unknown type is not found even when creating is asked for.
    EXPECT_EQ(f->FindFolder(12345, 1, path, sizeof path), kLMNotFoundErr);
}

TEST_F(PluginServices, NamesAccessMessagesAndRegistrations)
{
    auto& a = addPlugin("A");
    auto& b = addPlugin("B");
    auto* plugins = suite<LMPluginsSuite>(kLMPluginsSuite, kLMPluginsSuiteVersion);
    LMPluginRef found = nullptr;
    // The host's own paint-style plug-in is found by name although the test never added it.
    EXPECT_EQ(plugins->FindPlugin(host::kPaintStylePluginName, &found), kLMNoErr);
    EXPECT_NE(found, nullptr);
    EXPECT_EQ(plugins->FindPlugin("Nobody", &found), kLMNotFoundErr);
    // After renaming, lookup by the new name returns a's ref and GetPluginName reports it.
    EXPECT_EQ(plugins->SetPluginName(a.ref(), "Renamed_"), kLMNoErr);
    EXPECT_EQ(plugins->FindPlugin("Renamed_", &found), kLMNoErr);
    EXPECT_EQ(found, a.ref());
    const char* name = nullptr;
    EXPECT_EQ(plugins->GetPluginName(a.ref(), &name), kLMNoErr);
    EXPECT_STREQ(name, "Renamed_");

    // A message from A reaches B with B's globals; the stand-in takes anything.
    auto* iface = suite<LMInterfaceSuite>(kLMInterfaceSuite, kLMInterfaceSuiteVersion);
    // B's globals are swapped for a local int, so the check on seen shows the message carries the
    // target's globals even though it was built for A.
    int bGlobals = 0;
    b.globals = &bGlobals;
    void* seen = nullptr;
    // The reaction's return value becomes SendMessage's result.
    gReaction = [&](const Call&, LMMessage* m) {
        seen = m->globals;
        return lmFourCC("done");
    };
    LMMessage m = host->newMessage(a);
    EXPECT_EQ(iface->SendMessage(b.ref(), "Caller", "Selector", &m), lmFourCC("done"));
    EXPECT_EQ(seen, &bGlobals);
    ASSERT_EQ(gCalls.size(), 1u);
    EXPECT_EQ(gCalls[0].plugin, "B");
    // The paint-style plug-in is not a recording plug-in, so sending to it adds nothing to gCalls.
    plugins->FindPlugin(host::kPaintStylePluginName, &found);
    EXPECT_EQ(iface->SendMessage(found, "Caller", "Selector", &m), kLMNoErr);
    EXPECT_EQ(gCalls.size(), 1u);

    auto* access = suite<LMAccessSuite>(kLMAccessSuite, kLMAccessSuiteVersion);
    auto* ui = suite<LMUIUtilitySuite>(kLMUIUtilitySuite, kLMUIUtilitySuiteVersion);
    LMAccessRef ref = nullptr;
    LMUIRegistration reg = nullptr;
    // Each acquisition and registration is counted; the counts must rise to 1 and fall back to 0
    // after one release each.
    EXPECT_EQ(access->AcquirePlugin(a.ref(), &ref), kLMNoErr);
    EXPECT_EQ(ui->Register(a.ref(), &reg), kLMNoErr);
    EXPECT_EQ(services().plugins.accessHeld(), 1);
    EXPECT_EQ(services().plugins.uiRegistrationsHeld(), 1);
    EXPECT_EQ(access->ReleasePlugin(ref), kLMNoErr);
    EXPECT_EQ(ui->Unregister(reg), kLMNoErr);
    // A second release or unregister of the same handle is rejected with a bad-parameter error.
    EXPECT_EQ(access->ReleasePlugin(ref), kLMBadParameterErr) << "given back twice";
    EXPECT_EQ(ui->Unregister(reg), kLMBadParameterErr);
    EXPECT_EQ(services().plugins.accessHeld() + services().plugins.uiRegistrationsHeld(), 0);
}

// A feature is off by default, turned on by a boolean "Features/<name>" preference, and a switched
// entry overrides that preference.
TEST_F(PluginServices, FeaturesComeFromTheScriptSwitchThenTheSetting)
{
    auto* fm = suite<LMFeatureManagerSuite>(kLMFeatureManagerSuite, kLMFeatureManagerSuiteVersion);
    auto enabled = [&](const char* feature) {
        // Preset to -1 so the checks prove IsFeatureEnabled writes 0 rather than leaving the
        // value.
        LMBool on = -1;
        EXPECT_EQ(fm->IsFeatureEnabled(feature, &on), kLMNoErr);
        return on;
    };
    EXPECT_EQ(enabled("NativePanel"), 0) << "off unless set";
    services().preferences.put("Features/NativePanel", true);
    EXPECT_EQ(enabled("NativePanel"), 1);
    // The preference is still true here, so reading 0 shows the switch takes precedence.
    services().features.switched["NativePanel"] = false;
    EXPECT_EQ(enabled("NativePanel"), 0);
    services().preferences.put("Features/Odd", int32_t(1));
    EXPECT_EQ(enabled("Odd"), 0) << "only a boolean setting counts";
}

// Each optional suite works while present and can no longer be acquired once switched off.
TEST_F(PluginServices, OptionalSuitesArePresentUntilSwitchedOff)
{
    auto& a = addPlugin("A");
    auto* appearance = suite<LMAppearancePaletteSuite>(kLMAppearancePaletteSuite, kLMAppearancePaletteSuiteVersion);
    auto* touch = suite<LMTouchColorPanelSuite>(kLMTouchColorPanelSuite, kLMTouchColorPanelSuiteVersion);
    auto* usage = suite<LMUsageLogSuite>(kLMUsageLogSuite, kLMUsageLogSuiteVersion);
    EXPECT_EQ(
        appearance->RegisterInlineEditControl(a.ref(), "$$$/F=Fill", kLMAppearanceFill, nullptr, nullptr, nullptr),
        kLMNoErr);
    // The same plug-in and kLMAppearanceFill slot cannot be registered twice, even under a
    // different label.
    EXPECT_EQ(appearance->RegisterInlineEditControl(a.ref(), "again", kLMAppearanceFill, nullptr, nullptr, nullptr),
              kLMNameInUseErr);
    int panel = 0;
    // Panels are stored by index; passing nullptr for index 1 removes the entry, leaving the map
    // empty.
    EXPECT_EQ(touch->SetSwatchPanel(&panel, 1), kLMNoErr);
    EXPECT_EQ(usage->Event("Pattern Editing Mode", "Enter", "DoubleClick"), kLMNoErr);
    auto& opt = services().optional;
    EXPECT_EQ(opt.appearanceControls.size(), 1u);
    EXPECT_EQ(opt.touchPanels.at(1), &panel);
    EXPECT_EQ(touch->SetSwatchPanel(nullptr, 1), kLMNoErr);
    EXPECT_TRUE(opt.touchPanels.empty());
    ASSERT_EQ(opt.usage.size(), 1u);
    // The second argument of Event is stored as the record's context.
    EXPECT_EQ(opt.usage[0].context, "Enter");

    for (const char* name : {kLMAppearancePaletteSuite, kLMTouchColorPanelSuite, kLMUsageLogSuite}) {
        host->setServicePresent(name, false);
        const void* table = &panel;
        // Names are compared by content through std::string; the appearance suite is requested at
        // version 2 and the others at version 1.
        EXPECT_EQ(host->suites().acquire(name, name == std::string(kLMAppearancePaletteSuite) ? 2 : 1, &table),
                  kLMSuiteNotFoundErr)
            << name;
    }
}

}  // namespace
}  // namespace lumarch::test
