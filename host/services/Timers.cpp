// Timers on the host's virtual clock: nothing waits, a script or test moves
// the clock on and every timer that comes due is delivered in order.
#include "kernel/OperationFaults.h"
#include "kernel/RecordEntries.h"
#include "services/HostServices.h"
#include "services/MainLoop.h"

#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMTimerSuite.h"
#include "toolkit/Timer.h"

#include <cmath>

namespace lumarch::host {

LMErr Timers::add(LMPluginRef owner, const char* name, int32_t period, LMTimerHandle* out)
{
    if (!out || !name || period <= 0) return kLMBadParameterErr;
    *out = nullptr;
    if (!Host::instance().pluginByRef(owner)) return kLMBadParameterErr;
    timers_.push_back(Timer{owner, name, period, true, clock_ + period, 0});
    *out = handle(timers_.back());
    return kLMNoErr;
}

Timers::Timer* Timers::find(LMTimerHandle h) { return recordOf(timers_, h); }

LMErr Timers::setActive(Timer& t, bool active)
{
    // A timer switched on counts its period from now.
    if (active && !t.active) t.due = clock_ + t.period;
    t.active = active;
    return kLMNoErr;
}

LMErr Timers::setPeriod(Timer& t, int32_t period)
{
    if (period <= 0) return kLMBadParameterErr;
    t.period = period;
    t.due = clock_ + period;
    return kLMNoErr;
}

int64_t Timers::advance(int64_t ticks)
{
    if (ticks < 0) return -1;
    // Work finished in the background arrives before the clock moves on.
    turnMainLoop();
    auto& host = Host::instance();
    const int64_t end = clock_ + ticks;
    int64_t delivered = 0;
    for (;;) {
        // The earliest due timer; ties go to the older timer.
        Timer* next = nullptr;
        for (auto& t : timers_)
            if (t.active && t.due <= end && (!next || t.due < next->due)) next = &t;
        // The toolkit's timers share the clock; one due first (or at the same tick) fires first.
        const double toolkitDue = tk::NextTimerDue() * kTicksPerSecond;
        const bool toolkitFirst = toolkitDue <= double(end) && (!next || toolkitDue <= double(next->due));
        if (!next && !toolkitFirst) break;
        if (delivered == kMaxDeliveries) {
            clock_ = end;
            tk::AdvanceClockTo(double(end) / kTicksPerSecond);
            return -1;
        }
        if (toolkitFirst) {
            ++delivered;
            clock_ = std::max(clock_, int64_t(std::ceil(toolkitDue)));
            tk::AdvanceClockTo(toolkitDue / kTicksPerSecond);
            continue;
        }
        tk::AdvanceClockTo(double(next->due) / kTicksPerSecond);
        clock_ = next->due;
        next->due += next->period;
        ++next->fired;
        ++delivered;
        auto* plugin = host.pluginByRef(next->owner);
        if (!plugin || !plugin->globals) continue;
        LMMessage m = host.newMessage(*plugin);
        m.target.timer = handle(*next);
        host.send(*plugin, kLMTimerCaller, kLMGoSelector, m);
    }
    clock_ = end;
    tk::AdvanceClockTo(double(end) / kTicksPerSecond);
    return delivered;
}

namespace {

Timers& timers() { return Services::instance().timers; }

LMErr addTimer(LMPluginRef plugin, const char* name, int32_t period, LMTimerHandle* timer)
{
    LM_HOST_OPERATION("Timer.AddTimer");
    return timers().add(plugin, name, period, timer);
}

LMErr setActive(LMTimerHandle timer, LMBool active)
{
    LM_HOST_OPERATION("Timer.SetActive");
    auto* t = timers().find(timer);
    return t ? timers().setActive(*t, active != 0) : kLMBadParameterErr;
}

LMErr isActive(LMTimerHandle timer, LMBool* active)
{
    LM_HOST_OPERATION("Timer.IsActive");
    return readRecord(timers().find(timer), active, [](auto& t) { return LMBool(t.active ? 1 : 0); });
}

LMErr setPeriod(LMTimerHandle timer, int32_t period)
{
    LM_HOST_OPERATION("Timer.SetPeriod");
    auto* t = timers().find(timer);
    return t ? timers().setPeriod(*t, period) : kLMBadParameterErr;
}

const LMTimerSuite kTimer = {
    .AddTimer = addTimer, .SetActive = setActive, .IsActive = isActive, .SetPeriod = setPeriod};

}  // namespace

void registerTimerService(Host& host) { host.suites().add(kLMTimerSuite, kLMTimerSuiteVersion, &kTimer); }

}  // namespace lumarch::host
