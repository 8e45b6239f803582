// Notifiers: named events plug-ins subscribe to, and their broadcasts.
#pragma once

#include "lmsdk/LMMessage.h"

#include <deque>
#include <string>

namespace lumarch::host {

class Notifiers {
public:
    struct Subscription {
        LMPluginRef owner = nullptr;
        std::string name;
        std::string type;
        bool active = true;
    };
    LMErr add(LMPluginRef owner, const char* name, const char* type, LMNotifierHandle* out);
    Subscription* find(LMNotifierHandle handle);
    // Delivers synchronously to every active subscriber of `type` in subscription
    // order; returns how many were told, or -1 when nesting went too deep.
    int broadcast(const std::string& type, void* data);
    const std::deque<Subscription>& subscriptions() const { return subs_; }
    static LMNotifierHandle handle(Subscription& s) { return reinterpret_cast<LMNotifierHandle>(&s); }

    static constexpr int kMaxDepth = 64;

private:
    std::deque<Subscription> subs_;
    int depth_ = 0;
};

}  // namespace lumarch::host
