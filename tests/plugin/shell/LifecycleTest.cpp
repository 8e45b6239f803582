// The plug-in object's life against the reference host's real services:
// what start-up registers, what a failed step skips, and which parts each
// notification reaches.
#include "app/DocumentVerbs.h"
#include "base/Error.h"
#include "base/HostSuites.h"
#include "doc/DocumentServices.h"
#include "doc/Model.h"
#include "kernel/Host.h"
#include "kernel/OperationFaults.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "lmsdk/LMSwatchLibrariesSuite.h"
#include "lmsdk/LMSwatchListSuite.h"
#include "services/HostServices.h"
#include "shell/Command.h"
#include "shell/Dispatch.h"
#include "shell/PalettorPlugin.h"
#include "shell/Trace.h"
#include "swatches/DocumentSuites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

using namespace lumarch::host;
namespace nt = lm::notifier;

namespace {

LMErr entry(const char* caller, const char* selector, LMMessage* message)
{
    return Dispatch(caller, selector, message);
}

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
        Host::instance().faults().clear();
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

}  // namespace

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

    ASSERT_EQ(s.notifiers.subscriptions().size(), 36u);
    EXPECT_EQ(s.notifiers.subscriptions().front().name, "Swatch Palette");
    EXPECT_EQ(s.notifiers.subscriptions()[31].type, nt::kDesignLibraryListUpdated);
    EXPECT_EQ(s.notifiers.subscriptions()[34].type, nt::kColorThemesChanged);
    EXPECT_EQ(s.notifiers.subscriptions().back().type, nt::kRedrawPalette) << "its own broadcast is heard";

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

TEST_F(Lifecycle, PublishedSuitesAreWithdrawnAtShutdownBeforeTheirTablesAreFreed)
{
    ASSERT_EQ(host.startPlugin(*module), kLMNoErr);
    const std::pair<const char*, int32_t> published[] = {
        {"LM Swatch Libraries Suite", 7}, {"LM Swatch Libraries Suite", 6}, {"LM PalettorUtils Suite", 1}};
    for (auto& [name, version] : published) {
        EXPECT_TRUE(host.suites().has(name, version)) << name << " " << version;
        EXPECT_EQ(host.suites().provider(name, version), module->ref());
    }
    const size_t blocksWhileRunning = host.blocks().liveBlocks();
    EXPECT_GE(blocksWhileRunning, 3u) << "the three tables come from the host's blocks";

    host.sendNotification(*module, nt::kApplicationShutdown);
    ASSERT_EQ(host.shutdownPlugin(*module), kLMNoErr);
    for (auto& [name, version] : published) EXPECT_FALSE(host.suites().has(name, version)) << name << " " << version;
    EXPECT_EQ(host.blocks().liveBlocks(), 0u);
}

TEST_F(Lifecycle, AFailedPublicationFailsTheChainAndLeavesNothingPublishedAfterShutdown)
{
    Host::instance().faults().add("Suites.AddSuite", 2, lmFourCC("SUIT"));
    EXPECT_EQ(host.startPlugin(*module), lmFourCC("SUIT"));
    EXPECT_TRUE(host.suites().has("LM Swatch Libraries Suite", 7));
    EXPECT_FALSE(host.suites().has("LM Swatch Libraries Suite", 6));
    EXPECT_FALSE(host.suites().has("LM PalettorUtils Suite", 1));
    ASSERT_EQ(host.shutdownPlugin(*module), kLMNoErr);
    EXPECT_FALSE(host.suites().has("LM Swatch Libraries Suite", 7));
    EXPECT_EQ(host.blocks().liveBlocks(), 0u);
}

TEST_F(Lifecycle, AFailedChainStepSkipsTheRestButTheAlwaysStepsRun)
{
    // The third menu row (the libraries submenu item) fails.
    Host::instance().faults().add("Menu.AddMenuItem", 3, lmFourCC("MENU"));

    EXPECT_EQ(host.startPlugin(*module), lmFourCC("MENU")) << "start-up reports the failed step";
    auto& s = Services::instance();
    EXPECT_EQ(s.menus.items().size(), 2u) << "rows 1 and 2 only";
    EXPECT_TRUE(s.notifiers.subscriptions().empty()) << "subscriptions are part of the chain";
    EXPECT_EQ(s.actions.event("lm_plugin_swatches"), nullptr);
    auto* plugin = static_cast<PalettorPlugin*>(module->globals);
    ASSERT_NE(plugin, nullptr);
    EXPECT_NE(plugin->catalogue()->libraries().ApplicationRoot(), nullptr) << "library folders are scanned always";
    for (auto& item : s.menus.items())
        EXPECT_NE(item.group, "Window/Swatch Libraries") << "no submenu to build library items into";
    EXPECT_FALSE(told("Catalogue.Initialise"));
    ASSERT_NE(plugin->dragDrop(), nullptr);
    EXPECT_TRUE(plugin->dragDrop()->Registered()) << "drag and drop registers always";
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
    auto* plugin = static_cast<PalettorPlugin*>(module->globals);
    const int32_t version = plugin->catalogue()->libraries().Version();
    EXPECT_EQ(s.menus.update(*swatches), kLMNoErr);
    EXPECT_EQ(s.menus.update(*swatches), kLMNoErr);
    EXPECT_EQ(plugin->catalogue()->libraries().Version(), version) << "the folders are not scanned again";

    EXPECT_EQ(host.send(*module, kLMAccessCaller, kLMUnloadSelector), kLMNoErr);
    EXPECT_EQ(host.send(*module, kLMAccessCaller, kLMReloadSelector), kLMNoErr);
    host.sendNotification(*module, nt::kApplicationStarted);
    EXPECT_EQ(s.menus.invoke(*swatches), kLMNoErr);
    plugin = static_cast<PalettorPlugin*>(module->globals);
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

    // The libraries suite lists the real front document's swatches; the notification drops that list.
    lumarch::doc::workspace().model.newDocument("Doc", 1);
    auto* suite = static_cast<const LMSwatchLibrariesSuite*>(host.suites().table(kLMSwatchLibrariesSuite, 7));
    ASSERT_NE(suite, nullptr);
    int32_t count = 0;
    LMSwatchHandle swatch = nullptr;
    ASSERT_EQ(suite->CountDocumentSwatches(&count), kLMNoErr);
    ASSERT_GT(count, 0);
    EXPECT_EQ(suite->GetDocumentSwatch(0, &swatch), kLMNoErr);

    lm::Trace::events().clear();
    notify(nt::kDocumentClosed);
    EXPECT_EQ(suite->GetDocumentSwatch(0, &swatch), kLMBadParameterErr) << "the listed swatches were dropped";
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
    ASSERT_NE(plugin.appearanceLink(), nullptr);
    EXPECT_FALSE(plugin.appearanceLink()->ShownWeight()) << "no stroke, no weight shown";

    // The same datum again: no re-selection, but the stroke weight is looked at.
    lm::Trace::events().clear();
    notify(nt::kArtSelectionChanged, &datum);
    EXPECT_FALSE(told("SwatchesPanel.SelectFromCurrentPaint"));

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
    // Art made and selected as a script does it; the answer comes from the document.
    lumarch::app::ScriptEngine engine;
    lumarch::app::addDocumentVerbs(engine);
    lumarch::app::ScriptContext ctx{host};
    auto run = [&](const std::string& line) {
        std::ostringstream out;
        engine.runLine(line, ctx, out);
        return out.str();
    };
    auto answer = [&](const std::string& selection) {
        run("art.select " + selection);
        LMMessage m = host.newMessage(*module);
        m.target.controlGroup = reinterpret_cast<LMControlGroupHandle>(1);
        m.visibilityAnswer = -1;
        EXPECT_EQ(host.send(*module, kLMControlPanelCaller, kLMGroupVisibilitySelector, m), kLMNoErr);
        return m.visibilityAnswer;
    };
    run(R"(doc.new {"model": "rgb", "name": "Art"})");
    std::map<std::string, std::string> art;
    for (auto [name, line] : {
             std::pair{"locked perspective", R"({"kind": "perspective", "bounds": [0, 0, 1, 1], "editable": false})"},
             std::pair{"editable perspective", R"({"kind": "perspective", "bounds": [0, 0, 1, 1]})"},
             std::pair{"accepting chart", R"({"kind": "chart", "bounds": [0, 0, 1, 1], "acceptsPaint": true})"},
             std::pair{"refusing chart", R"({"kind": "chart", "bounds": [0, 0, 1, 1]})"},
             std::pair{"rectangle", R"({"kind": "rect", "bounds": [0, 0, 1, 1]})"},
         }) {
        std::string out = run(std::string("art.add ") + line);
        art[name] = out.substr(out.find(':') + 1, out.find('}') - out.find(':') - 1);
    }
    auto ids = [&](std::initializer_list<const char*> names) {
        std::string list;
        for (const char* n : names) list += (list.empty() ? "" : ", ") + art.at(n);
        return "{\"ids\": [" + list + "]}";
    };

    ASSERT_EQ(host.startPlugin(*module), kLMNoErr);
    host.sendNotification(*module, nt::kApplicationStarted);
    EXPECT_EQ(answer(ids({"locked perspective"})), 0) << "without either service there is no restriction";

    // The optional services are taken again when the plug-in is reloaded.
    EXPECT_EQ(host.send(*module, kLMAccessCaller, kLMUnloadSelector), kLMNoErr);
    host.setServicePresent("LM Perspective Transform Suite", true);
    host.setServicePresent("LM Chart Suite", true);
    EXPECT_EQ(host.send(*module, kLMAccessCaller, kLMReloadSelector), kLMNoErr);
    struct Case {
        const char* name;
        std::string selection;
        int32_t answer;
    } cases[] = {
        {"nothing selected", R"({"none": true})", 0},
        {"a rectangle", ids({"rectangle"}), 0},
        {"perspective art that cannot be painted", ids({"locked perspective"}), 2},
        {"perspective art that can", ids({"editable perspective"}), 0},
        {"a chart that takes paint", ids({"accepting chart"}), 1},
        {"a chart that does not", ids({"refusing chart"}), 2},
        {"a chart after a restriction", ids({"locked perspective", "accepting chart"}), 2},
        {"everything", R"({"all": true})", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(answer(c.selection), c.answer) << c.name;
    EXPECT_EQ(host.contextDepth(), 0) << "the context is popped again";
}

TEST_F(Lifecycle, CommandsSetTheirTextsAndAFailureAlertsAndRollsBack)
{
    ASSERT_EQ(host.startPlugin(*module), kLMNoErr);
    host.sendNotification(*module, nt::kApplicationStarted);
    auto& document = lumarch::doc::workspace().model.newDocument("Doc", 1);
    const size_t swatches = document.s.groups().front().swatches.size();
    auto addSwatch = [] {
        LMSwatchHandle swatch = nullptr;
        lm::Check(lm::sSwatchList->InsertNthSwatch(nullptr, -1, &swatch));
        return lm::sSwatchList->SetSwatchName(swatch, "Made");
    };
    // Commands run inside a message, as a menu command or a click would.
    auto run = [&](const std::function<LMErr()>& body) {
        host.beforeMessage(*module, kLMMenuCaller, kLMGoSelector);
        LMErr result =
            lm::RunCommand({"$$$/T/Undo=Undo Make", "$$$/T/Redo=Redo Make"}, lm::CommandScope::SwatchList, body);
        host.afterMessage(*module, kLMMenuCaller, kLMGoSelector, result);
        return result;
    };
    struct Case {
        const char* name;
        std::function<LMErr()> body;
        LMErr result;
        bool alert;
    } cases[] = {
        {"a thrown host code",
         [&] {
             addSwatch();
             throw lm::Error(lmFourCC("BOOM"));
             return kLMNoErr;
         },
         lmFourCC("BOOM"), true},
        {"a returned code",
         [&] {
             addSwatch();
             return LMErr(lmFourCC("BOOM"));
         },
         lmFourCC("BOOM"), true},
        {"a user's cancel",
         [&] {
             addSwatch();
             return kLMUserCanceledErr;
         },
         kLMUserCanceledErr, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        lumarch::doc::workspace().model.alerts.take();
        lm::Trace::events().clear();
        EXPECT_EQ(run(c.body), c.result);
        EXPECT_EQ(document.s.groups().front().swatches.size(), swatches) << "rolled back";
        EXPECT_EQ(document.s.journal().past().size(), 0u) << "no undo step";
        ASSERT_EQ(lumarch::doc::workspace().model.alerts.log().size(), c.alert ? 1u : 0u);
        if (c.alert) {
            EXPECT_EQ(lumarch::doc::workspace().model.alerts.log()[0].text, "Unknown swatch error!");
        }
        EXPECT_FALSE(told("SwatchesPanel.Reload")) << "nothing to broadcast";
    }
    EXPECT_EQ(run(addSwatch), kLMNoErr);
    EXPECT_EQ(document.s.groups().front().swatches.size(), swatches + 1);
    ASSERT_EQ(document.s.journal().past().size(), 1u);
    EXPECT_EQ(document.s.journal().past().back().undoText, "$$$/T/Undo=Undo Make");
    EXPECT_TRUE(told("SwatchesPanel.Reload")) << "the swatch-list broadcast reached the panels";
}

TEST_F(Lifecycle, ShellServicesAreReachedThroughTheirSuites)
{
    auto& s = Services::instance();
    ASSERT_EQ(host.startPlugin(*module), kLMNoErr);
    host.sendNotification(*module, nt::kApplicationStarted);

    // The touch panels are made; without a window service they have no window to lend the
    // touch colour panel (the touch-panels script shows the lending).
    notify(nt::kTouchColorPanelAvailable);
    auto* started = static_cast<PalettorPlugin*>(module->globals);
    ASSERT_NE(started->touchPanel(), nullptr);
    ASSERT_NE(started->minimisedTouchPanel(), nullptr);
    EXPECT_EQ(started->touchPanel()->LentPanel(), nullptr);
    EXPECT_EQ(s.optional.touchPanels.count(PalettorPlugin::kTouchPanelKind), 0u);

    // Usage goes to the usage-logging service.
    auto* make = s.menus.byName("Corvane Make Pattern");
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(s.menus.invoke(*make), kLMNoErr);
    ASSERT_FALSE(s.optional.usage.empty());
    EXPECT_EQ(s.optional.usage.front().feature, "Pattern Editing Mode");
    EXPECT_EQ(s.optional.usage.front().context, "Object Pattern Menu");

    // The plug-in hears its own redraw broadcast.
    lm::Trace::events().clear();
    notify(nt::kRedrawPalette);
    EXPECT_TRUE(told("SwatchesPanel.Repaint"));

    // The stroke weight comes from the host's current path style; the appearance link's
    // field shows it, and the redraw broadcast refreshes it.
    auto* link = started->appearanceLink();
    ASSERT_NE(link, nullptr);
    auto& document = lumarch::doc::workspace().model.newDocument("Doc", 1);
    auto style = document.s.newArtStyle();
    style.strokePaint = true;
    style.strokeWeight = 3;
    document.s.setNewArtStyle(style);
    notify(nt::kAppearanceBeforeUpdate);
    EXPECT_EQ(link->ShownWeight(), 3);
    style.strokeWeight = 4;
    document.s.setNewArtStyle(style);
    notify(nt::kRedrawPalette);
    EXPECT_EQ(link->ShownWeight(), 4);
    style.strokePaint = false;
    document.s.setNewArtStyle(style);
    notify(nt::kAppearanceBeforeUpdate);
    EXPECT_FALSE(link->ShownWeight());

    // A request that names neither group builds nothing and is no failure.
    EXPECT_EQ(host.send(*module, kLMControlPanelCaller, kLMCreateControlGroupSelector), kLMNoErr);
    EXPECT_FALSE(started->fillStrokeGroup()->HasControls());
    EXPECT_FALSE(started->touchFillGroup()->HasControls());

    host.sendNotification(*module, nt::kApplicationShutdown);
    EXPECT_EQ(s.optional.touchPanels.count(PalettorPlugin::kTouchPanelKind), 0u);
}
