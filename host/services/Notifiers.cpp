// Notifiers: subscriptions by type, delivered synchronously; a subscriber's
// handler may broadcast again.
#include "kernel/OperationFaults.h"
#include "kernel/RecordEntries.h"
#include "services/HostServices.h"

#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMNotifierSuite.h"

namespace lumarch::host {

// Subscribes a loaded plug-in to `type`; the handle is the subscription's address in a deque,
// whose elements stay in place as later subscriptions are added at the back. Subscribing twice
// gives two subscriptions and two deliveries per broadcast.
LMErr Notifiers::add(LMPluginRef owner, const char* name, const char* type, LMNotifierHandle* out)
{
    if (!out || !name || !type || !*type) return kLMBadParameterErr;
    *out = nullptr;
    if (!Host::instance().pluginByRef(owner)) return kLMBadParameterErr;
    subs_.push_back(Subscription{owner, name, type, true});
    *out = handle(subs_.back());
    return kLMNoErr;
}

Notifiers::Subscription* Notifiers::find(LMNotifierHandle h) { return recordOf(subs_, h); }

int Notifiers::broadcast(const std::string& type, void* data)
{
    // depth_ counts nested broadcasts, since a handler that broadcasts re-enters here; at
    // kMaxDepth (64) levels the call delivers nothing and returns -1.
    if (depth_ >= kMaxDepth) return -1;
    ++depth_;
    auto& host = Host::instance();
    int told = 0;
    // Subscriptions made while delivering hear from the next broadcast on.
    size_t count = subs_.size();
    for (size_t i = 0; i < count; ++i) {
        auto& s = subs_[i];
        if (!s.active || s.type != type) continue;
        auto* plugin = host.pluginByRef(s.owner);
        // Subscribers whose plug-in isn't loaded or has no globals are skipped and not counted.
        if (!plugin || !plugin->globals) continue;  // not running
        LMMessage m = host.newMessage(*plugin);
        m.target.notifier = handle(s);
        m.detail.notifierType = s.type.c_str();
        m.data.notifyData = data;
        // The handler's answer is ignored, so a failing subscriber still counts as told.
        host.send(*plugin, kLMNotifierCaller, kLMNotifySelector, m);
        ++told;
    }
    --depth_;
    return told;
}

namespace {

Notifiers& notifiers() { return Services::instance().notifiers; }

LMErr addNotifier(LMPluginRef plugin, const char* name, const char* type, LMNotifierHandle* notifier)
{
    LM_HOST_OPERATION("Notifier.AddNotifier");
    return notifiers().add(plugin, name, type, notifier);
}

LMErr setActive(LMNotifierHandle notifier, LMBool active)
{
    LM_HOST_OPERATION("Notifier.SetActive");
    return changeRecord(notifiers().find(notifier), [active](auto& s) { s.active = active != 0; });
}

LMErr isActive(LMNotifierHandle notifier, LMBool* active)
{
    LM_HOST_OPERATION("Notifier.IsActive");
    return readRecord(notifiers().find(notifier), active, [](auto& s) { return LMBool(s.active ? 1 : 0); });
}

LMErr notify(const char* type, void* data)
{
    LM_HOST_OPERATION("Notifier.Notify");
    if (!type || !*type) return kLMBadParameterErr;
    // A broadcast that reached nobody is still success; only too-deep nesting becomes
    // kLMCantHappenErr.
    return notifiers().broadcast(type, data) < 0 ? kLMCantHappenErr : kLMNoErr;
}

const LMNotifierSuite kNotifier = {
    .AddNotifier = addNotifier, .SetActive = setActive, .IsActive = isActive, .Notify = notify};

}  // namespace

void registerNotifierService(Host& host) { host.suites().add(kLMNotifierSuite, kLMNotifierSuiteVersion, &kNotifier); }

}  // namespace lumarch::host
