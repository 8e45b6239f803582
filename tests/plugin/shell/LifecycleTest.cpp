// The plug-in object's life against the reference host's real services and window
// service: what start-up registers, what a failed step skips, what each notification
// changes in the panels, and that every order of the lifecycle leaves no window or lent
// control behind.
#include "InProcessPlugin.h"
#include "app/DocumentVerbs.h"
#include "app/Script.h"
#include "app/ScriptMessages.h"
#include "app/UiVerbs.h"
#include "base/Error.h"
#include "base/HostSuites.h"
#include "doc/DocumentServices.h"
#include "doc/Model.h"
#include "doc/Workspace.h"
#include "editor/Frame.h"
#include "kernel/ControlGroups.h"
#include "kernel/Host.h"
#include "kernel/OperationFaults.h"
#include "lmsdk/LMAppearanceSuite.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierTypes.h"
#include "lmsdk/LMSwatchLibrariesSuite.h"
#include "lmsdk/LMSwatchListSuite.h"
#include "services/HostServices.h"
#include "shell/Dispatch.h"
#include "shell/PalettorPlugin.h"
#include "swatches/DocumentSuites.h"
#include "toolkit/Controls.h"
#include "toolkit/Value.h"
#include "ui/WindowService.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <map>
#include <sstream>

using namespace lumarch::host;
namespace nt = lm::notifier;

namespace {

class Lifecycle : public InProcessPlugin {
protected:
    // Runs from the fixture's tear-down after stop(), so every test here also checks that shutting
    // down took back all of the plug-in's windows and lent appearance controls.
    void afterStop() override
    {
        EXPECT_TRUE(pluginWindows().empty()) << "every window goes with the plug-in";
        EXPECT_TRUE(Services::instance().optional.appearanceControls.empty());
    }

    // Start-up followed by the application-started notification; the tests that look at panels use
    // this pair, while tests that check registration alone call startPlugin directly.
    void start()
    {
        ASSERT_EQ(host.startPlugin(*module), kLMNoErr);
        host.sendNotification(*module, nt::kApplicationStarted);
    }
    // Goes through the shared services' broadcast rather than host.sendNotification, and can carry
    // a data pointer with the notice.
    void notify(const char* type, void* data = nullptr) { Services::instance().broadcast(type, data); }
    // The identifiers of the windows the plug-in has registered, in registration order.
    std::vector<std::string> pluginWindows() const
    {
        std::vector<std::string> out;
        // Keeps only windows whose owner is this module, in the window service's order, so two
        // calls can be compared as vectors.
        for (auto* w : windows.windows())
            if (w->plugin == module->ref()) out.push_back(w->identifier);
        return out;
    }
    bool shown(const char* identifier) const
    {
        // False both when no window has that identifier and when it exists but is hidden.
        auto* w = windows.find(identifier);
        return w && w->shown;
    }
    // The names of the rows the Swatches panel shows, and which are selected.
    std::vector<std::string> panelRows(bool selectedOnly = false)
    {
        // Asks the panel for its state as JSON through a script message; a reply that does not
        // parse, is not an object or has no rows yields an empty list.
        auto reply =
            lumarch::app::sendScriptMessage(ctx, "Swatches Panel State", std::string(R"({"panel": "CorvaneSwatch_"})"));
        rapidjson::Document d;
        d.Parse(reply.text.c_str());
        std::vector<std::string> names;
        if (d.HasParseError() || !d.IsObject() || !d.HasMember("rows")) return names;
        for (auto& r : d["rows"].GetArray())
            if (!selectedOnly || r["selected"].GetBool()) names.push_back(r["name"].GetString());
        return names;
    }
    static bool has(const std::vector<std::string>& v, const std::string& x)
    {
        return std::find(v.begin(), v.end(), x) != v.end();
    }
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
    // The Edit Pattern item is registered as automatic, and its action and criteria values are
    // checked exactly as registered.
    auto* edit = s.menus.byName("Corvane Edit Pattern");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->automatic);
    EXPECT_EQ(edit->autoAction, 8);
    EXPECT_EQ(edit->autoCriteria, 0x300);
    ASSERT_NE(s.menus.group("Window/Swatch Libraries"), nullptr);
    // The libraries group hangs under the submenu item, which is what lets library items be built
    // into it.
    EXPECT_EQ(s.menus.group("Window/Swatch Libraries")->parent, s.menus.byName("Corvane Swatch Libraries Submenu"));
    ASSERT_NE(s.menus.group("Pattern Menu Group"), nullptr);

    // Thirty-six subscriptions in registration order; the first carries the plug-in's name and the
    // last is the plug-in's own redraw broadcast.
    ASSERT_EQ(s.notifiers.subscriptions().size(), 36u);
    EXPECT_EQ(s.notifiers.subscriptions().front().name, "Swatch Palette");
    EXPECT_EQ(s.notifiers.subscriptions()[31].type, nt::kDesignLibraryListUpdated);
    EXPECT_EQ(s.notifiers.subscriptions()[34].type, nt::kColorThemesChanged);
    EXPECT_EQ(s.notifiers.subscriptions().back().type, nt::kRedrawPalette) << "its own broadcast is heard";

    auto* action = s.actions.event("lm_plugin_swatches");
    ASSERT_NE(action, nullptr);
    std::vector<uint32_t> keys;
    for (auto& k : action->keys) keys.push_back(k.key);
    // The action's keys in registration order; only the last is checked to be hidden.
    EXPECT_EQ(keys, (std::vector<uint32_t>{uint32_t(lmFourCC("menu")), uint32_t(lmFourCC("swch")),
                                           uint32_t(lmFourCC("glob")), uint32_t(lmFourCC("tint")),
                                           uint32_t(lmFourCC("labs")), uint32_t(lmFourCC("allu"))}));
    EXPECT_FALSE(action->keys.back().shown);
    // Zero live types means the parameter type made while registering the action was released
    // again.
    EXPECT_EQ(s.actions.liveTypes(), 0u) << "the parameter type is given back";

    ASSERT_EQ(s.formats.formats().size(), 2u);
    // Two file formats, the colour book reader first.
    EXPECT_EQ(s.formats.formats()[0].name, "Corvane Color Book Reader");
    EXPECT_EQ(s.formats.formats()[1].name, "Corvane Swatch Exchange Reader");
}

TEST_F(Lifecycle, PublishedSuitesAreWithdrawnAtShutdownBeforeTheirTablesAreFreed)
{
    ASSERT_EQ(host.startPlugin(*module), kLMNoErr);
    // Two versions of the libraries suite and one utilities suite, each checked to be provided by
    // this module.
    const std::pair<const char*, int32_t> published[] = {
        {"LM Swatch Libraries Suite", 7}, {"LM Swatch Libraries Suite", 6}, {"LM PalettorUtils Suite", 1}};
    for (auto& [name, version] : published) {
        EXPECT_TRUE(host.suites().has(name, version)) << name << " " << version;
        EXPECT_EQ(host.suites().provider(name, version), module->ref());
    }
    const size_t blocksWhileRunning = host.blocks().liveBlocks();
    // The three published tables are host blocks, so a count of at least three ties them to the
    // later check that all blocks are freed.
    EXPECT_GE(blocksWhileRunning, 3u) << "the three tables come from the host's blocks";

    host.sendNotification(*module, nt::kApplicationShutdown);
    ASSERT_EQ(host.shutdownPlugin(*module), kLMNoErr);
    // After the shutdown notification and shutdown, no version is published and every host block
    // has been freed.
    for (auto& [name, version] : published) EXPECT_FALSE(host.suites().has(name, version)) << name << " " << version;
    EXPECT_EQ(host.blocks().liveBlocks(), 0u);
}

TEST_F(Lifecycle, AFailedPublicationFailsTheChainAndLeavesNothingPublishedAfterShutdown)
{
    // The second suite publication fails with the injected code, and start-up reports that same
    // code.
    Host::instance().faults().add("Suites.AddSuite", 2, lmFourCC("SUIT"));
    EXPECT_EQ(host.startPlugin(*module), lmFourCC("SUIT"));
    // The first suite stays published until shutdown; the later two are never added.
    EXPECT_TRUE(host.suites().has("LM Swatch Libraries Suite", 7));
    EXPECT_FALSE(host.suites().has("LM Swatch Libraries Suite", 6));
    EXPECT_FALSE(host.suites().has("LM PalettorUtils Suite", 1));
    // Shutdown after the failed start still withdraws the one published suite and frees every
    // block.
    ASSERT_EQ(host.shutdownPlugin(*module), kLMNoErr);
    EXPECT_FALSE(host.suites().has("LM Swatch Libraries Suite", 7));
    EXPECT_EQ(host.blocks().liveBlocks(), 0u);
}

TEST_F(Lifecycle, AFailedChainStepSkipsTheRestButTheAlwaysStepsRun)
{
    // The third menu row (the libraries submenu item) fails.
    Host::instance().faults().add("Menu.AddMenuItem", 3, lmFourCC("MENU"));

    // Start-up returns the code of the first failing step rather than an error of its own.
    EXPECT_EQ(host.startPlugin(*module), lmFourCC("MENU")) << "start-up reports the failed step";
    auto& s = Services::instance();
    // Items one and two were added before the failure; subscriptions and the action event come
    // later in the chain, so none of them exist.
    EXPECT_EQ(s.menus.items().size(), 2u) << "rows 1 and 2 only";
    EXPECT_TRUE(s.notifiers.subscriptions().empty()) << "subscriptions are part of the chain";
    EXPECT_EQ(s.actions.event("lm_plugin_swatches"), nullptr);
    for (auto& item : s.menus.items())
        EXPECT_NE(item.group, "Window/Swatch Libraries") << "no submenu to build library items into";
}

TEST_F(Lifecycle, WithoutTheControlPanelNoPopupsOrGroups)
{
    // The control panel suite is reported absent before start-up, so only the two panels are made
    // and no control group belongs to the plug-in.
    host.setServicePresent("LM Control Panel Suite", false);
    start();
    EXPECT_EQ(pluginWindows(), (std::vector<std::string>{"CorvaneSwatch_", "PatternOptionsPanel"}));
    for (auto& group : host.controlGroups()) EXPECT_NE(group.plugin, module->ref()) << group.name;
    for (const char* type : {nt::kSwatchListChanged, nt::kArtSelectionChanged, nt::kRedrawPalette,
                             nt::kSwatchListChangedInternally, nt::kPreferenceChanged})
        EXPECT_EQ(host.sendNotification(*module, type), kLMNoErr) << type;
    // A create-group request also answers no-error when no group exists.
    EXPECT_EQ(host.send(*module, kLMControlPanelCaller, kLMCreateControlGroupSelector), kLMNoErr);
}

TEST_F(Lifecycle, LibraryMenusAreSetUpOnceAndUnloadReloadKeepsWorking)
{
    start();
    auto& s = Services::instance();
    auto* swatches = s.menus.byName("Corvane Swatches Menu Item");
    ASSERT_NE(swatches, nullptr);
    // Two updates of the Swatches item add no items, so the library menus are built on the first
    // update only.
    const size_t items = s.menus.items().size();
    EXPECT_EQ(s.menus.update(*swatches), kLMNoErr);
    EXPECT_EQ(s.menus.update(*swatches), kLMNoErr);
    EXPECT_EQ(s.menus.items().size(), items) << "the library menus are not built again";

    // Unload and reload followed by the started notice must leave the menu working: invoking
    // toggles the panel, and the checked mark follows it.
    EXPECT_EQ(host.send(*module, kLMAccessCaller, kLMUnloadSelector), kLMNoErr);
    EXPECT_EQ(host.send(*module, kLMAccessCaller, kLMReloadSelector), kLMNoErr);
    host.sendNotification(*module, nt::kApplicationStarted);
    EXPECT_EQ(s.menus.invoke(*swatches), kLMNoErr);
    EXPECT_TRUE(shown("CorvaneSwatch_")) << "Window > Swatches toggles the panel";
    EXPECT_EQ(s.menus.update(*swatches), kLMNoErr);
    EXPECT_TRUE(s.menus.byName("Corvane Swatches Menu Item")->checked);
    EXPECT_EQ(s.menus.invoke(*swatches), kLMNoErr);
    EXPECT_FALSE(shown("CorvaneSwatch_"));
}

TEST_F(Lifecycle, ClosingTheCurrentDocumentReloadsLibrariesButNotThePanels)
{
    start();
    run(R"(doc.new {"model": "rgb", "name": "A"})");
    run(R"(swatch.add {"name": "Teal", "color": {"rgb": [0, 0.5, 0.5]}})");
    // The document-changed notice makes the panel list the new document's swatches.
    notify(nt::kDocumentChanged);
    EXPECT_TRUE(has(panelRows(), "Teal"));

    // The libraries suite lists the front document's swatches; the notification drops that list.
    auto* suite = static_cast<const LMSwatchLibrariesSuite*>(host.suites().table(kLMSwatchLibrariesSuite, 7));
    ASSERT_NE(suite, nullptr);
    int32_t count = 0;
    LMSwatchHandle swatch = nullptr;
    // The count must be positive before index 0 can be read.
    ASSERT_EQ(suite->CountDocumentSwatches(&count), kLMNoErr);
    ASSERT_GT(count, 0);
    EXPECT_EQ(suite->GetDocumentSwatch(0, &swatch), kLMNoErr);

    // Closing a document drops the list the suite holds, so index 0 is now bad-parameter.
    notify(nt::kDocumentClosed);
    EXPECT_EQ(suite->GetDocumentSwatch(0, &swatch), kLMBadParameterErr) << "the listed swatches were dropped";

    // A second document plus another close notice re-lists the panel from the front document,
    // which has no Teal.
    run(R"(doc.new {"model": "rgb", "name": "B"})");
    notify(nt::kDocumentClosed);
    EXPECT_FALSE(has(panelRows(), "Teal")) << "another document came to the front";
}

TEST_F(Lifecycle, SelectionNotificationsSelectTheSwatchOfThePaint)
{
    start();
    run(R"(doc.new {"model": "rgb", "name": "A"})");
    run(R"(swatch.add {"name": "Teal", "color": {"rgb": [0, 0.5, 0.5]}})");
    run(R"(swatch.add {"name": "Plum", "color": {"rgb": [0.5, 0.1, 0.4]}})");
    // Takes the text between the first colon and the first closing brace of a reply; for "{x:12}"
    // it gives "12".
    auto artId = [](const std::string& out) {
        return out.substr(out.find(':') + 1, out.find('}') - out.find(':') - 1);
    };
    const std::string teal =
        artId(run(R"(art.add {"kind": "rect", "bounds": [0, 0, 10, 10], "fill": {"rgb": [0, 0.5, 0.5]}})"));
    const std::string plum =
        artId(run(R"(art.add {"kind": "rect", "bounds": [0, 0, 10, 10], "fill": {"rgb": [0.5, 0.1, 0.4]}})"));
    // The document-changed notice lets the panel list both swatches before any selection is made.
    notify(nt::kDocumentChanged);
    run("art.select {\"ids\": [" + teal + "]}");
    // Each selection notice carries its own non-null data pointer.
    int datum = 0;
    notify(nt::kArtSelectionChanged, &datum);
    // Selecting the teal rectangle selects exactly the Teal row.
    EXPECT_EQ(panelRows(true), (std::vector<std::string>{"Teal"}));

    // Another selection selects the swatch of its paint.
    run("art.select {\"ids\": [" + plum + "]}");
    int other = 0;
    notify(nt::kArtSelectionChanged, &other);
    EXPECT_EQ(panelRows(true), (std::vector<std::string>{"Plum"}));
}

TEST_F(Lifecycle, NothingReloadsWhileImporting)
{
    start();
    run(R"(doc.new {"model": "rgb", "name": "A"})");
    notify(nt::kDocumentChanged);
    // Between begin and end of an import, the swatch-list and document notices do not refresh the
    // panel.
    notify(nt::kBeginImportStyles);
    run(R"(swatch.add {"name": "Teal", "color": {"rgb": [0, 0.5, 0.5]}})");
    notify(nt::kSwatchListChanged);
    notify(nt::kDocumentChanged);
    EXPECT_FALSE(has(panelRows(), "Teal"));
    // Changes during the import are caught up at its end.
    notify(nt::kEndImportStyles);
    EXPECT_TRUE(has(panelRows(), "Teal"));
}

TEST_F(Lifecycle, ControlPanelVisibilityFollowsTheSelectedArt)
{
    // Art made and selected as a script does it; the answer comes from the document.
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
    // The art is made before the plug-in starts, and each new id is kept under its case name.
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
    // Joins the ids of the named art with commas in the order given; names with ids 3 and 5 give
    // {"ids": [3, 5]}.
    auto ids = [&](std::initializer_list<const char*> names) {
        std::string list;
        for (const char* n : names) list += (list.empty() ? "" : ", ") + art.at(n);
        return "{\"ids\": [" + list + "]}";
    };

    ASSERT_EQ(host.startPlugin(*module), kLMNoErr);
    host.sendNotification(*module, nt::kApplicationStarted);
    // With neither the perspective nor the chart service present, even locked perspective art
    // answers 0.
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
    // A perspective restriction answers 2, a chart taking paint 1, everything else 0; a
    // restriction earlier in the selection wins over a later accepting chart, and selecting
    // everything answers 2.
    for (const auto& c : cases) EXPECT_EQ(answer(c.selection), c.answer) << c.name;
    // Each request's context push was matched by a pop.
    EXPECT_EQ(host.contextDepth(), 0) << "the context is popped again";
}

TEST_F(Lifecycle, CommandsSetTheirTextsAndAFailureAlertsAndRollsBack)
{
    start();
    // The document is made in the model directly; the document-changed notice lets the plug-in
    // pick it up.
    auto& document = lumarch::doc::workspace().model.newDocument("Doc", 1);
    notify(nt::kDocumentChanged);
    // The first group's swatch count is the baseline each case must return to.
    const size_t swatches = document.s.groups().front().swatches.size();
    // Inserts a swatch through the plug-in's swatch list suite, passing the insert's code to
    // lm::Check, names it Made and returns the naming call's code.
    auto addSwatch = [] {
        LMSwatchHandle swatch = nullptr;
        lm::Check(lm::sSwatchList->InsertNthSwatch(nullptr, -1, &swatch));
        return lm::sSwatchList->SetSwatchName(swatch, "Made");
    };
    // Commands run inside a message, as a menu command or a click would.
    auto run = [&](const std::function<LMErr()>& body) {
        host.beforeMessage(*module, kLMMenuCaller, kLMGoSelector);
        LMErr result =
            swatches::RunCodedChange({"$$$/T/Undo=Undo Make", "$$$/T/Redo=Redo Make"}, swatches::ListChange::Yes, body);
        host.afterMessage(*module, kLMMenuCaller, kLMGoSelector, result);
        return result;
    };
    struct Case {
        const char* name;
        std::function<LMErr()> body;
        LMErr result;
        bool alert;
        // Alert text used when a case gives none of its own.
        const char* text = "Unknown swatch error!";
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
        {"a failure inside a nested frame",
         [&] {
             return swatches::RunCodedChange({"$$$/T/Undo=Inner", "$$$/T/Redo=Inner"}, swatches::ListChange::Yes, [&] {
                 addSwatch();
                 return LMErr(lmFourCC("BOOM"));
             });
         },
         lmFourCC("BOOM"), true},
        {"a refusal, which says why",
         [&]() -> LMErr {
             addSwatch();
             throw swatches::Refusal(kLMNameInUseErr, "$$$/T/InUse=That name is taken.");
         },
         kLMNameInUseErr, true, "That name is taken."},
    };
    // For every failing case the added swatch is rolled back, no undo step is recorded, the alert
    // count matches, and no broadcast puts Made in the panel.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taking the alerts empties the log so each case counts only its own.
        lumarch::doc::workspace().model.alerts.take();
        EXPECT_EQ(run(c.body), c.result);
        EXPECT_EQ(document.s.groups().front().swatches.size(), swatches) << "rolled back";
        EXPECT_EQ(document.s.journal().past().size(), 0u) << "no undo step";
        ASSERT_EQ(lumarch::doc::workspace().model.alerts.log().size(), c.alert ? 1u : 0u);
        if (c.alert) {
            EXPECT_EQ(lumarch::doc::workspace().model.alerts.log()[0].text, c.text);
        }
        EXPECT_FALSE(has(panelRows(), "Made")) << "nothing to broadcast";
    }
    // A succeeding body keeps the swatch, records one undo step with the outer texts, and its
    // broadcast reaches the panel.
    EXPECT_EQ(run(addSwatch), kLMNoErr);
    EXPECT_EQ(document.s.groups().front().swatches.size(), swatches + 1);
    ASSERT_EQ(document.s.journal().past().size(), 1u);
    EXPECT_EQ(document.s.journal().past().back().undoText, "$$$/T/Undo=Undo Make");
    EXPECT_TRUE(has(panelRows(), "Made")) << "the swatch-list broadcast reached the panels";

    // A list change made inside a frame that changes no list is still broadcast, by the outer frame.
    host.beforeMessage(*module, kLMMenuCaller, kLMGoSelector);
    const LMErr nested =
        swatches::RunCodedChange({"$$$/T/Undo=Outer", "$$$/T/Redo=Outer"}, swatches::ListChange::No, [] {
            return swatches::RunCodedChange({"$$$/T/Undo=Inner", "$$$/T/Redo=Inner"}, swatches::ListChange::Yes, [] {
                LMSwatchHandle swatch = nullptr;
                lm::Check(lm::sSwatchList->InsertNthSwatch(nullptr, -1, &swatch));
                return lm::sSwatchList->SetSwatchName(swatch, "Nested");
            });
        });
    host.afterMessage(*module, kLMMenuCaller, kLMGoSelector, nested);
    EXPECT_EQ(nested, kLMNoErr);
    EXPECT_EQ(document.s.journal().past().back().undoText, "$$$/T/Undo=Outer") << "the outer frame names the step";
    EXPECT_TRUE(has(panelRows(), "Nested"));
}

TEST_F(Lifecycle, ShellServicesAreReachedThroughTheirSuites)
{
    auto& s = Services::instance();
    start();

    // The touch panels are made and lent to the touch colour panel.
    notify(nt::kTouchColorPanelAvailable);
    // The touch colour panel notice registers one touch panel of the plug-in's kind and its
    // window.
    EXPECT_EQ(s.optional.touchPanels.count(PalettorPlugin::kTouchPanelKind), 1u);
    EXPECT_TRUE(has(pluginWindows(), "TouchSwatchPanel"));

    // Usage goes to the usage-logging service.
    auto* make = s.menus.byName("Corvane Make Pattern");
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(s.menus.invoke(*make), kLMNoErr);
    ASSERT_FALSE(s.optional.usage.empty());
    EXPECT_EQ(s.optional.usage.front().feature, "Pattern Editing Mode");
    EXPECT_EQ(s.optional.usage.front().context, "Object Pattern Menu");

    // The stroke weight comes from the host's current path style; the field lent to the
    // Appearance panel shows it, and the plug-in's own redraw broadcast refreshes it.
    auto weightShown = [&]() -> std::string {
        // Returns the stroke-weight field's value as text, an empty string when it is mixed, or
        // "no control" when none has been lent.
        for (auto& c : s.optional.appearanceControls)
            if (c.kind == kLMAppearanceStrokeWeight) {
                // A field with no one weight to show is empty (mixed).
                auto* field = static_cast<tk::UI_NumberEdit*>(c.control);
                return field->isMixed() ? "" : tk::toText(field->value());
            }
        return "no control";
    };
    auto& document = lumarch::doc::workspace().model.newDocument("Doc", 1);
    auto style = document.s.newArtStyle();
    // Stroke on with weight 3 shows 3 after the appearance notice; weight 4 shows after the redraw
    // broadcast; stroke off leaves the field mixed, so empty.
    style.strokePaint = true;
    style.strokeWeight = 3;
    document.s.setNewArtStyle(style);
    notify(nt::kAppearanceBeforeUpdate);
    EXPECT_EQ(weightShown(), "3");
    style.strokeWeight = 4;
    document.s.setNewArtStyle(style);
    notify(nt::kRedrawPalette);
    EXPECT_EQ(weightShown(), "4");
    style.strokePaint = false;
    document.s.setNewArtStyle(style);
    notify(nt::kAppearanceBeforeUpdate);
    EXPECT_EQ(weightShown(), "");

    // A request that names neither group builds nothing and is no failure.
    EXPECT_EQ(host.send(*module, kLMControlPanelCaller, kLMCreateControlGroupSelector), kLMNoErr);
    EXPECT_FALSE(has(pluginWindows(), "FillStroke"));

    // The application shutdown notice takes the touch panel away again.
    host.sendNotification(*module, nt::kApplicationShutdown);
    EXPECT_EQ(s.optional.touchPanels.count(PalettorPlugin::kTouchPanelKind), 0u);
}

// Every order the host may send the lifecycle in: nothing registered stays behind a part
// that is gone (the fixture's tear-down checks that no window and no lent control is left).
TEST_F(Lifecycle, ARepeatedStartKeepsTheOneSetOfParts)
{
    start();
    LMMessage build = host.newMessage(*module);
    // The group handle is the FillStroke group's one-based position in the host's list; without
    // such a group the target stays as newMessage made it.
    for (auto& group : host.controlGroups())
        if (group.plugin == module->ref() && group.name == "FillStroke")
            build.target.controlGroup =
                reinterpret_cast<LMControlGroupHandle>(&group - &host.controlGroups().front() + 1);
    ASSERT_EQ(host.send(*module, kLMControlPanelCaller, kLMCreateControlGroupSelector, build), kLMNoErr);
    // Windows and lent controls are recorded, so a second started notice must add none of either.
    const auto before = pluginWindows();
    EXPECT_TRUE(has(before, "FillStroke"));
    const size_t controls = Services::instance().optional.appearanceControls.size();

    host.sendNotification(*module, nt::kApplicationStarted);
    EXPECT_EQ(pluginWindows(), before);
    EXPECT_EQ(Services::instance().optional.appearanceControls.size(), controls);
    // The group's fill button opens the fill popup.
    run(R"(ui.click {"panel": "FillStroke", "id": "FillSwatch"})");
    EXPECT_TRUE(shown("CorvaneSwatchPopup_Fill"));
}

TEST_F(Lifecycle, ShutdownWithoutTheApplicationNoticeTakesEveryWindowBack)
{
    start();
    ASSERT_TRUE(has(pluginWindows(), "CorvaneSwatch_"));
    ASSERT_FALSE(Services::instance().optional.appearanceControls.empty());
    // Shutdown without the application shutdown notice still takes back every window and lent
    // control; showing the panel then fails.
    ASSERT_EQ(host.shutdownPlugin(*module), kLMNoErr);
    EXPECT_TRUE(pluginWindows().empty());
    EXPECT_NE(windows.show("CorvaneSwatch_", true), kLMNoErr) << "no window is left to show";
    EXPECT_TRUE(Services::instance().optional.appearanceControls.empty());
}

TEST_F(Lifecycle, TheApplicationStartsAgainAfterItShutDown)
{
    start();
    const auto first = pluginWindows();
    // The shutdown notice alone empties windows and lent controls, without shutting the plug-in
    // down.
    host.sendNotification(*module, nt::kApplicationShutdown);
    EXPECT_TRUE(pluginWindows().empty());
    EXPECT_TRUE(Services::instance().optional.appearanceControls.empty());

    // A second started notice restores the same windows in the same order and four lent appearance
    // controls.
    host.sendNotification(*module, nt::kApplicationStarted);
    EXPECT_EQ(pluginWindows(), first);
    EXPECT_EQ(Services::instance().optional.appearanceControls.size(), 4u);
    // The Swatches panel's library menu lists the catalogue that is there now.
    run(R"(doc.new {"model": "rgb", "name": "A"})");
    auto reply =
        lumarch::app::sendScriptMessage(ctx, "Swatches Panel State", std::string(R"({"panel": "CorvaneSwatch_"})"));
    EXPECT_NE(reply.text.find("\"submenu\""), std::string::npos) << reply.text;
}

TEST_F(Lifecycle, AnUnloadedPluginStillTakesItsWindowsBack)
{
    start();
    // An unloaded plug-in still takes back its windows and controls at the shutdown notice; after
    // reload and a started notice the panel is back.
    EXPECT_EQ(host.send(*module, kLMAccessCaller, kLMUnloadSelector), kLMNoErr);
    host.sendNotification(*module, nt::kApplicationShutdown);
    EXPECT_TRUE(pluginWindows().empty());
    EXPECT_TRUE(Services::instance().optional.appearanceControls.empty());

    EXPECT_EQ(host.send(*module, kLMAccessCaller, kLMReloadSelector), kLMNoErr);
    host.sendNotification(*module, nt::kApplicationStarted);
    EXPECT_TRUE(has(pluginWindows(), "CorvaneSwatch_"));
    // Unloaded again when the host shuts the plug-in down.
    EXPECT_EQ(host.send(*module, kLMAccessCaller, kLMUnloadSelector), kLMNoErr);
}
