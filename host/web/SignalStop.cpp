/*
 * Turns SIGINT and SIGTERM into a call on an ordinary thread: the constructor blocks them, and a
 * waiter thread takes one with sigwait.
 */
#include "web/SignalStop.h"

#include <atomic>
#include <csignal>

namespace lumarch::web {

namespace {

sigset_t stopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

std::atomic<bool> gLeaving{false};

}  // namespace

SignalStop::SignalStop()
{
    sigset_t set = stopSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void SignalStop::start(std::function<void()> stop)
{
    waiter_ = std::thread([stop = std::move(stop)] {
        sigset_t set = stopSignals();
        int signal = 0;
        // sigwait takes a single signal and the thread then ends, so stop runs at most once; later
        // signals stay blocked and pending.
        sigwait(&set, &signal);
        if (!gLeaving) stop();
    });
    handle_ = waiter_.native_handle();
}

SignalStop::~SignalStop()
{
    if (!waiter_.joinable()) return;
    // The waiter takes this signal as any other and ends, asking nothing.
    gLeaving = true;
    pthread_kill(handle_, SIGTERM);
    waiter_.join();
}

}  // namespace lumarch::web
