// Connections to the server that send exactly the bytes they are given: the requests no
// HTTP client would send, slow clients, and many connections at once.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumarch::test {

class RawSocket {
public:
    explicit RawSocket(int port);  // connected, or fd() < 0
    ~RawSocket();
    RawSocket(RawSocket&& other) noexcept;
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    int fd() const { return fd_; }
    // False when the server no longer takes bytes.
    bool send(std::string_view bytes);
    // No more bytes from this side.
    void finishSending();
    // What comes until the server closes, or `limit` passes.
    std::string receive(std::chrono::milliseconds limit, bool* closed = nullptr);

private:
    int fd_ = -1;
};

// The status of the first answer in `bytes`, 0 when there is none.
int statusOf(const std::string& bytes);
// How many answers `bytes` holds.
int answersIn(const std::string& bytes);

// `count` connections opened together, each sending `request` (which should ask to close)
// and reading its answer to the end, all driven by one poll loop until `limit`.
struct Burst {
    std::map<int, int> statuses;  // status -> connections; 0: closed without an answer
    int unfinished = 0;  // still open at the limit
    double seconds = 0;
};
Burst burst(int port, int count, const std::string& request, std::chrono::milliseconds limit);

// A process's resident memory in KiB and its threads, from /proc.
struct Usage {
    long residentKiB = 0;
    long threads = 0;
};
Usage usageOf(int pid);

}  // namespace lumarch::test
