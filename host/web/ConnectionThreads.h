// The server's threads: one for each open connection, so that a client slow to send its
// request or to read its answer holds only its own thread and never makes others wait.
// Past the limit, connections wait in line for a thread; a thread idle for a while leaves.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace lumarch::web {

class ConnectionThreads : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(size_t limit, std::chrono::milliseconds idle = std::chrono::seconds(10));
    ~ConnectionThreads() override;

    void enqueue(std::function<void()> connection) override;
    // Serves the connections already taken, then joins every thread.
    void shutdown() override;

    // Threads alive now and at most so far.
    size_t threads() const;
    size_t peak() const;

private:
    void work();
    // Under the lock: the threads that left, to be joined outside it.
    std::vector<std::thread> takeLeft();

    const size_t limit_;
    const std::chrono::milliseconds idle_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> connections_;
    std::list<std::thread> threads_;
    std::vector<std::thread::id> left_;
    size_t waiting_ = 0, running_ = 0, peak_ = 0;
    bool shutdown_ = false;
};

}  // namespace lumarch::web
