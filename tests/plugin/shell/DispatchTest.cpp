// Which handler each caller and selector reaches, and the codes the entry point answers.
#include "shell/Dispatch.h"
#include "FakeBasicSuite.h"
#include "base/Error.h"
#include "base/HostSuites.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "shell/PalettorPlugin.h"
#include "shell/SuiteSets.h"
#include "ui/LMUIContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// A context suite that records the depth of pushes.
int gDepth = 0;
// gDepth counts pushes not yet popped, and gDeepest keeps the highest depth reached, so a test can
// check both that a push happened and that every push was undone.
int gDeepest = 0;
// Hands back a null platform context with success; nothing in these tests reads it.
LMErr platform(void** p)
{
    *p = nullptr;
    return 0;
}
// Each push raises the depth, updates the maximum and returns a non-null placeholder context, so
// the caller sees a successful push.
LMErr push(LMPluginRef, LMAppContext* c)
{
    gDeepest = std::max(gDeepest, ++gDepth);
    *c = reinterpret_cast<LMAppContext>(1);
    return 0;
}
// Undoes one push; after balanced calls gDepth is back to zero.
LMErr pop(LMAppContext)
{
    --gDepth;
    return 0;
}
// Installed as lm::sAppContext, so the context pushes and pops that dispatch makes land in the
// counters above.
const LMAppContextSuite kContext = {.GetPlatformAppContext = platform, .PushAppContext = push, .PopAppContext = pop};

class DispatchTest : public ::testing::Test {
protected:
    // Each test starts from a fresh fake: counters cleared, the message zeroed, the fake basic
    // suite in place and the fixture's own unstarted plugin as globals, so calls reach a plugin
    // unless a test nulls globals.
    void SetUp() override
    {
        FakeBasic::get().reset();
        std::memset(&msg, 0, sizeof msg);
        msg.basic = FakeBasic::suite();
        msg.globals = &plugin;
        lm::sAppContext = &kContext;
        gDepth = gDeepest = 0;
    }
    void TearDown() override
    {
        // Reload takes the fake tables as the optional suites; none may reach another test.
        lm::ReleaseOptionalSet(nullptr, lm::OptionalSuites());
        // Clears the shared suite and context pointers and the UI context, so nothing that
        // dispatch stored in one test is seen by the next.
        lm::sActionManager = nullptr;
        lmui::SetContext({});
        lm::sAppContext = nullptr;
    }
    // Every test reaches the dispatcher through here, always passing the fixture's message.
    LMErr call(const char* caller, const char* selector) { return Dispatch(caller, selector, &msg); }

    // Made, not started: what it answers needs none of the host's services.
    PalettorPlugin plugin{nullptr};
    // Zeroed in SetUp, so any field a test does not set reads as null or zero.
    LMMessage msg;
};

}  // namespace

TEST_F(DispatchTest, StartupAndShutdownOwnThePluginObject)
{
    // With null globals there is no object to free, so shut-down succeeds and the fake's live
    // block count stays at zero.
    msg.globals = nullptr;
    EXPECT_EQ(call(kLMInterfaceCaller, kLMShutdownSelector), kLMNoErr) << "shut-down before start-up frees nothing";
    EXPECT_EQ(FakeBasic::get().liveBlocks, 0);

    // The object's own allocation fails: start-up returns out-of-memory, globals stays null and no
    // suite is acquired, so the log is empty.
    FakeBasic::get().allocationFails = true;
    EXPECT_EQ(call(kLMInterfaceCaller, kLMStartupSelector), kLMOutOfMemoryErr);
    EXPECT_EQ(msg.globals, nullptr);
    EXPECT_TRUE(FakeBasic::get().log.empty()) << "nothing registered without an object";

    // Start-up of the object itself fails at its first suite; the object still belongs to the host.
    FakeBasic::get().allocationFails = false;
    // The first required suite is marked missing, so the object is allocated (one live block) but
    // its start fails with suite-not-found, and globals and gPlugin still point at it for a later
    // shut-down to free.
    FakeBasic::get().missing = {lm::RequiredSuites()[0].name};
    EXPECT_EQ(call(kLMInterfaceCaller, kLMStartupSelector), kLMSuiteNotFoundErr);
    ASSERT_NE(msg.globals, nullptr);
    EXPECT_EQ(gPlugin, msg.globals);
    EXPECT_EQ(FakeBasic::get().liveBlocks, 1);

    // Shut-down frees the one block, clears both pointers and leaves no suite held from the failed
    // start.
    EXPECT_EQ(call(kLMInterfaceCaller, kLMShutdownSelector), kLMNoErr);
    EXPECT_EQ(msg.globals, nullptr);
    EXPECT_EQ(gPlugin, nullptr);
    EXPECT_EQ(FakeBasic::get().liveBlocks, 0);
    for (auto& [name, n] : FakeBasic::get().held) EXPECT_EQ(n, 0) << name;
}

TEST_F(DispatchTest, CallsWithoutAPluginDoNothing)
{
    // With null globals, a go to each of these callers and a cache purge all answer no-error.
    msg.globals = nullptr;
    for (const char* caller :
         {kLMAccessCaller, kLMCacheCaller, kLMActionCaller, kLMFileFormatCaller, kLMToolCaller, kLMNotifierCaller})
        EXPECT_EQ(call(caller, kLMGoSelector), kLMNoErr) << caller;
    EXPECT_EQ(call(kLMCacheCaller, kLMPurgeSelector), kLMNoErr);
}

TEST_F(DispatchTest, EachCallerGetsItsAnswer)
{
    struct Case {
        const char* caller;
        const char* selector;
        LMErr answer;
    } cases[] = {
        {kLMAccessCaller, kLMUnloadSelector, kLMNoErr},
        {kLMAccessCaller, kLMReloadSelector, kLMNoErr},
        {kLMAccessCaller, "Other", kLMNoErr},
        {kLMCacheCaller, kLMPurgeSelector, kLMPurgeFalse},
        {kLMCacheCaller, "plug-in purge", kLMNoErr},  // selectors are case-sensitive
        {kLMTimerCaller, kLMGoSelector, kLMNoErr},
        {kLMControlPanelCaller, kLMCreateControlGroupSelector, kLMNoErr},
        // Without the published editor suite, the editor's callers are not heard.
        {kLMPluginGroupCaller, kLMNotifyEditsSelector, kLMNoErr},
        {kLMAnnotationCaller, kLMDrawSelector, kLMNoErr},
        {kLMToolCaller, kLMMouseDownSelector, kLMNoErr},
        {kLMScriptMessageCaller, "Open Swatches Panel", kLMNoErr},
        {kLMScriptMessageCaller, "Unknown Message", kLMNoErr},
        {kLMFileFormatCaller, kLMCheckSelector, kLMNoErr},
        {"Some Host Caller", "Anything", kLMNoErr},
    };
    // Each case is dispatched on its own against the unstarted plugin; only the cache purge
    // answers kLMPurgeFalse, everything else, unknown callers included, kLMNoErr.
    for (const auto& c : cases) EXPECT_EQ(call(c.caller, c.selector), c.answer) << c.caller << " / " << c.selector;
}

TEST_F(DispatchTest, OpeningALibraryByPathNeedsAFile)
{
    // A missing path, no path at all and a directory each give bad-parameter when the file is to
    // be opened as a library.
    msg.detail.fileFormatOptions = kLMFileFormatOpenAsLibrary;
    for (const char* path : {"/nonexistent/lumarch/library.cse", static_cast<const char*>(nullptr), "/tmp"}) {
        msg.filePath = path;
        EXPECT_EQ(call(kLMFileFormatCaller, kLMGoSelector), kLMBadParameterErr) << (path ? path : "no path");
    }
}

TEST_F(DispatchTest, NotifierAndMenuCallsRunInsideTheApplicationContext)
{
    // Any non-null handle gives the menu update a target item.
    msg.target.menuItem = reinterpret_cast<LMMenuItemHandle>(42);
    for (auto [caller, selector] :
         {std::pair{kLMNotifierCaller, kLMNotifySelector}, std::pair{kLMMenuCaller, kLMUpdateSelector}}) {
        // The handler's use of the required set takes the context suite from the host and gives it back.
        lm::sAppContext = &kContext;
        // Reset per pair so gDeepest reflects this call alone: 1 means one push without nesting,
        // and gDepth back at 0 means it was popped.
        gDeepest = 0;
        EXPECT_EQ(call(caller, selector), kLMNoErr);
        EXPECT_EQ(gDeepest, 1) << caller;
        EXPECT_EQ(gDepth, 0) << "the context is popped again";
    }
    // held is acquisitions minus releases, so zero for every name means each suite taken during
    // the notifications was released.
    for (auto& [name, n] : FakeBasic::get().held) EXPECT_EQ(n, 0) << name << ": a notification gives its use back";
}

TEST(HostError, SaysWhichCodeFailed)
{
    // A four-character code is shown in quotes and a plain negative code as a number; code() gives
    // back the value passed in.
    EXPECT_STREQ(lm::Error(lmFourCC("!MEM")).what(), "host error '!MEM'");
    EXPECT_STREQ(lm::Error(-43).what(), "host error -43");
    EXPECT_EQ(lm::Error(lmFourCC("PARM")).code(), lmFourCC("PARM"));
}
