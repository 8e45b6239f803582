// One host for one case of the campaign: a home of its own, every plug-in of the build
// started, the fixture document built, script lines run in process.
#pragma once

#include "app/ScriptHost.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace faults {

struct Fixture {
    std::filesystem::path plugins;
    std::filesystem::path home;  // emptied and laid anew for every case
    std::string preferences;  // preferences.json of the home
    std::vector<std::string> lines;  // the document, panels and libraries every case starts from
    std::vector<std::string> themeLines;  // the Color Themes panel's download, for its commands only
};

class CampaignHost {
public:
    CampaignHost(const Fixture& fixture, bool themes);
    ~CampaignHost();
    CampaignHost(const CampaignHost&) = delete;
    CampaignHost& operator=(const CampaignHost&) = delete;

    // The line's output; throws lumarch::app::ScriptError when the line cannot run.
    std::string run(const std::string& line);
    // Runs the line, returning false (and the error in `output`) when it cannot run or
    // the host reports the event failed.
    bool tryRun(const std::string& line, std::string& output);
    // The front document as its `.lm` file holds it.
    std::string documentText(const std::string& tag);

private:
    const Fixture& fixture_;
    std::unique_ptr<lumarch::app::ScriptHost> hosted_;
};

}  // namespace faults
