// The server's threads: one per connection up to the limit, the rest in line, none lost.
#include "web/ConnectionThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace lumarch::web {
namespace {

using namespace std::chrono_literals;

TEST(ConnectionThreads, ServesEachConnectionOnItsOwnThreadUpToTheLimit)
{
    ConnectionThreads threads(4, 100ms);
    std::atomic<int> running = 0, most = 0, served = 0;
    // Connections that hold their thread for a while, as slow clients do.
    for (int i = 0; i < 12; ++i)
        threads.enqueue([&] {
            int now = ++running;
            for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {}
            std::this_thread::sleep_for(30ms);
            --running;
            ++served;
        });
    threads.shutdown();
    EXPECT_EQ(served, 12);
    EXPECT_LE(most, 4);
    EXPECT_LE(threads.peak(), 4u);
}

TEST(ConnectionThreads, IdleThreadsLeaveAndNewConnectionsStillRun)
{
    ConnectionThreads threads(8, 20ms);
    std::atomic<int> served = 0;
    for (int i = 0; i < 8; ++i) threads.enqueue([&] { std::this_thread::sleep_for(10ms), ++served; });
    for (int i = 0; i < 100 && (served < 8 || threads.threads() > 0); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(threads.threads(), 0u);
    threads.enqueue([&] { ++served; });
    threads.shutdown();
    EXPECT_EQ(served, 9);
}

}  // namespace
}  // namespace lumarch::web
