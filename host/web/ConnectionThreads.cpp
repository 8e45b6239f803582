/*
 * Runs each queued connection on a thread of its own, up to a limit, and lets idle threads serve
 * later ones. enqueue queues the connection under the mutex. It starts a new thread only when
 * fewer threads are waiting than connections are queued and the running count is below the limit.
 * work takes connections until it has waited idle_ with none queued, then records its id in left_.
 * The next enqueue moves those ended threads out through takeLeft and joins them, and shutdown
 * raises the flag, wakes every thread and joins what is left.
 */
#include "web/ConnectionThreads.h"

#include <algorithm>

namespace lumarch::web {

// A limit of 0 becomes 1, so a queued connection can still get a thread.
ConnectionThreads::ConnectionThreads(size_t limit, std::chrono::milliseconds idle)
    : limit_(std::max<size_t>(limit, 1)), idle_(idle)
{}

ConnectionThreads::~ConnectionThreads() { shutdown(); }

std::vector<std::thread> ConnectionThreads::takeLeft()
{
    std::vector<std::thread> done;
    // An id with no matching thread is skipped; this happens when shutdown has already taken every
    // thread.
    for (auto id : left_) {
        auto it =
            std::find_if(threads_.begin(), threads_.end(), [&](const std::thread& t) { return t.get_id() == id; });
        if (it == threads_.end()) continue;
        done.push_back(std::move(*it));
        threads_.erase(it);
    }
    left_.clear();
    return done;
}

void ConnectionThreads::enqueue(std::function<void()> connection)
{
    std::vector<std::thread> done;
    {
        std::lock_guard lock(mutex_);
        done = takeLeft();
        connections_.push_back(std::move(connection));
        // A waiting thread that was woken but has not yet taken its connection still counts as waiting.
        if (waiting_ < connections_.size() && running_ < limit_) {
            ++running_;
            peak_ = std::max(peak_, running_);
            threads_.emplace_back([this] { work(); });
        }
    }
    wake_.notify_one();
    // Joined after the lock is released, so waiting for a thread to end does not hold up other
    // callers.
    for (auto& t : done) t.join();
}

void ConnectionThreads::work()
{
    for (;;) {
        std::function<void()> connection;
        {
            std::unique_lock lock(mutex_);
            ++waiting_;
            wake_.wait_for(lock, idle_, [this] { return !connections_.empty() || shutdown_; });
            --waiting_;
            // A thread leaves only when the queue is empty, so after shutdown the threads still
            // serve the connections already queued before they end.
            if (connections_.empty()) {
                // Lowered under the lock before the thread is joined, so the next enqueue already
                // sees a free slot.
                --running_;
                left_.push_back(std::this_thread::get_id());
                return;
            }
            connection = std::move(connections_.front());
            connections_.pop_front();
        }
        // Runs outside the lock, so other threads can take connections while this one is busy.
        connection();
    }
}

void ConnectionThreads::shutdown()
{
    std::list<std::thread> all;
    {
        std::lock_guard lock(mutex_);
        shutdown_ = true;
        left_.clear();
        all.swap(threads_);
    }
    wake_.notify_all();
    // Only threads that are still joinable are joined.
    for (auto& t : all)
        if (t.joinable()) t.join();
}

size_t ConnectionThreads::threads() const
{
    std::lock_guard lock(mutex_);
    return running_;
}

size_t ConnectionThreads::peak() const
{
    std::lock_guard lock(mutex_);
    return peak_;
}

}  // namespace lumarch::web
