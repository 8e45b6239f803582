// Keeps a revision that moves whenever something the page shows changed, and a short
// history of what changed at each step, so a page that polls learns which windows to draw
// again. The main thread records; server threads wait for changes.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace lumarch::web {

// Keys of everything the page shows: a key changes when its part does.
struct Snapshot {
    std::map<std::string, std::string> windows;  // identifier to key
    std::string document, menus, modal, tools, alerts;
};

struct Changes {
    uint64_t revision = 0;
    std::set<std::string> windows;
    bool document = false, menus = false, modal = false, tools = false, alerts = false;
    bool reset = false;  // too old to say: read everything again
};

class ChangeTracker {
public:
    static constexpr size_t kHistory = 512;

    // Main thread: compares with the last snapshot; moves the revision on when anything differs.
    void record(Snapshot now);
    uint64_t revision() const;
    // Changes after revision `since`; waits up to `wait` for one when there is none yet.
    Changes since(uint64_t since, std::chrono::milliseconds wait);
    // Wakes every waiting poll (the server is stopping).
    void wakeAll();

private:
    Changes collect(uint64_t since) const;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Snapshot last_;
    bool first_ = true;
    bool woken_ = false;
    uint64_t revision_ = 1;
    std::deque<Changes> history_;
};

std::string changesJson(const Changes& changes);

}  // namespace lumarch::web
