// Features switched on or off for plug-ins.
#pragma once

#include <map>
#include <string>

namespace lumarch::host {

class Features {
public:
    // A script's switch wins, then the preference "Features/<name>", else off.
    bool enabled(const std::string& name) const;
    std::map<std::string, bool> switched;
};

}  // namespace lumarch::host
