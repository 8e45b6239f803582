// Which handler each caller and selector reaches, and the codes the entry point answers.
#include "shell/Dispatch.h"
#include "FakeBasicSuite.h"
#include "base/Error.h"
#include "base/HostSuites.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "shell/PalettorPlugin.h"
#include "shell/SuiteSets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

using ::testing::_;
using ::testing::Return;
using ::testing::StrEq;

namespace {

class MockPlugin : public PalettorPlugin {
public:
    MockPlugin() : PalettorPlugin(nullptr) {}
    MOCK_METHOD(LMErr, Unload, (LMMessage*), (override));
    MOCK_METHOD(LMErr, Reload, (LMMessage*), (override));
    MOCK_METHOD(LMErr, Shutdown, (LMMessage*), (override));
    MOCK_METHOD(LMErr, DoAction, (LMMessage*), (override));
    MOCK_METHOD(bool, HasFileFormatHandler, (), (const, override));
    MOCK_METHOD(LMErr, FileFormatMessage, (const char*, LMMessage*), (override));
    MOCK_METHOD(LMErr, OpenLibraryAtPath, (const std::string&), (override));
    MOCK_METHOD(bool, PatternEditorPublished, (), (const, override));
    MOCK_METHOD(LMErr, PluginGroupMessage, (const char*, LMMessage*), (override));
    MOCK_METHOD(LMErr, AnnotationMessage, (const char*, LMMessage*), (override));
    MOCK_METHOD(LMErr, ToolMessage, (const char*, LMMessage*), (override));
    MOCK_METHOD(LMErr, TimerGo, (LMMessage*), (override));
    MOCK_METHOD(LMErr, CreateControlGroup, (LMMessage*), (override));
    MOCK_METHOD(LMErr, Notify, (LMMessage*), (override));
    MOCK_METHOD(LMErr, MenuUpdate, (LMMenuItemHandle), (override));
    MOCK_METHOD(LMErr, MenuCommand, (LMMenuItemHandle), (override));
    MOCK_METHOD(void, ShowSwatchesPanel, (), (override));
    MOCK_METHOD(void, RunDragDropAutomation, (const DragDropAutomation&), (override));
};

// A context suite that records the depth of pushes.
int gDepth = 0;
LMErr platform(void** p)
{
    *p = nullptr;
    return 0;
}
LMErr push(LMPluginRef, LMAppContext* c)
{
    ++gDepth;
    *c = reinterpret_cast<LMAppContext>(1);
    return 0;
}
LMErr pop(LMAppContext)
{
    --gDepth;
    return 0;
}
const LMAppContextSuite kContext = {.GetPlatformAppContext = platform, .PushAppContext = push, .PopAppContext = pop};

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FakeBasic::get().reset();
        std::memset(&msg, 0, sizeof msg);
        msg.basic = FakeBasic::suite();
        msg.globals = &plugin;
        lm::sAppContext = &kContext;
        gDepth = 0;
    }
    void TearDown() override { lm::sAppContext = nullptr; }
    LMErr call(const char* caller, const char* selector) { return Dispatch(caller, selector, &msg); }

    ::testing::NiceMock<MockPlugin> plugin;
    LMMessage msg;
};

const LMErr kFail = lmFourCC("FAIL");

}  // namespace

TEST_F(DispatchTest, StartupAndShutdownOwnThePluginObject)
{
    msg.globals = nullptr;
    EXPECT_EQ(call(kLMInterfaceCaller, kLMShutdownSelector), kLMNoErr) << "shut-down before start-up frees nothing";
    EXPECT_EQ(FakeBasic::get().liveBlocks, 0);

    FakeBasic::get().allocationFails = true;
    EXPECT_EQ(call(kLMInterfaceCaller, kLMStartupSelector), kLMOutOfMemoryErr);
    EXPECT_EQ(msg.globals, nullptr);
    EXPECT_TRUE(FakeBasic::get().log.empty()) << "nothing registered without an object";

    // Start-up of the object itself fails at its first suite; the object still belongs to the host.
    FakeBasic::get().allocationFails = false;
    FakeBasic::get().missing = {lm::RequiredSuites()[0].name};
    EXPECT_EQ(call(kLMInterfaceCaller, kLMStartupSelector), kLMSuiteNotFoundErr);
    ASSERT_NE(msg.globals, nullptr);
    EXPECT_EQ(gPlugin, msg.globals);
    EXPECT_EQ(FakeBasic::get().liveBlocks, 1);

    EXPECT_EQ(call(kLMInterfaceCaller, kLMShutdownSelector), kLMNoErr);
    EXPECT_EQ(msg.globals, nullptr);
    EXPECT_EQ(gPlugin, nullptr);
    EXPECT_EQ(FakeBasic::get().liveBlocks, 0);
    for (auto& [name, n] : FakeBasic::get().held) EXPECT_EQ(n, 0) << name;
}

TEST_F(DispatchTest, CallsWithoutAPluginDoNothing)
{
    msg.globals = nullptr;
    for (const char* caller :
         {kLMAccessCaller, kLMCacheCaller, kLMActionCaller, kLMFileFormatCaller, kLMToolCaller, kLMNotifierCaller})
        EXPECT_EQ(call(caller, kLMGoSelector), kLMNoErr) << caller;
    EXPECT_EQ(call(kLMCacheCaller, kLMPurgeSelector), kLMNoErr);
}

TEST_F(DispatchTest, SimpleCallersReachTheirHandlers)
{
    EXPECT_CALL(plugin, Unload(&msg)).WillOnce(Return(kFail));
    EXPECT_EQ(call(kLMAccessCaller, kLMUnloadSelector), kFail);
    EXPECT_CALL(plugin, Reload(&msg)).WillOnce(Return(kFail));
    EXPECT_EQ(call(kLMAccessCaller, kLMReloadSelector), kFail);
    EXPECT_EQ(call(kLMAccessCaller, "Other"), kLMNoErr);

    EXPECT_EQ(call(kLMCacheCaller, kLMPurgeSelector), kLMPurgeFalse);
    EXPECT_EQ(call(kLMCacheCaller, "plug-in purge"), kLMNoErr) << "tests are case-sensitive";

    EXPECT_CALL(plugin, DoAction(&msg)).WillOnce(Return(kFail));
    EXPECT_EQ(call(kLMActionCaller, kLMDoActionSelector), kFail);

    EXPECT_CALL(plugin, TimerGo(&msg)).WillOnce(Return(kFail));
    EXPECT_EQ(call(kLMTimerCaller, kLMGoSelector), kLMNoErr) << "timer calls always answer 0";

    EXPECT_CALL(plugin, CreateControlGroup(&msg)).WillOnce(Return(kFail));
    EXPECT_EQ(call(kLMControlPanelCaller, kLMCreateControlGroupSelector), kFail);
}

TEST_F(DispatchTest, FileFormatCalls)
{
    EXPECT_CALL(plugin, HasFileFormatHandler()).WillRepeatedly(Return(false));
    EXPECT_CALL(plugin, FileFormatMessage(_, _)).Times(0);
    EXPECT_EQ(call(kLMFileFormatCaller, kLMCheckSelector), kLMNoErr);

    // Opening a library by path: a path naming no file is refused.
    msg.detail.fileFormatOptions = kLMFileFormatOpenAsLibrary;
    msg.filePath = "/nonexistent/lumarch/library.cse";
    EXPECT_CALL(plugin, OpenLibraryAtPath(_)).Times(0);
    EXPECT_EQ(call(kLMFileFormatCaller, kLMGoSelector), kLMBadParameterErr);
    msg.filePath = nullptr;
    EXPECT_EQ(call(kLMFileFormatCaller, kLMGoSelector), kLMBadParameterErr);
    msg.filePath = "/tmp";
    EXPECT_EQ(call(kLMFileFormatCaller, kLMGoSelector), kLMBadParameterErr) << "a folder is not a file";
    ::testing::Mock::VerifyAndClearExpectations(&plugin);

    std::string path = ::testing::TempDir() + "/lumarch-dispatch-library.cse";
    std::ofstream(path) << "x";
    msg.filePath = path.c_str();
    EXPECT_CALL(plugin, OpenLibraryAtPath(path)).WillOnce(Return(kFail));
    EXPECT_EQ(call(kLMFileFormatCaller, kLMGoSelector), kFail);

    // Without the flag, or with a format handle, the handler gets it.
    msg.detail.fileFormatOptions = 0;
    EXPECT_CALL(plugin, HasFileFormatHandler()).WillRepeatedly(Return(true));
    EXPECT_CALL(plugin, FileFormatMessage(StrEq(kLMGoSelector), &msg)).WillOnce(Return(kFail));
    EXPECT_EQ(call(kLMFileFormatCaller, kLMGoSelector), kFail);
    EXPECT_CALL(plugin, FileFormatMessage(StrEq(kLMGetParametersSelector), &msg)).WillOnce(Return(kFail));
    EXPECT_EQ(call(kLMFileFormatCaller, kLMGetParametersSelector), kFail);
}

TEST_F(DispatchTest, PatternEditorCallsNeedThePublishedSuite)
{
    EXPECT_CALL(plugin, PatternEditorPublished()).WillRepeatedly(Return(false));
    EXPECT_CALL(plugin, PluginGroupMessage(_, _)).Times(0);
    EXPECT_CALL(plugin, ToolMessage(_, _)).Times(0);
    EXPECT_EQ(call(kLMPluginGroupCaller, kLMNotifyEditsSelector), kLMNoErr);
    EXPECT_EQ(call(kLMToolCaller, kLMMouseDownSelector), kLMNoErr);
    ::testing::Mock::VerifyAndClearExpectations(&plugin);

    EXPECT_CALL(plugin, PatternEditorPublished()).WillRepeatedly(Return(true));
    EXPECT_CALL(plugin, PluginGroupMessage(StrEq(kLMUpdateSelector), &msg)).WillOnce(Return(kFail));
    EXPECT_EQ(call(kLMPluginGroupCaller, kLMUpdateSelector), kFail);
    EXPECT_CALL(plugin, AnnotationMessage(StrEq(kLMDrawSelector), &msg)).WillOnce(Return(kFail));
    EXPECT_EQ(call(kLMAnnotationCaller, kLMDrawSelector), kFail);
    EXPECT_EQ(call(kLMAnnotationCaller, "LM Other"), kLMNoErr);
    // The tool's failure is not passed on.
    EXPECT_CALL(plugin, ToolMessage(_, &msg)).Times(6).WillRepeatedly(Return(kFail));
    for (const char* s : {kLMTrackCursorSelector, kLMMouseDownSelector, kLMMouseDragSelector, kLMMouseUpSelector,
                          kLMSelectSelector, kLMDeselectSelector})
        EXPECT_EQ(call(kLMToolCaller, s), kLMNoErr) << s;
    EXPECT_EQ(call(kLMToolCaller, "LM Key Down"), kLMNoErr);
}

TEST_F(DispatchTest, NotifierAndMenuCallsRunInsideTheApplicationContext)
{
    auto item = reinterpret_cast<LMMenuItemHandle>(42);
    msg.target.menuItem = item;
    EXPECT_CALL(plugin, Notify(&msg)).WillOnce([] {
        EXPECT_EQ(gDepth, 1);
        return kFail;
    });
    EXPECT_EQ(call(kLMNotifierCaller, kLMNotifySelector), kFail);
    EXPECT_CALL(plugin, MenuUpdate(item)).WillOnce(Return(kFail));
    EXPECT_EQ(call(kLMMenuCaller, kLMUpdateSelector), kFail);
    EXPECT_CALL(plugin, MenuCommand(item)).WillOnce([](LMMenuItemHandle) -> LMErr { throw std::runtime_error("x"); });
    EXPECT_EQ(call(kLMMenuCaller, kLMGoSelector), kLMCantHappenErr) << "nothing throws out of the entry point";
    EXPECT_EQ(call("Some Host Caller", "Anything"), kLMNoErr);
    EXPECT_EQ(gDepth, 0) << "the context is always popped";
}

TEST_F(DispatchTest, ScriptMessages)
{
    EXPECT_CALL(plugin, ShowSwatchesPanel()).Times(1);
    EXPECT_EQ(call(kLMScriptMessageCaller, "Open Swatches Panel"), kLMNoErr);

    msg.detail.scriptParameters = R"({"group": 2, "index": 5, "operation": "copy", "documentDropX": -3})";
    plugin.setAutomationFlag(7);
    PalettorPlugin::DragDropAutomation seen;
    EXPECT_CALL(plugin, RunDragDropAutomation(_)).WillOnce([&](const PalettorPlugin::DragDropAutomation& p) {
        seen = p;
        EXPECT_EQ(plugin.automationFlag(), 1);
    });
    EXPECT_EQ(call(kLMScriptMessageCaller, "Drag Drop Automation"), kLMNoErr);
    EXPECT_EQ(plugin.automationFlag(), 7) << "the flag is restored";
    EXPECT_EQ(seen.group, 2);
    EXPECT_EQ(seen.index, 5);
    EXPECT_EQ(seen.documentDropX, -3);
    EXPECT_EQ(seen.operation, "copy");
    EXPECT_EQ(seen.documentDropType, "Corvane Lumarch Swatch 21.0") << "default drop type";

    EXPECT_EQ(call(kLMScriptMessageCaller, "Unknown Message"), kLMNoErr);
}

TEST(HostError, SaysWhichCodeFailed)
{
    EXPECT_STREQ(lm::Error(lmFourCC("!MEM")).what(), "host error '!MEM'");
    EXPECT_STREQ(lm::Error(-43).what(), "host error -43");
    EXPECT_EQ(lm::Error(lmFourCC("PARM")).code(), lmFourCC("PARM"));
}
