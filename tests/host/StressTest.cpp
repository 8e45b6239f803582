// The stress campaign of lumarch validate over the built plug-in, and the fault it found:
// the host's control bar kept a shut-down plug-in as the owner of its events.
#include "app/Stress.h"
#include "app/ControlPanel.h"
#include "app/ScriptHost.h"
#include "app/Session.h"
#include "services/HostServices.h"
#include "services/MainLoop.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;
using namespace lumarch;

namespace {

// The plug-ins folder of the build tree.
const fs::path kPlugins = fs::path(LUMARCH_BINARY_DIR) / "plugins";

// Runs the stress campaign with the given seed, round count and trace, expecting status 0. It
// returns the full output so runs can be compared.
std::string campaign(uint64_t seed, int rounds, bool trace)
{
    std::ostringstream out;
    EXPECT_EQ(app::stressPlugins(kPlugins, {.seed = seed, .rounds = rounds, .trace = trace}, out), 0) << out.str();
    return out.str();
}

}  // namespace

TEST(Stress, PassesOverTheBuiltPluginAndReplaysStepForStep)
{
    std::string first = campaign(3, 3, true);
    EXPECT_EQ(first.rfind("stress: seed 3\n", 0), 0u) << first;
    EXPECT_NE(first.find("PASS stress: 3 rounds"), std::string::npos) << first;
    EXPECT_NE(first.find("ui."), std::string::npos) << "the campaign acts on panels";
    // The same seed must give identical text, and a different seed must not.
    EXPECT_EQ(campaign(3, 3, true), first) << "the same seed takes the same steps";
    EXPECT_NE(campaign(4, 3, true), first);
}

TEST(Stress, TheControlBarLetsGoOfAPluginThatShutsDown)
{
    app::ScriptHost session(kPlugins, false);
    auto& plugin = *session.host.plugins().front();
    app::startApplication(session.host, std::cerr);
    // The main loop is turned once before the control bar is looked up.
    host::turnMainLoop();
    auto* bar = session.windows.find(app::ControlPanel::kControlBar);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->plugin, plugin.ref()) << "the bar shows the plug-in's groups and runs their events as its messages";

    // Once the plug-in is shut down, the bar must no longer name it as its owner.
    session.host.shutdownPlugin(plugin);
    EXPECT_EQ(session.windows.find(app::ControlPanel::kControlBar)->plugin, nullptr);
    // Host services are shut down at the end, as the CampaignHost destructor does.
    host::shutDownHostServices();
}
