/*
 * Tests the host's suite registry. A registered table is handed out by name and version, and each
 * hold is counted. Releases must balance acquisitions, and unbalanced lists the suites still held.
 * An injected fault or an absent suite reports the suite as missing until cleared or restored. A
 * published suite belongs to its plug-in; a second publisher is refused, and removing the provider
 * withdraws it.
 */
#include "kernel/SuiteRegistry.h"

#include "lmsdk/LMErrors.h"

#include <gtest/gtest.h>

using lumarch::host::SuiteRegistry;

TEST(SuiteRegistry, CountsAcquisitionsAndHonoursFaultsAndAbsence)
{
    SuiteRegistry r;
    int table = 0;
    r.add("LM Menu Suite", 11, &table);
    const void* got = nullptr;
    EXPECT_EQ(r.acquire("LM Menu Suite", 11, &got), kLMNoErr);
    EXPECT_EQ(got, &table);
    EXPECT_EQ(r.acquire("LM Menu Suite", 10, &got), kLMSuiteNotFoundErr);
    EXPECT_EQ(got, nullptr);
    // Only the successful acquisition at version 11 is held; the failed request for version 10
    // added no hold.
    EXPECT_EQ(r.unbalanced().size(), 1u);
    EXPECT_EQ(r.release("LM Menu Suite", 11), kLMNoErr);
    EXPECT_EQ(r.release("LM Menu Suite", 11), kLMBadParameterErr) << "more releases than acquisitions";
    EXPECT_TRUE(r.unbalanced().empty());

    r.failAcquisition("LM Menu Suite");
    EXPECT_EQ(r.acquire("LM Menu Suite", 11, &got), kLMSuiteNotFoundErr);
    r.clearFaults();
    r.setPresent("LM Menu Suite", false);
    EXPECT_EQ(r.acquire("LM Menu Suite", 11, &got), kLMSuiteNotFoundErr);
    r.setPresent("LM Menu Suite", true);
    EXPECT_EQ(r.acquire("LM Menu Suite", 11, &got), kLMNoErr);
}

TEST(SuiteRegistry, PublishedSuitesBelongToTheirProvider)
{
    SuiteRegistry r;
    int table = 0, other = 0;
    auto* plugin = reinterpret_cast<LMPluginRef>(&table);
    EXPECT_EQ(r.publish(plugin, "LM PalettorUtils Suite", 1, 1, &table), kLMNoErr);
    EXPECT_EQ(r.provider("LM PalettorUtils Suite", 1), plugin);
    EXPECT_EQ(r.publish(reinterpret_cast<LMPluginRef>(&other), "LM PalettorUtils Suite", 1, 1, &other),
              kLMBadParameterErr);
    r.removePublishedBy(plugin);
    EXPECT_FALSE(r.has("LM PalettorUtils Suite", 1));
}
