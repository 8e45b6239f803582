// What plug-ins ask of each other and of the host: names, access, sending messages.
#pragma once

#include "lmsdk/LMMessage.h"

#include <deque>
#include <functional>
#include <map>
#include <string>

namespace lumarch::host {

class PluginServices {
public:
    // Names of plug-ins the host provides itself, so lookups by name succeed.
    LMPluginRef addStandIn(const std::string& name);
    bool isStandIn(LMPluginRef plugin) const;
    LMErr find(const std::string& name, LMPluginRef* out);
    std::map<LMPluginRef, std::string> names;  // names plug-ins set for themselves

    struct Access {
        LMPluginRef plugin = nullptr;
        bool held = true;
    };
    std::deque<Access> access;
    int accessHeld() const;

    struct UIRegistration {
        LMPluginRef plugin = nullptr;
        bool held = true;
    };
    std::deque<UIRegistration> uiRegistrations;
    int uiRegistrationsHeld() const;
    int uiRegistrationsMade = 0;
    // The last transient message a plug-in showed, and the window it was shown over.
    struct Transient {
        std::string text, window;
        int count = 0;
    };
    Transient transient;

    std::deque<std::string> standIns;
    // How the host's own plug-ins act on a message sent to them (by name); absent: they ignore it.
    std::function<LMErr(const std::string& name, const char* selector, LMMessage& message)> standInHandler;
};

}  // namespace lumarch::host
