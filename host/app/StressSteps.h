// The random steps of the stress campaign: script lines drawn from what the host shows
// at that moment (the shown windows' node trees, the menu items, the notifier types
// plug-ins subscribed to, the recorded actions), so new panels and commands are covered
// without a list of them.
#pragma once

#include "app/ScriptHost.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace lumarch::app {

class StressRandom {
public:
    explicit StressRandom(uint64_t seed) : engine_(seed) {}
    // 0 to n - 1; 0 when n is 0.
    size_t below(size_t n) { return n ? size_t(engine_() % n) : 0; }
    bool chance(double p) { return double(engine_() % 1000000) < p * 1000000; }
    template <class T>
    const T& pick(const std::vector<T>& list)
    {
        return list[below(list.size())];
    }

private:
    std::mt19937_64 engine_;
};

struct StressStep {
    std::string text;  // a script line, or what the step did
    std::function<void()> run;
};

// One step of the campaign, as the user, the host or the plug-in's life would give it.
StressStep randomStep(StressRandom& random, ScriptHost& session);
// Lines that open a new document and fill it with swatches of every kind, groups,
// definitions and art.
std::vector<std::string> randomDocument(StressRandom& random);
// A user event on a control of the window's tree, or empty when it has none to act on.
std::string windowEvent(StressRandom& random, const ui::WindowService::Window& window);

}  // namespace lumarch::app
