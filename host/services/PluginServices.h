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

    // References handed to plug-ins until they release them; a released one stays so a
    // second release of it is refused.
    class Holds {
    public:
        template <class Ref>
        Ref take(LMPluginRef plugin)
        {
            holds_.push_back({plugin, true});
            return reinterpret_cast<Ref>(&holds_.back());
        }
        template <class Ref>
        bool release(Ref ref)
        {
            for (auto& h : holds_) {
                if (reinterpret_cast<Ref>(&h) != ref || !h.held) continue;
                h.held = false;
                return true;
            }
            return false;
        }
        int held() const;

    private:
        struct Hold {
            LMPluginRef plugin = nullptr;
            bool held = true;
        };
        std::deque<Hold> holds_;
    };
    Holds access;
    int accessHeld() const { return access.held(); }
    Holds uiRegistrations;
    int uiRegistrationsHeld() const { return uiRegistrations.held(); }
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
