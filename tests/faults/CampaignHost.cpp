/*
 * Gives each campaign case a host of its own. The constructor wipes and lays out the fixture's
 * home, points LUMARCH_HOME at it, starts the application on a ScriptHost and replays the
 * fixture's lines. The destructor shuts the application and then the host services down. run,
 * tryRun and documentText all send lines to the same engine and context, so they only work between
 * construction and destruction. The fixture is held by reference, so it must outlive the host.
 */
#include "CampaignHost.h"

#include "app/Session.h"
#include "services/HostServices.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <stdlib.h>

namespace faults {

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes. An unreadable file throws instead of giving empty text, so a save
// that wrote nothing shows up as an error.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

CampaignHost::CampaignHost(const Fixture& fixture, bool themes) : fixture_(fixture)
{
    // Preferences and caches the last case wrote must not reach this one.
    fs::remove_all(fixture.home);
    fs::create_directories(fixture.home);
    std::ofstream(fixture.home / "preferences.json") << fixture.preferences;
    // Set with overwrite on, so each case replaces the home the previous case left in the
    // environment, and set before the ScriptHost is made.
    setenv("LUMARCH_HOME", fixture.home.c_str(), 1);
    hosted_ = std::make_unique<lumarch::app::ScriptHost>(fixture.plugins, false);
    // Startup output is collected here and then dropped.
    std::ostringstream quiet;
    lumarch::app::startApplication(hosted_->host, quiet);
    // Fixture lines go through run, so any line that cannot run throws out of the constructor.
    for (auto& line : fixture.lines) run(line);
    if (themes)
        for (auto& line : fixture.themeLines) run(line);
}

CampaignHost::~CampaignHost()
{
    std::ostringstream quiet;
    lumarch::app::shutDownApplication(hosted_->host, quiet);
    lumarch::host::shutDownHostServices();
}

std::string CampaignHost::run(const std::string& line)
{
    std::ostringstream out;
    hosted_->engine.runLine(line, *hosted_->ctx, out);
    return out.str();
}

bool CampaignHost::tryRun(const std::string& line, std::string& output)
{
    try {
        output = run(line);
    } catch (const std::exception& e) {
        output = e.what();
        return false;
    }
    // A line can run and still report failure in its JSON. Any "\"ok\":false" in the output counts
    // as failed, and output keeps the full text.
    return output.find("\"ok\":false") == std::string::npos;
}

std::string CampaignHost::documentText(const std::string& tag)
{
    // The tag only names the file, so calls with different tags in one case keep separate copies
    // in the home.
    fs::path path = fixture_.home / ("document-" + tag + ".lm");
    run(R"(doc.save {"path": ")" + path.string() + R"("})");
    return readFile(path);
}

}  // namespace faults
