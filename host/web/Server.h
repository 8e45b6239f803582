// The HTTP side: binds 127.0.0.1, checks every request, serves the page, and hands API
// requests to the main thread through the job queue. Its threads never touch the host.
#pragma once

#include "web/RequestGuard.h"

#include <memory>
#include <string>
#include <thread>

namespace lumarch::web {

class Api;
class ChangeTracker;
class JobQueue;
class LimitedServer;

class Server {
public:
    Server(JobQueue& jobs, ChangeTracker& tracker, Api& api);
    ~Server();

    // Binds the port (0: a free one) on 127.0.0.1 and listens on a thread of its own.
    // Returns the port, or -1 when it cannot bind.
    int start(int port);
    // Stops listening and waits for the server's threads.
    void stop();
    const std::string& token() const { return token_; }

private:
    void route();
    JobQueue& jobs_;
    ChangeTracker& tracker_;
    Api& api_;
    std::string token_;
    std::unique_ptr<RequestGuard> guard_;
    std::unique_ptr<LimitedServer> http_;
    std::thread listener_;
};

}  // namespace lumarch::web
