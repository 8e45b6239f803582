// Toolkit timers on a virtual clock: the host advances the clock, so nothing sleeps and
// scripts and tests decide when time passes.
#pragma once

#include <functional>

#include "toolkit/Export.h"

namespace tk {

class TK_API Timer {
public:
    Timer() = default;
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Restarts the timer. A repeating timer needs a positive period.
    void start(double seconds, std::function<void()> fire, bool repeat = false);
    void stop();
    bool isRunning() const { return running_; }
    double dueAt() const { return due_; }

private:
    friend void AdvanceClock(double seconds);
    double due_ = 0, period_ = 0;
    bool running_ = false, repeat_ = false;
    std::function<void()> fire_;
};

TK_API double ClockNow();
// Moves the clock forward, firing due timers in time order; a fired timer may start or stop timers.
TK_API void AdvanceClock(double seconds);

}  // namespace tk
