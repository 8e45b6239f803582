// The server under bad input and load: requests no client should send, clients that never
// finish, a thousand connections at once. It answers or refuses each, never hangs, and the
// host stays as it was.
#include "RawSocket.h"
#include "ServeProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <iostream>
#include <thread>

#include <sys/resource.h>

namespace lumarch::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The server lets a client go after this long without a byte from it, plus room for a busy machine.
constexpr auto kLetGo = 5s + 10s;

// Joins the open document, its revision number and the swatch panel window into one string.
// Comparing this string before and after the refused requests shows they changed nothing, and the
// revision catches a change that left the document text equal.
std::string observed(const ServeProcess& serve)
{
    auto state = serve.get("/api/state");
    auto panel = serve.get("/api/window?id=CorvaneSwatch_");
    return text(state["document"]) + std::to_string(state["revision"].GetUint64()) + text(panel);
}

// How long a request the page makes takes, in milliseconds; -1 when it is not answered 200.
double timedState(const ServeProcess& serve)
{
    // The client is made before the clock starts, so only the request's round trip is timed.
    auto client = serve.client();
    auto start = Clock::now();
    auto res = client.Get("/api/state", serve.headers());
    if (!res || res->status != 200) return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, so the sort leaves the caller's order alone. For an even count it takes the upper
// middle, so 20 latencies give the value at index 10; an empty list gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// One hand-made request: the raw bytes written to the socket and the status the server must answer
// with.
struct Malformed {
    const char* name;
    std::string bytes;
    int status;
    bool finish = false;  // stop sending after the bytes
};

TEST(ServeLoad, MalformedAndOversizedRequestsAreRefused)
{
    ServeProcess serve;
    const std::string host = "Host: 127.0.0.1:" + std::to_string(serve.port()) + "\r\n";
    const std::string page = host + "X-Lumarch-Token: " + serve.token() + "\r\n";
    const std::string run = "POST /api/run HTTP/1.1\r\n" + page;
    const std::string panels = R"({"verb": "ui.panels"})";
    std::string manyHeaders;
    // Each filler line is 54 to 58 bytes, so 20000 of them come to a little over a megabyte.
    for (int i = 0; i < 20000; ++i)
        manyHeaders += "X-Filler-" + std::to_string(i) + ": " + std::string(40, 'f') + "\r\n";
    // More than the server would ever hold: it must stop reading long before the end.
    std::string hugeHeaders;
    // Twenty copies, over 20 MB, with no blank line ever closing the headers.
    for (int i = 0; i < 20; ++i) hugeHeaders += manyHeaders;
    std::string junk;
    // 37 is odd, so i * 37 % 256 runs through all 256 byte values in each block of 256, NULs and
    // control bytes included.
    for (int i = 0; i < 4096; ++i) junk += char(i * 37 % 256);
    std::string bigChunks;
    // Chunk size 400 is hex for 1024, so 100 chunks add up to 100 KiB, past the 64 KiB named in
    // the case.
    for (int i = 0; i < 100; ++i) bigChunks += "400\r\n" + std::string(1024, ' ') + "\r\n";

    // The NUL case uses the length constructor with 26, the full line's length, since a C string
    // would end at the NUL. 99999999999999999999 exceeds the largest 64-bit unsigned value, about
    // 1.8e19.
    const std::vector<Malformed> cases = {
        {"garbage request line", "HELLO THERE\r\n\r\n", 400},
        {"no protocol version", "GET /api/state\r\n" + page + "\r\n", 400},
        {"unknown method", "BREW /api/state HTTP/1.1\r\n" + page + "\r\n", 400},
        {"binary junk", junk + "\r\n\r\n", 400},
        {"NUL in the path", std::string("GET /api/st\0ate HTTP/1.1\r\n", 26) + page + "\r\n", 400},
        {"request line over 8 KiB", "GET /api/state?x=" + std::string(20000, 'a') + " HTTP/1.1\r\n" + page + "\r\n",
         414},
        {"header line over 8 KiB",
         "GET /api/state HTTP/1.1\r\n" + page + "X-Big: " + std::string(100000, 'b') + "\r\n\r\n", 400},
        {"a megabyte of headers", "GET /api/state HTTP/1.1\r\n" + page + manyHeaders + "\r\n", 431},
        {"chunk size not a number", run + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" + panels + "\r\n0\r\n\r\n", 411},
        {"chunks over 64 KiB", run + "Transfer-Encoding: chunked\r\n\r\n" + bigChunks + "0\r\n\r\n", 411},
        {"length not a number", run + "Content-Length: many\r\n\r\n" + panels, 400},
        {"length negative", run + "Content-Length: -5\r\n\r\n" + panels, 400},
        {"twenty megabytes of headers", "GET /api/state HTTP/1.1\r\n" + page + hugeHeaders, 431},
        {"length past any body", run + "Content-Length: 99999999999999999999\r\n\r\n" + panels, 413},
        {"body shorter than its length", run + "Content-Length: 100\r\n\r\n" + panels, 400, true},
    };
    const std::string before = observed(serve);
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawSocket socket(serve.port());
        ASSERT_GE(socket.fd(), 0);
        socket.send(c.bytes);  // the server may close before it has read everything
        if (c.finish) socket.finishSending();
        bool closed = false;
        // closed must come back true: each bad request has to end its connection, not leave it
        // open.
        auto answer = socket.receive(kLetGo, &closed);
        EXPECT_EQ(statusOf(answer), c.status) << answer.substr(0, 200);
        EXPECT_TRUE(closed);
        if (c.status) {
            EXPECT_NE(answer.find(R"({"error")"), std::string::npos) << answer.substr(0, 200);
        }
    }
    // All the cases together must leave the document, its revision and the panel exactly as they
    // were.
    EXPECT_EQ(observed(serve), before);
}

TEST(ServeLoad, BytesPastTheLengthAreTheNextRequest)
{
    ServeProcess serve;
    const std::string page =
        "Host: 127.0.0.1:" + std::to_string(serve.port()) + "\r\nX-Lumarch-Token: " + serve.token() + "\r\n";
    const std::string panels = R"({"verb": "ui.panels"})";
    RawSocket socket(serve.port());
    // Content-Length is exactly the body's size, so the trailing bytes can only be read as the
    // start of a second request.
    socket.send("POST /api/run HTTP/1.1\r\n" + page + "Content-Length: " + std::to_string(panels.size()) + "\r\n\r\n" +
                panels + "GARBAGE AFTER THE BODY\r\n\r\n");
    bool closed = false;
    auto answers = socket.receive(kLetGo, &closed);
    EXPECT_EQ(statusOf(answers), 200) << answers.substr(0, 200);
    // The garbage is answered as a request of its own, and the connection closed after it.
    EXPECT_EQ(answersIn(answers), 2) << answers;
    // rfind finds the last answer, which must be the 400 for the garbage.
    EXPECT_NE(answers.rfind("HTTP/1.1 400"), std::string::npos) << answers;
    EXPECT_TRUE(closed);
}

// Clients that connect and stop: each holds a thread of the server until it is let go, and
// nobody else waits for them.
TEST(ServeLoad, SlowClientsHoldOnlyTheirOwnConnection)
{
    ServeProcess serve;
    const std::string page =
        "Host: 127.0.0.1:" + std::to_string(serve.port()) + "\r\nX-Lumarch-Token: " + serve.token() + "\r\n";
    // Four places to stop: before any byte, mid request line, after headers with no blank line,
    // and partway through a body promised as 100 bytes.
    const std::vector<std::string> starts = {
        "",
        "GET /api/sta",
        "GET /api/state HTTP/1.1\r\n" + page,
        "POST /api/run HTTP/1.1\r\n" + page + "Content-Length: 100\r\n\r\n{\"verb\": ",
    };
    constexpr int kEach = 25;
    // One request is made before the baseline, so the idle usage is read after the server has
    // already served a client.
    timedState(serve);
    const auto idle = usageOf(serve.pid());
    std::vector<RawSocket> slow;
    for (auto& start : starts)
        for (int i = 0; i < kEach; ++i) {
            slow.emplace_back(serve.port());
            ASSERT_GE(slow.back().fd(), 0);
            ASSERT_TRUE(slow.back().send(start));
        }
    // Clients that send a header byte every half second, for ever: let go once their request is overdue.
    std::vector<std::future<bool>> tricklers;
    for (int i = 0; i < 3; ++i)
        tricklers.push_back(std::async(std::launch::async, [&serve, page] {
            RawSocket socket(serve.port());
            if (!socket.send("GET /api/state HTTP/1.1\r\n" + page)) return false;
            for (auto end = Clock::now() + kLetGo; Clock::now() < end; std::this_thread::sleep_for(500ms))
                if (!socket.send("X")) return true;
            return false;
        }));
    // The pause lets the server take the connections before the held usage is read.
    std::this_thread::sleep_for(200ms);
    const auto held = usageOf(serve.pid());

    std::vector<double> latencies;
    for (int i = 0; i < 20; ++i) latencies.push_back(timedState(serve));
    for (double ms : latencies) EXPECT_GE(ms, 0) << "a normal request was not answered";
    // Every normal request must be answered 200 within 2 seconds while the slow clients and
    // tricklers hold their connections.
    EXPECT_LT(*std::max_element(latencies.begin(), latencies.end()), 2000);

    const auto waited = Clock::now();
    for (auto& socket : slow) {
        bool closed = false;
        // All sockets share one deadline counted from waited, so the loop waits about kLetGo plus
        // 1 s in total, not that long per socket.
        auto answer = socket.receive(
            std::chrono::duration_cast<std::chrono::milliseconds>(kLetGo - (Clock::now() - waited) + 1s), &closed);
        EXPECT_TRUE(closed) << "a slow client was never let go";
        // A slow client may be closed silently or with a 4xx answer, never with a success.
        EXPECT_TRUE(answer.empty() || statusOf(answer) / 100 == 4) << answer.substr(0, 200);
    }
    const double letGo = std::chrono::duration<double>(Clock::now() - waited).count();
    for (auto& trickler : tricklers) EXPECT_TRUE(trickler.get()) << "a trickling client was never let go";
    // The per-client figures divide by slow.size(), 4 starts times 25, which is 100.
    std::cout << "figure: " << slow.size() << " slow clients: normal request median " << median(latencies)
              << " ms, max " << *std::max_element(latencies.begin(), latencies.end()) << " ms; each costs "
              << double(held.threads - idle.threads) / double(slow.size()) << " thread and "
              << double(held.residentKiB - idle.residentKiB) / double(slow.size()) << " KiB resident; let go after "
              << letGo << " s\n";
    EXPECT_GE(timedState(serve), 0);
}

TEST(ServeLoad, AThousandConnectionsAreEachAnswered)
{
    // This side holds a descriptor per connection too.
    rlimit limit{};
    // The soft limit becomes at least 4096, or the hard limit if that is lower, and is never
    // lowered, so this process can hold a thousand client sockets.
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max(limit.rlim_cur, std::min<rlim_t>(limit.rlim_max, 4096));
    setrlimit(RLIMIT_NOFILE, &limit);
    ServeProcess serve;
    const std::string request = "GET /api/state HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(serve.port()) +
                                "\r\nX-Lumarch-Token: " + serve.token() + "\r\nConnection: close\r\n\r\n";
    constexpr int kConnections = 1000;

    // A thousand requests at once; a page's request meanwhile.
    auto during = std::async(std::launch::async, [&] {
        // The delay puts the page's request in the middle of the burst rather than ahead of it.
        std::this_thread::sleep_for(100ms);
        return timedState(serve);
    });
    // The burst gets 90 s; none may be left unfinished, and every one must be answered 200.
    auto all = burst(serve.port(), kConnections, request, 90s);
    const double latency = during.get();
    EXPECT_EQ(all.unfinished, 0);
    EXPECT_EQ(all.statuses[200], kConnections) << "answers other than 200: " << all.statuses.size();
    EXPECT_GE(latency, 0);

    // A thousand connections open and silent; the page's requests meanwhile.
    std::vector<RawSocket> idle;
    for (int i = 0; i < kConnections; ++i) {
        idle.emplace_back(serve.port());
        ASSERT_GE(idle.back().fd(), 0) << "connection " << i << " refused";
    }
    // The pause lets the server accept every silent connection before the page's requests are
    // timed.
    std::this_thread::sleep_for(200ms);
    std::vector<double> latencies;
    for (int i = 0; i < 10; ++i) latencies.push_back(timedState(serve));
    for (double ms : latencies) EXPECT_GE(ms, 0);
    // Usage is read while the thousand sockets are still open; clearing the vector afterwards
    // drops them before the last request.
    const auto held = usageOf(serve.pid());
    idle.clear();

    std::cout << "figure: " << kConnections << " requests at once in " << all.seconds << " s ("
              << kConnections / all.seconds << " requests/s); a normal request among them " << latency << " ms; with "
              << kConnections << " silent connections open: median " << median(latencies) << " ms, max "
              << *std::max_element(latencies.begin(), latencies.end()) << " ms, " << held.threads << " threads, "
              << held.residentKiB / 1024 << " MiB resident\n";
    EXPECT_GE(timedState(serve), 0);
}

}  // namespace
}  // namespace lumarch::test
