// The alerts a session shows are logged for scripts and the browser page; a long session
// shows many, so the log keeps the newest while still counting them all.
#include "doc/AlertQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace lumarch::doc {
namespace {

TEST(AlertQueue, TheLogKeepsTheNewestAlertsAndCountsEveryOne)
{
    AlertQueue alerts;
    const size_t total = AlertQueue::kKept + 7;
    for (size_t i = 0; i < total; ++i) alerts.show("warning", "Alert " + std::to_string(i), 1, 0, nullptr, nullptr);
    alerts.beep();
    ASSERT_EQ(alerts.log().size(), AlertQueue::kKept);
    EXPECT_EQ(alerts.logged(), total + 1);
    EXPECT_EQ(alerts.log().front().text, "Alert 8");
    EXPECT_EQ(alerts.log().back().kind, "beep");

    // Taking the log empties it; the count goes on, so a watcher still sees the next alert.
    EXPECT_EQ(alerts.take().size(), AlertQueue::kKept);
    EXPECT_TRUE(alerts.log().empty());
    alerts.record({"error", "Later", 0});
    EXPECT_EQ(alerts.logged(), total + 2);
}

}  // namespace
}  // namespace lumarch::doc
