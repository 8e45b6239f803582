// The commands the campaign runs: every flyout item and button of the panels as the
// toolkit trees show them in each starting state, and the events no tree lists (row
// clicks, renames, drags, tools, script messages).
#pragma once

#include "CampaignHost.h"

#include <string>
#include <vector>

namespace faults {

struct Command {
    std::string label;  // what the report calls it
    std::vector<std::string> before;  // lines that bring the host to where the command starts
    std::string line;  // the command itself
    std::string answer;  // the answer queued for a dialog it opens
    bool themes = false;  // it needs the Color Themes panel's themes
};

// The fixture every case starts from; `themesUrl` empty leaves the Color Themes panel out.
Fixture makeFixture(const std::filesystem::path& plugins, const std::filesystem::path& home,
                    const std::filesystem::path& sampleLibrary, const std::string& themesUrl);

// Reads the panels' trees in a host of the fixture to list the commands.
std::vector<Command> listCommands(const Fixture& fixture, bool themes);

}  // namespace faults
