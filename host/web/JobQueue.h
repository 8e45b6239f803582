// Hands work from the server's threads to the host's main thread. The host is
// single-threaded: a server thread queues a job and waits for its reply; the main
// thread runs the jobs one at a time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace lumarch::web {

struct Reply {
    Reply() = default;
    Reply(int status, std::string body, std::string type = {})
        : status(status), body(std::move(body)), type(std::move(type))
    {}
    int status = 200;
    std::string body;
    std::string type;  // empty: JSON, not to be kept; else the body's type, kept long
};

class JobQueue {
public:
    using Job = std::function<Reply()>;

    // Any thread but the main one: queues the job and waits for its reply. Once the queue
    // has stopped, a job is not run and the reply is 503. `reads`: the job changes nothing.
    Reply run(Job job, bool reads = false);
    // Main thread: waits up to `wait` for a job, then runs jobs until none is left, calling
    // `afterChange` after each one that may have changed the host. Returns how many ran.
    int runPending(std::chrono::milliseconds wait, const std::function<void()>& afterChange = {});
    // Takes no more jobs; those waiting get 503. Wakes the main thread.
    void stop();
    bool stopped() const;

private:
    struct Pending {
        Job job;
        bool reads = false;
        std::promise<Reply> reply;
    };
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Pending>> jobs_;
    bool stopped_ = false;
};

Reply stoppedReply();

}  // namespace lumarch::web
