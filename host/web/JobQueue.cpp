#include "web/JobQueue.h"

namespace lumarch::web {

Reply stoppedReply() { return Reply{503, R"({"error": "the server is stopping"})"}; }

Reply JobQueue::run(Job job, bool reads)
{
    auto pending = std::make_shared<Pending>();
    pending->job = std::move(job);
    pending->reads = reads;
    auto reply = pending->reply.get_future();
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return stoppedReply();
        jobs_.push_back(pending);
    }
    wake_.notify_all();
    return reply.get();
}

int JobQueue::runPending(std::chrono::milliseconds wait, const std::function<void()>& afterChange)
{
    {
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, wait, [&] { return !jobs_.empty() || stopped_; });
    }
    int ran = 0;
    // One at a time from the shared queue: a job may run a nested loop (a modal dialog)
    // that must see the jobs queued after it, the one that closes the dialog among them.
    for (;;) {
        std::shared_ptr<Pending> pending;
        {
            std::lock_guard lock(mutex_);
            if (jobs_.empty() || stopped_) break;
            pending = std::move(jobs_.front());
            jobs_.pop_front();
        }
        try {
            pending->reply.set_value(pending->job());
        } catch (...) {
            // Jobs answer their own errors; this is only so a waiting request is never lost.
            pending->reply.set_value(Reply{500, R"({"error": "internal error"})"});
        }
        // What changed is known before the next job reads it.
        if (!pending->reads && afterChange) afterChange();
        ++ran;
    }
    return ran;
}

void JobQueue::stop()
{
    std::deque<std::shared_ptr<Pending>> left;
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        left.swap(jobs_);
    }
    for (auto& pending : left) pending->reply.set_value(stoppedReply());
    wake_.notify_all();
}

bool JobQueue::stopped() const
{
    std::lock_guard lock(mutex_);
    return stopped_;
}

}  // namespace lumarch::web
