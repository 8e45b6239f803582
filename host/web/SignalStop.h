// Ctrl-C and SIGTERM as a request to stop: the signals are blocked in every thread (made
// before any other thread starts) and one thread waits for them, then asks to stop, so
// that shutting down runs on the main thread and not in a signal handler.
#pragma once

#include <functional>
#include <pthread.h>
#include <thread>

namespace lumarch::web {

class SignalStop {
public:
    // Blocks SIGINT and SIGTERM in the calling thread and the threads it starts later.
    SignalStop();
    // Waits for either signal on a thread of its own, which then runs `stop` once.
    void start(std::function<void()> stop);
    // Ends the waiting thread; the signals stay blocked.
    ~SignalStop();

private:
    std::thread waiter_;
    pthread_t handle_{};
};

}  // namespace lumarch::web
