/*
 * Test helpers that drive the server over loopback TCP at the socket level. RawSocket holds one
 * blocking connection that sends exact bytes, can half-close, and reads until the server closes or
 * a deadline passes. burst opens many non-blocking connections and drives them all from one poll
 * loop, tallying the status each one got. statusOf and answersIn read status lines out of raw
 * replies, and usageOf reads a process's memory and thread count from /proc.
 */
#include "RawSocket.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumarch::test {

namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Clamped at 0 because poll treats a negative timeout as waiting forever. Once the deadline has
// passed, poll therefore returns at once.
int remainingMs(Clock::time_point end)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

}  // namespace

RawSocket::RawSocket(int port)
{
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    auto address = loopback(port);
    // On failure the descriptor is closed and set to -1, which fd() reports and the destructor
    // skips.
    if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

RawSocket::~RawSocket()
{
    if (fd_ >= 0) close(fd_);
}

// The moved-from socket gives up its descriptor, so only one destructor closes it.
RawSocket::RawSocket(RawSocket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

bool RawSocket::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        // MSG_NOSIGNAL makes a write to a closed connection fail with an error instead of raising
        // SIGPIPE in the test process.
        auto sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(size_t(sent));
    }
    return true;
}

void RawSocket::finishSending() { shutdown(fd_, SHUT_WR); }

std::string RawSocket::receive(std::chrono::milliseconds limit, bool* closed)
{
    std::string bytes;
    // The deadline is fixed once, so `limit` bounds the whole call rather than each read.
    const auto end = Clock::now() + limit;
    if (closed) *closed = false;
    for (;;) {
        pollfd p{fd_, POLLIN, 0};
        // A timeout or a poll error returns what has arrived so far, with *closed still false.
        if (poll(&p, 1, remainingMs(end)) <= 0) return bytes;
        char buffer[4096];
        auto got = recv(fd_, buffer, sizeof buffer, 0);
        if (got <= 0) {
            if (closed) *closed = true;
            return bytes;
        }
        bytes.append(buffer, size_t(got));
    }
}

int statusOf(const std::string& bytes)
{
    if (bytes.rfind("HTTP/1.", 0) != 0 || bytes.size() < 12) return 0;
    // The three status digits begin at offset 9, after "HTTP/1.x ", so "HTTP/1.1 404 Not Found"
    // gives 404. The length check keeps that offset inside the string.
    return std::atoi(bytes.c_str() + 9);
}

int answersIn(const std::string& bytes)
{
    int count = 0;
    // Each search starts one past the previous hit. The text is counted wherever it appears,
    // bodies included.
    for (size_t at = bytes.find("HTTP/1.1 "); at != std::string::npos; at = bytes.find("HTTP/1.1 ", at + 1)) ++count;
    return count;
}

Burst burst(int port, int count, const std::string& request, std::chrono::milliseconds limit)
{
    struct Connection {
        int fd = -1;
        size_t sent = 0;
        std::string answer;
        bool done = false;
    };
    const auto start = Clock::now(), end = start + limit;
    std::vector<Connection> connections(static_cast<size_t>(count));
    Burst result;
    auto finish = [&](Connection& c) {
        c.done = true;
        ++result.statuses[statusOf(c.answer)];
        close(c.fd);
    };
    for (auto& c : connections) {
        c.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        auto address = loopback(port);
        // A non-blocking connect normally returns EINPROGRESS. Any other failure counts as a
        // connection closed without an answer, under status 0.
        if (c.fd < 0 ||
            (connect(c.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS)) {
            c.done = true;
            ++result.statuses[0];
            if (c.fd >= 0) close(c.fd);
        }
    }
    for (;;) {
        std::vector<pollfd> polls;
        std::vector<Connection*> open;
        for (auto& c : connections) {
            if (c.done) continue;
            // Each connection waits to write until the whole request is out, and only then waits
            // to read.
            polls.push_back({c.fd, short(c.sent < request.size() ? POLLOUT : POLLIN), 0});
            open.push_back(&c);
        }
        if (open.empty()) break;
        if (Clock::now() >= end) {
            // Connections still open at the deadline are counted here and closed; they are not
            // added to statuses.
            result.unfinished = int(open.size());
            for (auto* c : open) close(c->fd);
            break;
        }
        // The 100 ms cap brings the loop back to the deadline check even when no socket becomes
        // ready.
        if (poll(polls.data(), polls.size(), std::min(remainingMs(end), 100)) < 0) break;
        for (size_t i = 0; i < polls.size(); ++i) {
            auto& c = *open[i];
            // Any event, including an error or hang-up, leads to a send or recv, and that call's
            // result decides whether the connection is finished.
            if (!polls[i].revents) continue;
            if (c.sent < request.size()) {
                auto sent = ::send(c.fd, request.data() + c.sent, request.size() - c.sent, MSG_NOSIGNAL);
                if (sent > 0) c.sent += size_t(sent);
                else if (errno != EAGAIN) finish(c);
                continue;
            }
            char buffer[8192];
            // End of stream, or any error other than EAGAIN, finishes the connection. Its status
            // is read from whatever answer arrived, or is 0 if nothing did.
            auto got = recv(c.fd, buffer, sizeof buffer, 0);
            if (got > 0) c.answer.append(buffer, size_t(got));
            else if (got == 0 || errno != EAGAIN) finish(c);
        }
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

Usage usageOf(int pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    Usage usage;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key;
        fields >> key;
        // Lines look like "VmRSS:   1234 kB", so the number after the key is the value. A file
        // that cannot be read leaves both values at 0.
        if (key == "VmRSS:") fields >> usage.residentKiB;
        if (key == "Threads:") fields >> usage.threads;
    }
    return usage;
}

}  // namespace lumarch::test
