// The plug-in object's life against the reference host's real services:
// what start-up registers, what a failed step skips, and which parts each
// notification reaches.
#include "kernel/Host.h"
#include "kernel/OperationFaults.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "doc/DocumentServices.h"
#include "services/HostServices.h"
#include "shell/Dispatch.h"
#include "shell/HostSuites.h"
#include "lmsdk/LMNotifierTypes.h"
#include "shell/PalettorPlugin.h"
#include "shell/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace lumarch::host;
namespace nt = lm::notifier;

namespace {

LMErr entry(const char* caller, const char* selector, LMMessage* message) { return Dispatch(caller, selector, message); }

// A plug-in whose front document the test chooses.
class TestPlugin : public PalettorPlugin {
public:
    using PalettorPlugin::PalettorPlugin;
    LMErr GetFrontDocument(LMDocumentHandle* d) override
    {
        *d = front;
        return front ? kLMNoErr : kLMNoDocumentErr;
    }
    LMDocumentHandle front = nullptr;
};

LMDocumentHandle doc(intptr_t n) { return reinterpret_cast<LMDocumentHandle>(n); }

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerHostServices(host, ServiceOptions{false});
        registerDocumentServices(host);
        PluginProperties p;
        p.entryPoint = "main";
        p.name = "CorvaneSwatch_";
        module = &host.addPlugin(PluginModule::inProcess(p, entry));
        lm::Trace::enabled = true;
        lm::Trace::events().clear();
    }
    void TearDown() override
    {
        if (testPlugin) {
            // Made with new, not by the entry point: taken down by hand.
            host.sendNotification(*module, nt::kApplicationShutdown);
            LMMessage m = host.newMessage(*module);
            testPlugin->Shutdown(&m);
            delete testPlugin;
            module->globals = nullptr;
            gPlugin = nullptr;
        } else if (module->globals) {
            host.shutdownPlugin(*module);
        }
        lm::Trace::enabled = false;
        operationFaults().clear();
        shutDownHostServices();
    }

    // Starts a TestPlugin by hand so the test can steer its document questions.
    TestPlugin& startTestPlugin()
    {
        testPlugin = new TestPlugin(module->ref());
        module->globals = testPlugin;
        gPlugin = testPlugin;
        LMMessage m = host.newMessage(*module);
        lm::sBasic = m.basic;
        EXPECT_EQ(testPlugin->Startup(&m), kLMNoErr);
        module->started = true;
        host.sendNotification(*module, nt::kApplicationStarted);
        lm::Trace::events().clear();
        return *testPlugin;
    }
    void notify(const char* type, void* data = nullptr) { Services::instance().broadcast(type, data); }
    bool told(const std::string& event) const
    {
        auto& e = lm::Trace::events();
        return std::find(e.begin(), e.end(), event) != e.end();
    }
    int countTold(const std::string& event) const
    {
        auto& e = lm::Trace::events();
        return int(std::count(e.begin(), e.end(), event));
    }

    Host host;
    PluginModule* module = nullptr;
    TestPlugin* testPlugin = nullptr;
};

} // namespace

TEST_F(Lifecycle, StartupRegistersMenusNotifiersActionAndFormats)
{
    ASSERT_EQ(host.startPlugin(*module), kLMNoErr);
    auto& s = Services::instance();

    std::vector<std::string> names;
    for (auto& item : s.menus.items()) names.push_back(item.name.value_or("-"));
    // The Swatch Libraries submenu follows, ending with Other Library; what it lists is the library folders'.
    ASSERT_GE(names.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 10),
              (std::vector<std::string>{"Corvane Swatches Menu Item", "Corvane New Swatch Shortcut Menu",
                                        "Corvane Swatch Libraries Submenu", "Corvane Lumarch Tintara Panel",
                                        "Corvane Pattern Panel Toggle", "Pattern Menu Group", "Corvane Make Pattern",
                                        "-", "Corvane Edit Pattern", "Corvane Pattern Tile Color"}));
    EXPECT_EQ(names.back(), "CorvaneSwatch_ Other libraries menu item");
    auto* edit = s.menus.byName("Corvane Edit Pattern");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->automatic);
    EXPECT_EQ(edit->autoAction, 8);
    EXPECT_EQ(edit->autoCriteria, 0x300);
    ASSERT_NE(s.menus.group("Window/Swatch Libraries"), nullptr);
    EXPECT_EQ(s.menus.group("Window/Swatch Libraries")->parent, s.menus.byName("Corvane Swatch Libraries Submenu"));
    ASSERT_NE(s.menus.group("Pattern Menu Group"), nullptr);

    ASSERT_EQ(s.notifiers.subscriptions().size(), 35u);
    EXPECT_EQ(s.notifiers.subscriptions().front().name, "Swatch Palette");
    EXPECT_EQ(s.notifiers.subscriptions()[31].type, nt::kDesignLibraryListUpdated);
    EXPECT_EQ(s.notifiers.subscriptions().back().type, nt::kColorThemesChanged);

    auto* action = s.actions.event("lm_plugin_swatches");
    ASSERT_NE(action, nullptr);
    std::vector<uint32_t> keys;
    for (auto& k : action->keys) keys.push_back(k.key);
    EXPECT_EQ(keys, (std::vector<uint32_t>{uint32_t(lmFourCC("menu")), uint32_t(lmFourCC("swch")),
                                           uint32_t(lmFourCC("glob")), uint32_t(lmFourCC("tint")),
                                           uint32_t(lmFourCC("labs")), uint32_t(lmFourCC("allu"))}));
    EXPECT_FALSE(action->keys.back().shown);
    EXPECT_EQ(s.actions.liveTypes(), 0u) << "the parameter type is given back";

    ASSERT_EQ(s.formats.formats().size(), 2u);
    EXPECT_EQ(s.formats.formats()[0].name, "Corvane Color Book Reader");
    EXPECT_EQ(s.formats.formats()[1].name, "Corvane Swatch Exchange Reader");
}

TEST_F(Lifecycle, AFailedChainStepSkipsTheRestButTheAlwaysStepsRun)
{
    // The third menu row (the libraries submenu item) fails.
    operationFaults().add("Menu.AddMenuItem", 3, lmFourCC("MENU"));

    EXPECT_EQ(host.startPlugin(*module), lmFourCC("MENU")) << "start-up reports the failed step";
    auto& s = Services::instance();
    EXPECT_EQ(s.menus.items().size(), 2u) << "rows 1 and 2 only";
    EXPECT_TRUE(s.notifiers.subscriptions().empty()) << "subscriptions are part of the chain";
    EXPECT_EQ(s.actions.event("lm_plugin_swatches"), nullptr);
    EXPECT_TRUE(told("Catalogue.AddFolders 33 0")) << "library menus are set up always";
    EXPECT_FALSE(told("Catalogue.BuildMenus")) << "no submenu group to build into";
    EXPECT_TRUE(told("DragDrop.Register")) << "drag and drop registers always";
    EXPECT_FALSE(told("Catalogue.Initialise"));
    auto* plugin = static_cast<PalettorPlugin*>(module->globals);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->catalogue()->persistentPrefix(), "LMPalettorPersistentPrefix");
}

TEST_F(Lifecycle, WithoutTheControlPanelNoPopupsOrGroups)
{
    host.setServicePresent("LM Control Panel Suite", false);
    ASSERT_EQ(host.startPlugin(*module), kLMNoErr);
    host.sendNotification(*module, nt::kApplicationStarted);
    auto* plugin = static_cast<PalettorPlugin*>(module->globals);
    EXPECT_EQ(plugin->fillPopup(), nullptr);
    EXPECT_EQ(plugin->strokePopup(), nullptr);
    EXPECT_EQ(plugin->fillStrokeGroup(), nullptr);
    EXPECT_EQ(plugin->touchFillGroup(), nullptr);
    for (const char* type : {nt::kSwatchListChanged, nt::kArtSelectionChanged, nt::kRedrawPalette,
                             nt::kSwatchListChangedInternally, nt::kPreferenceChanged})
        EXPECT_EQ(host.sendNotification(*module, type), kLMNoErr) << type;
    EXPECT_EQ(host.send(*module, kLMControlPanelCaller, kLMCreateControlGroupSelector), kLMNoErr);
}

TEST_F(Lifecycle, LibraryMenusAreSetUpOnceAndUnloadReloadKeepsWorking)
{
    ASSERT_EQ(host.startPlugin(*module), kLMNoErr);
    auto& s = Services::instance();
    auto* swatches = s.menus.byName("Corvane Swatches Menu Item");
    ASSERT_NE(swatches, nullptr);
    EXPECT_EQ(s.menus.update(*swatches), kLMNoErr);
    EXPECT_EQ(s.menus.update(*swatches), kLMNoErr);
    EXPECT_EQ(countTold("Catalogue.CompleteLists"), 1);

    EXPECT_EQ(host.send(*module, kLMAccessCaller, kLMUnloadSelector), kLMNoErr);
    EXPECT_EQ(host.send(*module, kLMAccessCaller, kLMReloadSelector), kLMNoErr);
    host.sendNotification(*module, nt::kApplicationStarted);
    EXPECT_EQ(s.menus.invoke(*swatches), kLMNoErr);
    auto* plugin = static_cast<PalettorPlugin*>(module->globals);
    EXPECT_TRUE(plugin->swatchesPanel()->IsShown()) << "Window > Swatches toggles the panel";
    EXPECT_EQ(s.menus.invoke(*swatches), kLMNoErr);
    EXPECT_FALSE(plugin->swatchesPanel()->IsShown());
}

TEST_F(Lifecycle, ClosingTheCurrentDocumentReloadsLibrariesButNotThePanels)
{
    auto& plugin = startTestPlugin();
    plugin.front = doc(1);
    notify(nt::kDocumentChanged);
    EXPECT_EQ(plugin.currentDocument(), doc(1));
    EXPECT_TRUE(told("SwatchesPanel.Reload"));

    lm::Trace::events().clear();
    notify(nt::kDocumentClosed);
    EXPECT_TRUE(told("Catalogue.ReloadLibraryPanels"));
    EXPECT_TRUE(told("LibrariesSuite.DropCachedLibraries"));
    EXPECT_FALSE(told("SwatchesPanel.Reload"));
    EXPECT_FALSE(told("FillPopup.Reload"));

    lm::Trace::events().clear();
    plugin.front = doc(2);
    notify(nt::kDocumentClosed);
    EXPECT_EQ(plugin.currentDocument(), doc(2)) << "another document came to the front";
    EXPECT_TRUE(told("SwatchesPanel.Reload"));
    EXPECT_TRUE(told("FillPopup.Reload"));
    EXPECT_TRUE(told("StrokePopup.Reload"));
}

TEST_F(Lifecycle, SelectionNotifications)
{
    auto& plugin = startTestPlugin();
    plugin.front = doc(1);
    plugin.setCurrentDocument(doc(1));
    int datum = 0;
    notify(nt::kArtSelectionChanged, &datum);
    EXPECT_EQ(countTold("SwatchesPanel.SelectFromCurrentPaint"), 1);
    EXPECT_TRUE(told("FillPopup.HighlightFill"));
    EXPECT_TRUE(told("StrokePopup.HighlightStroke"));
    EXPECT_TRUE(told("FillStrokeGroup.ClearStrokeWeight"));

    // The same datum again: no re-selection, but the stroke weight is looked at.
    lm::Trace::events().clear();
    notify(nt::kArtSelectionChanged, &datum);
    EXPECT_FALSE(told("SwatchesPanel.SelectFromCurrentPaint"));
    EXPECT_TRUE(told("FillStrokeGroup.Refresh")) << "art notifications refresh the groups again";

    // A background document changes nothing.
    lm::Trace::events().clear();
    plugin.front = doc(2);
    int other = 0;
    notify(nt::kArtSelectionChanged, &other);
    notify(nt::kCustomColorChanged);
    EXPECT_TRUE(lm::Trace::events().empty());
}

TEST_F(Lifecycle, NothingReloadsWhileImporting)
{
    auto& plugin = startTestPlugin();
    plugin.front = doc(1);
    plugin.setCurrentDocument(doc(1));
    notify(nt::kBeginImportStyles);
    EXPECT_TRUE(plugin.importing());
    notify(nt::kSwatchListChanged);
    notify(nt::kDocumentChanged);
    EXPECT_TRUE(lm::Trace::events().empty());
    notify(nt::kEndImportStyles);
    EXPECT_FALSE(plugin.importing());
    // Changes during the import are caught up once at its end.
    EXPECT_EQ(countTold("SwatchesPanel.Reload"), 1);
    EXPECT_EQ(countTold("FillPopup.Reload"), 1);
    lm::Trace::events().clear();
    notify(nt::kBeginImportStyles);
    notify(nt::kEndImportStyles);
    EXPECT_TRUE(lm::Trace::events().empty()) << "an import that changed nothing reloads nothing";
}

TEST_F(Lifecycle, ControlPanelVisibilityFollowsTheSelectedArt)
{
    auto answer = [&](std::vector<StandInArtObject> art) {
        host.standInArt = std::move(art);
        LMMessage m = host.newMessage(*module);
        m.target.controlGroup = reinterpret_cast<LMControlGroupHandle>(1);
        m.visibilityAnswer = -1;
        EXPECT_EQ(host.send(*module, kLMControlPanelCaller, kLMGroupVisibilitySelector, m), kLMNoErr);
        return m.visibilityAnswer;
    };
    const StandInArtObject lockedPerspective{10, true, true, false, false};
    const StandInArtObject editablePerspective{10, true, true, true, false};
    const StandInArtObject acceptingChart{16, true, false, true, true};
    const StandInArtObject refusingChart{16, true, false, true, false};
    StandInArtObject unselectedChart = refusingChart;
    unselectedChart.selected = false;

    ASSERT_EQ(host.startPlugin(*module), kLMNoErr);
    host.sendNotification(*module, nt::kApplicationStarted);
    EXPECT_EQ(answer({lockedPerspective}), 0) << "without either service there is no restriction";

    // The optional services are taken again when the plug-in is reloaded.
    EXPECT_EQ(host.send(*module, kLMAccessCaller, kLMUnloadSelector), kLMNoErr);
    host.setServicePresent("LM Perspective Transform Suite", true);
    host.setServicePresent("LM Chart Suite", true);
    EXPECT_EQ(host.send(*module, kLMAccessCaller, kLMReloadSelector), kLMNoErr);
    struct Case {
        const char* name;
        std::vector<StandInArtObject> art;
        int32_t answer;
    } cases[] = {
        {"nothing selected", {}, 0},
        {"perspective art that cannot be painted", {lockedPerspective}, 2},
        {"perspective art that can", {editablePerspective}, 0},
        {"a chart that takes paint", {acceptingChart}, 1},
        {"a chart that does not", {refusingChart}, 2},
        {"an unselected chart", {unselectedChart}, 0},
        {"a chart after a restriction", {lockedPerspective, acceptingChart}, 2},
        {"perspective after a chart", {acceptingChart, lockedPerspective}, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(answer(c.art), c.answer) << c.name;
    EXPECT_EQ(host.contextDepth(), 0) << "the context is popped again";
}
