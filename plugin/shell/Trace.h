// A record of what the plug-in's parts were told, in order. Tests read it to
// see which objects reacted to a message; it costs nothing when off.
#pragma once

#include <string>
#include <vector>

namespace lm {

struct Trace {
    static bool enabled;
    static std::vector<std::string>& events();
    static void add(const std::string& event)
    {
        if (enabled) events().push_back(event);
    }
};

}  // namespace lm
