// `lumarch serve`: the host as `lumarch run` starts it, with a document open and the
// Swatches panel shown, driven by a page through the HTTP server until it is asked to stop.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace lumarch::web {

struct ServeOptions {
    int port = 8640;
    std::filesystem::path document;  // empty: the sample document
    std::filesystem::path plugins;
};

class ServeSession {
public:
    // Wires the host and loads the plug-ins; throws when a plug-in cannot load.
    explicit ServeSession(const ServeOptions& options);
    ~ServeSession();

    // Starts the application, opens the document, shows the panel and starts serving;
    // prints the page's address. False when the port cannot be bound.
    bool start(std::ostream& out, std::ostream& err);
    // Runs the page's requests on this thread until a stop is asked.
    void run();
    // Any thread: stop taking requests; an open modal is cancelled.
    void requestStop();
    // The application's shut-down; saves nothing.
    void shutDown(std::ostream& err);

    int port() const { return port_; }

private:
    // One turn: the page's jobs, the host's loop, the clock.
    void turn();
    void record();
    void nestedLoop(const std::function<bool()>& settled);
    bool advanceClock();

    struct Parts;
    std::unique_ptr<Parts> parts_;
    ServeOptions options_;
    int port_ = -1;
    std::chrono::steady_clock::time_point started_, lastRecord_;
    int64_t ticks_ = 0;
};

// The whole command: exit status 0 after a stop by signal.
int serve(const ServeOptions& options);

}  // namespace lumarch::web
