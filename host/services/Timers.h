// Timers plug-ins register, run as the host's loop turns.
#pragma once

#include "lmsdk/LMMessage.h"

#include <cstdint>
#include <deque>
#include <string>

namespace lumarch::host {

class Timers {
public:
    struct Timer {
        LMPluginRef owner = nullptr;
        std::string name;
        int32_t period = 0;
        bool active = true;
        int64_t due = 0;
        uint64_t fired = 0;
    };
    LMErr add(LMPluginRef owner, const char* name, int32_t period, LMTimerHandle* out);
    Timer* find(LMTimerHandle handle);
    LMErr setActive(Timer& t, bool active);
    LMErr setPeriod(Timer& t, int32_t period);
    // Moves the clock on, delivering each due timer in order of due time.
    // Returns the number of deliveries, or -1 when the limit was reached.
    int64_t advance(int64_t ticks);
    int64_t clock() const { return clock_; }
    const std::deque<Timer>& timers() const { return timers_; }
    static LMTimerHandle handle(Timer& t) { return reinterpret_cast<LMTimerHandle>(&t); }

    static constexpr int64_t kMaxDeliveries = 1000000;
    // Host periods are in ticks; the toolkit's timers count seconds on the same clock.
    static constexpr double kTicksPerSecond = 60;

private:
    std::deque<Timer> timers_;
    int64_t clock_ = 0;
};

}  // namespace lumarch::host
