/*
 * Replaces the library's per-connection loop with one that wraps the socket in a buffered stream
 * bounded by ClientLimits. Before each request the stream is reset. Each read waits for the
 * remaining request time or the idle read timeout, whichever is shorter, and counts bytes against
 * the size limit. A breach is recorded as a thread-local fault. Writes are bounded by an answer
 * deadline set at the first write. Because the fault and the close flag are thread-local, handlers
 * on the serving thread can reach them through static calls without a pointer to the stream.
 */
#include "web/LimitedServer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumarch::web {

namespace {

using Clock = std::chrono::steady_clock;

// There is one of each per serving thread, and beginRequest clears both.
thread_local ClientFault tFault = ClientFault::None;
thread_local bool tClose = false;

std::chrono::milliseconds toMs(time_t seconds, time_t micros)
{
    // For example, 1 s and 500000 µs give 1500 ms.
    return std::chrono::milliseconds(seconds * 1000 + micros / 1000);
}

// Waits up to `limit` for the socket to be ready for `events`.
bool ready(socket_t sock, short events, std::chrono::milliseconds limit)
{
    pollfd p{sock, events, 0};
    // A spent limit becomes 0, so poll only reports whether the socket is ready at that moment.
    int ms = int(std::max<int64_t>(0, limit.count()));
    for (;;) {
        int n = poll(&p, 1, ms);
        if (n < 0 && errno == EINTR) continue;
        // An interrupted poll restarts with the same timeout. POLLNVAL counts as not ready, while
        // hangup or error events count as ready and leave the failure to the next read or write.
        return n > 0 && !(p.revents & POLLNVAL);
    }
}

void addressOf(socket_t sock, bool peer, std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    int got = peer ? getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                   : getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    // Only IPv4 addresses are written; for any other family, ip and port keep their prior values.
    if (got != 0 || address.ss_family != AF_INET) return;
    auto& in = reinterpret_cast<sockaddr_in&>(address);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(in.sin_port);
}

// A connection's socket that reads through a buffer, as the library's own does (it reads
// lines a byte at a time), and gives up once a request or an answer breaks the limits.
class LimitedStream : public httplib::Stream {
public:
    LimitedStream(socket_t sock, const ClientLimits& limits, std::chrono::milliseconds idleRead,
                  std::chrono::milliseconds idleWrite)
        : sock_(sock), limits_(limits), idleRead_(idleRead), idleWrite_(idleWrite)
    {}

    void beginRequest()
    {
        requestEnds_ = Clock::now() + limits_.request;
        requestBytes_ = 0;
        // Cleared so the next answer starts its own deadline at its first write.
        answerEnds_.reset();
        tFault = ClientFault::None;
        tClose = false;
    }
    bool broken() const { return tFault != ClientFault::None || tClose; }
    // Bytes of a next request already read (a client that sends without waiting).
    bool buffered() const { return start_ < end_; }

    bool is_readable() const override { return start_ < end_ || waitRead(); }
    bool is_writable() const override { return ready(sock_, POLLOUT, idleWrite_); }

    ssize_t read(char* ptr, size_t size) override
    {
        // Once a fault or close is set, every read fails until beginRequest.
        if (broken()) return -1;
        if (start_ == end_) {
            if (!waitRead()) return fault(ClientFault::TooSlow);
            ssize_t got;
            do got = recv(sock_, buffer_, sizeof buffer_, 0);
            while (got < 0 && errno == EINTR);
            // A closed peer (0) or an error is passed on without recording a fault.
            if (got <= 0) return got;
            start_ = 0;
            end_ = size_t(got);
        }
        size_t n = std::min(size, end_ - start_);
        // Counts the bytes handed to the library, so bytes buffered for a next request count
        // toward that request. A chunk that would cross the limit is refused whole: with 163800 of
        // 163840 bytes used, a 100-byte chunk faults.
        if (requestBytes_ + n > limits_.requestBytes) return fault(ClientFault::TooLarge);
        requestBytes_ += n;
        std::memcpy(ptr, buffer_ + start_, n);
        start_ += n;
        return ssize_t(n);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        // Every write of one answer shares the deadline set at its first write.
        if (!answerEnds_) answerEnds_ = Clock::now() + limits_.answer;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*answerEnds_ - Clock::now());
        // Once the answer's time is spent, a write goes ahead only if the socket is writable at
        // once.
        if (!ready(sock_, POLLOUT, std::min(left, idleWrite_))) return -1;
        ssize_t sent;
        // MSG_NOSIGNAL makes a closed peer give an error rather than SIGPIPE.
        do sent = send(sock_, ptr, size, MSG_NOSIGNAL);
        while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(sock_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(sock_, false, ip, port); }
    socket_t socket() const override { return sock_; }

private:
    bool waitRead() const
    {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(requestEnds_ - Clock::now());
        // Past the request deadline, a read proceeds only if data is already waiting; buffered
        // bytes skip this wait.
        return ready(sock_, POLLIN, std::min(left, idleRead_));
    }
    ssize_t fault(ClientFault why)
    {
        tFault = why;
        return -1;
    }

    socket_t sock_;
    const ClientLimits& limits_;
    std::chrono::milliseconds idleRead_, idleWrite_;
    Clock::time_point requestEnds_;
    std::optional<Clock::time_point> answerEnds_;
    size_t requestBytes_ = 0;
    char buffer_[4096];
    size_t start_ = 0, end_ = 0;
};

}  // namespace

ClientFault LimitedServer::currentFault() { return tFault; }

void LimitedServer::closeAfterAnswer() { tClose = true; }

void LimitedServer::widenBacklog(int backlog)
{
    socket_t sock = svr_sock_;
    // Calling listen on a socket that already listens sets its new backlog.
    if (sock != INVALID_SOCKET) ::listen(sock, backlog);
}

bool LimitedServer::waitForRequest(socket_t sock) const
{
    // In short steps, so that a stop does not wait for idle connections.
    const auto ends = Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
    while (is_running()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(ends - Clock::now());
        if (left.count() <= 0) return false;
        pollfd p{sock, POLLIN, 0};
        // Polls in steps of at most 100 ms and checks is_running between them; a 5 s keep-alive
        // takes up to 50 steps.
        int n = poll(&p, 1, int(std::min<int64_t>(left.count(), 100)));
        if (n > 0) return !(p.revents & POLLNVAL);
        if (n < 0 && errno != EINTR) return false;
    }
    return false;
}

bool LimitedServer::process_and_close_socket(socket_t sock)
{
    LimitedStream stream(sock, limits_, toMs(read_timeout_sec_, read_timeout_usec_),
                         toMs(write_timeout_sec_, write_timeout_usec_));
    bool served = false;
    // Carries at most keep_alive_max_count_ requests, and skips the wait when bytes of the next
    // request are already buffered.
    for (size_t left = keep_alive_max_count_; left > 0 && (stream.buffered() || waitForRequest(sock)); --left) {
        stream.beginRequest();
        bool closed = false;
        // left == 1 marks the last request this connection may carry.
        served = process_request(stream, left == 1, closed, nullptr);
        // Stops when the request failed, the library closed the connection, or a bound or
        // closeAfterAnswer cut it off.
        if (!served || closed || stream.broken()) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    // The result of the last request; false when none was served.
    return served;
}

}  // namespace lumarch::web
