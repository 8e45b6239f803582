// The HTTP server with a bound on what one client may cost: a request must arrive whole
// within a time and a size, an answer must be taken within a time, and a connection that
// breaks a bound is closed. The library alone bounds only the wait for each byte and reads
// headers of any size.
#pragma once

#include <httplib.h>

#include <chrono>

namespace lumarch::web {

struct ClientLimits {
    // From a request's first byte to its last: a client sending a byte now and then is let go.
    std::chrono::milliseconds request{10000};
    // From an answer's first byte to its last.
    std::chrono::milliseconds answer{10000};
    // A request's line, headers and body together.
    size_t requestBytes = 160 * 1024;
};

// Why the request the current thread reads was cut off.
enum class ClientFault { None, TooSlow, TooLarge };

class LimitedServer : public httplib::Server {
public:
    explicit LimitedServer(ClientLimits limits) : limits_(limits) {}

    // The library listens with a small backlog: a burst of connections would wait out the
    // kernel's SYN retries, a second and more each.
    void widenBacklog(int backlog);

    // On the thread that serves the connection (the error handler's): what cut its request off.
    static ClientFault currentFault();
    // On the thread that serves the connection: close it once this answer is sent (after a
    // request whose end cannot be told, the next bytes would be read as a request).
    static void closeAfterAnswer();

private:
    bool process_and_close_socket(socket_t sock) override;
    bool waitForRequest(socket_t sock) const;

    ClientLimits limits_;
};

}  // namespace lumarch::web
