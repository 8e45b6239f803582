/*
 * Provides the shared fixture for the host-service tests: each test gets a fresh temporary root
 * whose home and share folders the host is pointed at through environment variables, and a host
 * with its services registered. Plug-ins added by the fixture run in-process through one entry
 * point that appends every call to the shared gCalls list and then lets the test's gReaction
 * decide the result. restartHost tears the services and host down and builds new ones over the
 * same root, so anything written under home survives into the next host. Services are always shut
 * down before the host is destroyed, both on restart and in TearDown.
 */
#include "RecordingPlugin.h"

#include "lmsdk/LMCallers.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace lumarch::test {

std::vector<Call> gCalls;
std::function<LMErr(const Call&, LMMessage*)> gReaction;

namespace {

// Every plug-in made by addPlugin points its globals here unless a test swaps in its own.
int gGlobals = 0;

// Records the call and returns gReaction's result, or 0 when no reaction is set.
LMErr recordingMain(const char* caller, const char* selector, LMMessage* m)
{
    Call c;
    // The module name comes from the host's record for the message's plug-in ref, so it is the
    // name at the time of the call and follows a SetPluginName.
    c.plugin = host::Host::instance().pluginByRef(m->plugin)->properties().name;
    c.caller = caller;
    c.selector = selector;
    c.target = m->target.raw;
    if (std::strcmp(caller, kLMNotifierCaller) == 0) {
        // Null strings become empty ones, since a std::string cannot be built from a null pointer.
        c.notifierType = m->detail.notifierType ? m->detail.notifierType : "";
        c.notifyData = m->data.notifyData;
    }
    if (std::strcmp(caller, kLMFileFormatCaller) == 0) {
        c.filePath = m->filePath ? m->filePath : "";
        c.options = m->detail.fileFormatOptions;
    }
    gCalls.push_back(c);
    return gReaction ? gReaction(c, m) : 0;
}

}  // namespace

// mkdtemp fills in the XXXXXX suffix of the buffer in place, so root takes the created folder's
// name.
void ServicesTest::SetUp()
{
    char pattern[] = "/tmp/lumarch-services-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    // The third argument 1 overwrites values left by the previous test, so each host looks in this
    // test's own folders.
    setenv("LUMARCH_HOME", (root / "home").c_str(), 1);
    setenv("LUMARCH_SHARE", (root / "share").c_str(), 1);
    // Cleared so calls and reactions from the previous test do not carry over.
    gCalls.clear();
    gReaction = nullptr;
    host.emplace();
    host::registerHostServices(*host);
}

void ServicesTest::TearDown()
{
    // Cleared before shutdown, so any plug-in call made while services shut down gets the default
    // 0 rather than a lambda holding the finished test's locals.
    gReaction = nullptr;
    host::shutDownHostServices();
    host.reset();
    std::filesystem::remove_all(root);
}

host::PluginModule& ServicesTest::addPlugin(const std::string& name)
{
    host::PluginProperties p;
    p.name = name;
    p.entryPoint = "main";
    // The module runs recordingMain in-process; started is set so tests can message it without a
    // start-up step.
    auto& plugin = host->addPlugin(host::PluginModule::inProcess(p, recordingMain));
    plugin.globals = &gGlobals;
    plugin.started = true;
    return plugin;
}

// The root and environment are left alone, so the new host reads the same home folder and its
// preferences file.
void ServicesTest::restartHost()
{
    host::shutDownHostServices();
    host.reset();
    host.emplace();
    host::registerHostServices(*host);
}

}  // namespace lumarch::test
