/*
 * Compares each new Snapshot of per-part keys with the last one. When any key differs, record
 * bumps the revision and appends a Changes step to a history capped at kHistory; the first
 * snapshot only sets the baseline. Pollers call since(), which waits until the revision passes
 * theirs or wakeAll runs, then merges every step after their revision, or reports reset once the
 * history no longer reaches back.
 */
#include "web/ChangeTracker.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>

namespace lumarch::web {

void ChangeTracker::record(Snapshot now)
{
    Changes step;
    for (auto& [id, key] : now.windows) {
        // A window counts as changed when it is new or its key differs; the next loop adds windows
        // that disappeared.
        auto it = last_.windows.find(id);
        if (it == last_.windows.end() || it->second != key) step.windows.insert(id);
    }
    for (auto& [id, key] : last_.windows)
        if (!now.windows.count(id)) step.windows.insert(id);
    step.document = now.document != last_.document;
    step.menus = now.menus != last_.menus;
    step.modal = now.modal != last_.modal;
    step.tools = now.tools != last_.tools;
    step.alerts = now.alerts != last_.alerts;
    const bool any = !step.windows.empty() || step.document || step.menus || step.modal || step.tools || step.alerts;
    // The comparison runs before locking; only the shared updates below are under the mutex.
    std::lock_guard lock(mutex_);
    last_ = std::move(now);
    // The first snapshot is where the page starts from, not a change.
    if (std::exchange(first_, false) || !any) return;
    // The revision starts at 1, so the first recorded change is revision 2.
    step.revision = ++revision_;
    history_.push_back(std::move(step));
    if (history_.size() > kHistory) history_.pop_front();
    changed_.notify_all();
}

uint64_t ChangeTracker::revision() const
{
    std::lock_guard lock(mutex_);
    return revision_;
}

Changes ChangeTracker::collect(uint64_t since) const
{
    Changes all;
    all.revision = revision_;
    // With since at or past the current revision, this returns empty changes.
    if (since >= revision_) return all;
    // The history must reach back to the step right after `since`.
    if (history_.empty() || history_.front().revision > since + 1) {
        all.reset = true;
        return all;
    }
    for (auto& step : history_) {
        if (step.revision <= since) continue;
        all.windows.insert(step.windows.begin(), step.windows.end());
        all.document |= step.document;
        all.menus |= step.menus;
        all.modal |= step.modal;
        all.tools |= step.tools;
        all.alerts |= step.alerts;
    }
    return all;
}

Changes ChangeTracker::since(uint64_t since, std::chrono::milliseconds wait)
{
    std::unique_lock lock(mutex_);
    // The predicate guards against spurious wakeups. Once woken_ is set, every later poll returns
    // at once.
    changed_.wait_for(lock, wait, [&] { return revision_ > since || woken_; });
    return collect(since);
}

void ChangeTracker::wakeAll()
{
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    changed_.notify_all();
}

std::string changesJson(const Changes& changes)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("revision");
    w.Uint64(changes.revision);
    w.Key("windows");
    w.StartArray();
    for (auto& id : changes.windows) w.String(id.c_str(), rapidjson::SizeType(id.size()));
    w.EndArray();
    // Each part's flag is written as a boolean member of the same name.
    for (auto [key, value] : {std::pair{"document", changes.document},
                              {"menus", changes.menus},
                              {"modal", changes.modal},
                              {"tools", changes.tools},
                              {"alerts", changes.alerts},
                              {"reset", changes.reset}}) {
        w.Key(key);
        w.Bool(value);
    }
    w.EndObject();
    return buffer.GetString();
}

}  // namespace lumarch::web
