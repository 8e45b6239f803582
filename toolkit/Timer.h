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
    friend void AdvanceClockTo(double time);
    double due_ = 0, period_ = 0;
    bool running_ = false, repeat_ = false;
    std::function<void()> fire_;
};

TK_API double ClockNow();
// When the earliest running timer is due; infinity when none runs.
TK_API double NextTimerDue();
// Moves the clock forward, firing due timers in time order; a fired timer may start or stop timers.
TK_API void AdvanceClock(double seconds);
// The same up to an absolute time; a time already past changes nothing.
TK_API void AdvanceClockTo(double time);

}  // namespace tk
