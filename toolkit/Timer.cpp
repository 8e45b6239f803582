/*
 * Holds one global virtual time and a list of running timers; start and stop add or remove a
 * timer's own pointer, and the destructor stops it so the list never keeps a destroyed timer.
 * AdvanceClockTo fires due timers one at a time in due order, moving the clock to each due time
 * before the call.
 */
#include "toolkit/Timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace tk {

namespace {
double g_now = 0;
std::vector<Timer*>& running()
{
    static std::vector<Timer*> timers;
    return timers;
}
}  // namespace

double ClockNow() { return g_now; }

double NextTimerDue()
{
    double due = std::numeric_limits<double>::infinity();
    for (Timer* t : running()) due = std::min(due, t->dueAt());
    return due;
}

Timer::~Timer() { stop(); }

void Timer::start(double seconds, std::function<void()> fire, bool repeat)
{
    if (!std::isfinite(seconds) || seconds < 0 || (repeat && seconds <= 0))
        throw std::invalid_argument("a timer needs a finite, non-negative delay (positive when repeating)");
    // Stopping first keeps a restarted timer in the list only once.
    stop();
    due_ = g_now + seconds;
    period_ = seconds;
    repeat_ = repeat;
    fire_ = std::move(fire);
    running_ = true;
    running().push_back(this);
}

void Timer::stop()
{
    if (!running_) return;
    running_ = false;
    auto& all = running();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void AdvanceClock(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0) throw std::invalid_argument("the clock only moves forward");
    AdvanceClockTo(g_now + seconds);
}

void AdvanceClockTo(double target)
{
    if (!std::isfinite(target)) throw std::invalid_argument("the clock only moves to a finite time");
    if (target < g_now) return;
    while (true) {
        auto& all = running();
        // The list is searched again after each firing because callbacks may start or stop timers;
        // on equal due times the earlier entry wins.
        auto next = std::min_element(all.begin(), all.end(), [](Timer* a, Timer* b) { return a->due_ < b->due_; });
        if (next == all.end() || (*next)->due_ > target) break;
        Timer* t = *next;
        g_now = std::max(g_now, t->due_);
        // The callback is copied before rescheduling, so the call still runs if it restarts its
        // timer with a new function.
        auto fire = t->fire_;
        // A 0.5 s repeating timer started at 0 and advanced to 1.2 fires at 0.5 and 1.0, is then
        // due at 1.5, and the clock ends at 1.2.
        if (t->repeat_) t->due_ += t->period_;
        else t->stop();
        if (fire) fire();
    }
    g_now = target;
}

}  // namespace tk
