/*
 * Checks how ChangeTracker turns a sequence of recorded snapshots into revisions and change sets.
 * Recording a snapshot that differs from the previous one raises the revision by one, and
 * recording an identical one leaves it alone. since() names every window that changed, appeared or
 * vanished after a revision, flags a document change, and asks for a reset once the revision is
 * older than the kept history. A zero wait keeps each call from blocking.
 */
#include "web/ChangeTracker.h"

#include <gtest/gtest.h>

namespace lumarch::web {
namespace {

// The document defaults to "d", so in the first test only the last record changes it.
Snapshot panels(std::map<std::string, std::string> windows, std::string document = "d")
{
    Snapshot s;
    s.windows = std::move(windows);
    s.document = std::move(document);
    return s;
}

TEST(ChangeTracker, NamesWhatChangedSinceARevision)
{
    ChangeTracker tracker;
    tracker.record(panels({{"A", "1"}, {"B", "1"}}));
    const uint64_t start = tracker.revision();
    tracker.record(panels({{"A", "1"}, {"B", "1"}}));  // nothing new
    EXPECT_EQ(tracker.revision(), start);
    tracker.record(panels({{"A", "2"}, {"B", "1"}}));
    tracker.record(panels({{"A", "2"}, {"C", "1"}}, "e"));  // B gone, C new, document changed

    auto all = tracker.since(start, std::chrono::milliseconds(0));
    EXPECT_EQ(all.revision, start + 2);
    // After start, A went from 1 to 2, B vanished and C appeared, so all three are named.
    EXPECT_EQ(all.windows, (std::set<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(all.document);
    EXPECT_FALSE(all.reset);

    auto last = tracker.since(start + 1, std::chrono::milliseconds(0));
    EXPECT_EQ(last.windows, (std::set<std::string>{"B", "C"}));

    auto none = tracker.since(start + 2, std::chrono::milliseconds(0));
    EXPECT_TRUE(none.windows.empty());
    EXPECT_FALSE(none.document);
}

TEST(ChangeTracker, TooOldARevisionAsksForEverything)
{
    ChangeTracker tracker;
    tracker.record(panels({{"A", "0"}}));
    const uint64_t start = tracker.revision();
    for (size_t i = 1; i <= ChangeTracker::kHistory + 1; ++i) tracker.record(panels({{"A", std::to_string(i)}}));
    EXPECT_TRUE(tracker.since(start, std::chrono::milliseconds(0)).reset);
    EXPECT_FALSE(tracker.since(tracker.revision() - 1, std::chrono::milliseconds(0)).reset);
}

}  // namespace
}  // namespace lumarch::web
