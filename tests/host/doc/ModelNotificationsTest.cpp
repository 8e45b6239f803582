// The host announces its own model changes to subscribed plug-ins.
#include "app/ModelNotifications.h"
#include "app/DocumentVerbs.h"
#include "app/Script.h"
#include "doc/DocumentServices.h"
#include "lmsdk/LMArtSuite.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierSuite.h"
#include "lmsdk/LMUndoSuite.h"
#include "services/HostServices.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

using namespace lumarch;

namespace {

// Notifier types the listener plug-in heard, in order. heardAfter clears the list before each
// verb, and the fixture clears it once the subscriptions are made.
std::vector<std::string> gHeard;

// The listener plug-in's single entry point. Notifier messages are recorded by type, and any other
// message is treated as a command named by its selector. "Select All" selects every object, one
// variant then undoes its changes through the undo suite, and another returns kLMCantHappenErr.
// Any other selector does nothing and succeeds.
LMErr listener(const char* caller, const char* selector, LMMessage* message)
{
    if (std::strcmp(caller, kLMNotifierCaller) == 0) {
        gHeard.push_back(message->detail.notifierType);
        return 0;
    }
    // A plug-in command that selects every object, as a plug-in's own command would.
    // A command that fails after selecting has the host roll its changes back.
    bool rollsBack = std::strcmp(selector, "Select All Then Fail") == 0;
    // One that answers a failure without rolling back is taken back by the host.
    bool answersFailure = std::strcmp(selector, "Select All Then Answer Failure") == 0;
    if (std::strcmp(selector, "Select All") == 0 || rollsBack || answersFailure) {
        const void* art = nullptr;
        // Each suite is acquired from the message's basic suite and released right after the one
        // call it serves.
        message->basic->AcquireSuite(kLMArtSuite, kLMArtSuiteVersion, &art);
        static_cast<const LMArtSuite*>(art)->SelectAllArt(true);
        message->basic->ReleaseSuite(kLMArtSuite, kLMArtSuiteVersion);
    }
    if (rollsBack) {
        const void* undo = nullptr;
        message->basic->AcquireSuite(kLMUndoSuite, kLMUndoSuiteVersion, &undo);
        static_cast<const LMUndoSuite*>(undo)->UndoChanges();
        message->basic->ReleaseSuite(kLMUndoSuite, kLMUndoSuiteVersion);
    }
    return answersFailure ? kLMCantHappenErr : 0;
}

// The seven notifier types the listener subscribes to; each type string is passed as both the
// notifier's name and its type.
const char* const kTypes[] = {"LM Document New Notifier",          "LM Document Opened Notifier",
                              "LM Document Changed Notifier",      "LM Document Closed Notifier",
                              "LM Swatch List Changed Notifier",   "LM Art Selection Changed Notifier",
                              "LM Art Properties Changed Notifier"};

class ModelNotifications : public ::testing::Test {
protected:
    ModelNotifications()
    {
        host::registerHostServices(host, host::ServiceOptions{false});
        host::registerDocumentServices(host);
        // The model notifications are installed before any verb runs, so every change the tests
        // make can be announced to the subscribed plug-in.
        app::installModelNotifications(host);
        app::addKernelVerbs(engine);
        app::addDocumentVerbs(engine);
        host::PluginProperties p;
        p.name = "Listener";
        p.entryPoint = "main";
        plugin = &host.addPlugin(host::PluginModule::inProcess(p, listener));
        plugin->globals = plugin;  // running
        const void* table = nullptr;
        host.suites().acquire(kLMNotifierSuite, kLMNotifierSuiteVersion, &table);
        auto* notifiers = static_cast<const LMNotifierSuite*>(table);
        for (const char* type : kTypes) {
            LMNotifierHandle h = nullptr;
            // The notifier handles are discarded; no test removes a subscription.
            notifiers->AddNotifier(plugin->ref(), type, type, &h);
        }
        host.suites().release(kLMNotifierSuite, kLMNotifierSuiteVersion);
        // Clears anything heard while subscribing, so each test starts from an empty list.
        gHeard.clear();
    }
    // Pairs with registerHostServices in the constructor.
    ~ModelNotifications() override { host::shutDownHostServices(); }

    // Returns exactly the notifications caused by one script line, in the order they came; the
    // verb's printed output is dropped.
    std::vector<std::string> heardAfter(const std::string& line)
    {
        gHeard.clear();
        std::ostringstream out;
        engine.runLine(line, ctx, out);
        return gHeard;
    }

    host::Host host;
    host::PluginModule* plugin = nullptr;
    app::ScriptEngine engine;
    app::ScriptContext ctx{host, nullptr, true};
};

using Heard = std::vector<std::string>;

}  // namespace

// A new document announces New then Changed, and adding a swatch announces Swatch List Changed.
// Selecting all announces a selection change only when the selection actually changes. Bringing a
// document to the front announces Changed, and closing announces Closed then Changed. Adding
// unselected art announces nothing.
TEST_F(ModelNotifications, VerbsActingAsTheUserAreAnnounced)
{
    EXPECT_EQ(heardAfter(R"(doc.new {"model": "rgb", "name": "A"})"),
              (Heard{"LM Document New Notifier", "LM Document Changed Notifier"}));
    EXPECT_EQ(heardAfter(R"(swatch.add {"name": "Red", "color": {"rgb": [1, 0, 0]}})"),
              (Heard{"LM Swatch List Changed Notifier"}));
    EXPECT_EQ(heardAfter(R"(art.add {"kind": "rect", "bounds": [0, 0, 10, 10], "fill": {"gray": 0.5}})"), Heard{})
        << "new unselected art is neither a selection nor a property change";
    EXPECT_EQ(heardAfter(R"(art.select {"all": true})"), (Heard{"LM Art Selection Changed Notifier"}));
    // Everything is already selected, so the second select-all changes nothing.
    EXPECT_EQ(heardAfter(R"(art.select {"all": true})"), Heard{}) << "nothing changed, nothing said";

    EXPECT_EQ(heardAfter(R"(doc.new {"model": "cmyk", "name": "B"})"),
              (Heard{"LM Document New Notifier", "LM Document Changed Notifier"}));
    EXPECT_EQ(heardAfter(R"(doc.front {"name": "A"})"), (Heard{"LM Document Changed Notifier"}));
    EXPECT_EQ(heardAfter(R"(doc.close {})"), (Heard{"LM Document Closed Notifier", "LM Document Changed Notifier"}));
}

// A selection change made by a plug-in is announced after its message returns, and only if the
// change stands. Each failing variant leaves nothing to announce, and a command that changes
// nothing announces nothing.
TEST_F(ModelNotifications, APluginsSelectionChangeIsAnnouncedOnceItsMessageEnds)
{
    heardAfter(R"(doc.new {"model": "rgb", "name": "A"})");
    // One rectangle, so that selecting all is a real change each time it is kept.
    heardAfter(R"(art.add {"kind": "rect", "bounds": [0, 0, 10, 10]})");
    gHeard.clear();
    // The listener returns 0 here after undoing its own selection, so the send succeeds with
    // nothing changed.
    EXPECT_EQ(host.send(*plugin, "Test Caller", "Select All Then Fail"), 0);
    EXPECT_TRUE(gHeard.empty()) << "a message rolled back whole changed nothing";
    EXPECT_EQ(host.send(*plugin, "Test Caller", "Select All Then Answer Failure"), kLMCantHappenErr);
    EXPECT_TRUE(gHeard.empty()) << "a message that answers a failure is taken back whole";
    // The two earlier selections did not stand, so this one is still a change and is heard exactly
    // once.
    EXPECT_EQ(host.send(*plugin, "Test Caller", "Select All"), 0);
    EXPECT_EQ(gHeard, (Heard{"LM Art Selection Changed Notifier"}));
    gHeard.clear();
    EXPECT_EQ(host.send(*plugin, "Test Caller", "Nothing"), 0);
    EXPECT_TRUE(gHeard.empty());
}
