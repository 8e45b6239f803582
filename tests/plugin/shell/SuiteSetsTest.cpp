/*
 * Tests the counted acquire and release of a fixed table of host suites, using a fake basic suite
 * that logs each acquire as "+name" and each release as "-name". A caller-owned counter tracks
 * uses of the set. Only the first acquire takes the suites, in table order, and only the release
 * that brings the counter back to zero gives them back. A failed acquire returns what it had taken
 * and leaves the counter at zero. The optional variants skip suites the host lacks, and the scoped
 * use wraps one counted use of the required set around a block.
 */
#include "shell/SuiteSets.h"
#include "FakeBasicSuite.h"
#include "base/HostSuites.h"
#include "lmsdk/LMErrors.h"

#include <gtest/gtest.h>

using namespace lm;

namespace {

// Pointers the set fills in. SetUp nulls them, so each test starts with no suite recorded as held.
const void* a = nullptr;
const void* b = nullptr;
const void* c = nullptr;
// Each slot gives a suite name, a version and where to store the pointer. The table order is the
// order seen in the fake's log.
const SuiteSlot kSet[] = {{"A", 1, &a}, {"B", 2, &b}, {"C", 3, &c}};

class SuiteSetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // FakeBasic is a single shared instance, so its log, held counts and missing list must be
        // reset or they carry over between tests.
        FakeBasic::get().reset();
        a = b = c = nullptr;
    }
    FakeBasic& fake = FakeBasic::get();
};

}  // namespace

TEST_F(SuiteSetsTest, FirstUseAcquiresInOrderLaterUsesOnlyCount)
{
    uint32_t count = 0;
    ASSERT_EQ(AcquireSuiteSet(FakeBasic::suite(), kSet, count), kLMNoErr);
    // The second use only raises the counter from 1 to 2, so the log still shows one acquire per
    // suite.
    ASSERT_EQ(AcquireSuiteSet(FakeBasic::suite(), kSet, count), kLMNoErr);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(fake.log, (std::vector<std::string>{"+A", "+B", "+C"}));

    EXPECT_EQ(ReleaseSuiteSet(FakeBasic::suite(), kSet, count), kLMNoErr);
    EXPECT_EQ(fake.log.size(), 3u) << "a use that is not the last releases nothing";
    EXPECT_EQ(ReleaseSuiteSet(FakeBasic::suite(), kSet, count), kLMNoErr);
    EXPECT_EQ(fake.log, (std::vector<std::string>{"+A", "+B", "+C", "-A", "-B", "-C"}));
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(ReleaseSuiteSet(FakeBasic::suite(), kSet, count), kLMNoErr) << "nothing to give back";
}

TEST_F(SuiteSetsTest, AFailureInTheMiddleStopsAndGivesBackWhatWasTaken)
{
    fake.missing = {"B"};
    uint32_t count = 0;
    // A is acquired, B fails, and A is then released again, which gives the log "+A", "-A".
    EXPECT_EQ(AcquireSuiteSet(FakeBasic::suite(), kSet, count), kLMSuiteNotFoundErr);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(fake.log, (std::vector<std::string>{"+A", "-A"})) << "C is never asked for";
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);

    // The next use tries again from the start.
    fake.missing.clear();
    // The failure left the counter at 0, so this use counts as a first use again and acquires all
    // three suites.
    EXPECT_EQ(AcquireSuiteSet(FakeBasic::suite(), kSet, count), kLMNoErr);
    EXPECT_EQ(count, 1u);
}

TEST_F(SuiteSetsTest, OptionalSuitesMayBeMissing)
{
    fake.missing = {"B"};
    AcquireOptionalSet(FakeBasic::suite(), kSet);
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_NE(c, nullptr);
    // A and C are already held, so this call must not raise their held count above 1. B is still
    // missing.
    AcquireOptionalSet(FakeBasic::suite(), kSet);  // held ones are not taken twice
    EXPECT_EQ(fake.held["A"], 1);
    ReleaseOptionalSet(FakeBasic::suite(), kSet);
    EXPECT_EQ(fake.held["A"], 0);
    EXPECT_EQ(fake.held["C"], 0);
    EXPECT_EQ(fake.held.count("B"), 0u);
}

TEST_F(SuiteSetsTest, ScopedUseOfTheRequiredSet)
{
    lm::sBasic = FakeBasic::suite();
    // Because the counter already starts at 1, the scoped use only counts. No suite is acquired or
    // released, and the log stays empty.
    uint32_t count = 1;  // start-up holds the first use
    {
        RequiredSuitesUse use(count);
        EXPECT_EQ(use.result(), kLMNoErr);
        EXPECT_EQ(count, 2u);
    }
    EXPECT_EQ(count, 1u);
    EXPECT_TRUE(fake.log.empty());

    count = 0;
    // Makes the second required suite missing. The use starting from 0 then fails, and its later
    // release must leave every held count at zero.
    fake.missing = {RequiredSuites()[1].name};
    RequiredSuitesUse failing(count);
    EXPECT_EQ(failing.result(), kLMSuiteNotFoundErr);
    EXPECT_EQ(failing.release(), kLMNoErr);
    for (auto& [name, n] : fake.held) EXPECT_EQ(n, 0) << name;
}
