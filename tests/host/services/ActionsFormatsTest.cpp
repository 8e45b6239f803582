// Recordable actions and their replay; file formats and the calls made on them.
#include "RecordingPlugin.h"

#include "lmsdk/LMActionManagerSuite.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMFileFormatSuite.h"

namespace lumarch::test {
namespace {

using Actions = ServicesTest;

TEST_F(Actions, RegisterRecordOnlyWhileRecordingAndReplayToTheOwner)
{
    auto& a = addPlugin("A");
    auto* am = suite<LMActionManagerSuite>(kLMActionManagerSuite, kLMActionManagerSuiteVersion);
    LMActionParamTypeRef type = nullptr;
    ASSERT_EQ(am->NewParamType(&type), kLMNoErr);
    // The last argument is whether the key is shown, so "allu", added with 0, reads back unshown.
    ASSERT_EQ(am->AddParamType(type, lmFourCC("swch"), kLMActionTypeString, "$$$/K=Apply: ", 1), kLMNoErr);
    ASSERT_EQ(am->AddParamType(type, lmFourCC("menu"), kLMActionTypeEnumerated, "", 1), kLMNoErr);
    ASSERT_EQ(am->AddParamType(type, lmFourCC("allu"), kLMActionTypeBoolean, "", 0), kLMNoErr);
    // The same key cannot be added to a parameter type twice.
    EXPECT_EQ(am->AddParamType(type, lmFourCC("allu"), kLMActionTypeBoolean, "", 0), kLMBadParameterErr);
    ASSERT_EQ(am->RegisterActionEvent("event", "$$$/T=Title", 1, 0, a.ref(), type), kLMNoErr);
    // An event name can be registered only once, whatever its title.
    EXPECT_EQ(am->RegisterActionEvent("event", "again", 1, 0, a.ref(), type), kLMNameInUseErr);
    ASSERT_EQ(am->DisposeParamType(type), kLMNoErr);
    auto& actions = services().actions;
    ASSERT_NE(actions.event("event"), nullptr);
    // The event keeps its own three keys after the parameter type is disposed of.
    ASSERT_EQ(actions.event("event")->keys.size(), 3u) << "the type is copied before the plug-in disposes of it";
    EXPECT_EQ(actions.event("event")->keys[2].key, uint32_t(lmFourCC("allu")));
    EXPECT_FALSE(actions.event("event")->keys[2].shown);

    LMActionParamValueRef block = nullptr;
    ASSERT_EQ(am->NewParameterBlock(&block), kLMNoErr);
    am->PutString(block, lmFourCC("swch"), "Red");
    am->PutEnumerated(block, lmFourCC("menu"), "apply", 2);
    // Starts at 1, so reading 0 proves InRecordMode wrote it.
    LMBool recording = 1;
    am->InRecordMode(&recording);
    EXPECT_EQ(recording, 0);
    // When not recording, RecordEvent succeeds but keeps nothing.
    EXPECT_EQ(am->RecordEvent("event", block), kLMNoErr);
    EXPECT_TRUE(actions.recorded().empty());
    actions.recording = true;
    EXPECT_EQ(am->RecordEvent("event", block), kLMNoErr);
    // While recording, an unregistered event name is refused and nothing is added.
    EXPECT_EQ(am->RecordEvent("unknown", block), kLMNotFoundErr);
    ASSERT_EQ(actions.recorded().size(), 1u);
    EXPECT_EQ(actions.recorded()[0].params.get(lmFourCC("swch"))->text, "Red");
    am->DisposeParameterBlock(block);

    // Replay: the owner reads the block at the message's target.
    std::string swatch;
    int32_t menu = 0;
    // all starts at -1 and has at 1, so the values checked after replay can only come from the Get
    // and HasKey calls.
    LMBool all = -1, has = 1;
    LMErr wrongType = kLMNoErr;
    // Acts as the owner's handler and reads the block from the message target. It returns
    // kLMUserCanceledErr so that play can be shown to pass the owner's answer back.
    gReaction = [&](const Call& c, LMMessage* m) {
        EXPECT_EQ(c.caller, kLMActionCaller);
        EXPECT_EQ(c.selector, kLMDoActionSelector);
        auto params = reinterpret_cast<LMActionParamValueRef>(m->target.raw);
        const char* s = nullptr;
        am->GetString(params, lmFourCC("swch"), &s);
        swatch = s ? s : "";
        am->GetEnumerated(params, lmFourCC("menu"), &menu);
        am->GetBoolean(params, lmFourCC("allu"), &all);
        am->HasKey(params, lmFourCC("glob"), &has);
        int32_t i = 0;
        // Reading a string key as an integer is reported as kLMNotFoundErr.
        wrongType = am->GetInteger(params, lmFourCC("swch"), &i);
        return kLMUserCanceledErr;
    };
    host::ActionManager::Block params;
    // Each value is a type, a number and a text. Enumerated and boolean values use the number, and
    // strings use the text.
    params.put(lmFourCC("swch"), {kLMActionTypeString, 0, "Blue"});
    params.put(lmFourCC("menu"), {kLMActionTypeEnumerated, 5, ""});
    params.put(lmFourCC("allu"), {kLMActionTypeBoolean, 1, ""});
    EXPECT_EQ(actions.play("event", params), kLMUserCanceledErr) << "the owner's answer comes back";
    EXPECT_EQ(swatch, "Blue");
    EXPECT_EQ(menu, 5);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(has, 0);
    EXPECT_EQ(wrongType, kLMNotFoundErr);
    EXPECT_EQ(actions.play("unknown", params), kLMNotFoundErr);
    // Once the test is done no parameter block or type is left alive, neither the plug-in's nor
    // the one replay made.
    EXPECT_EQ(actions.liveBlocks(), 0u);
    EXPECT_EQ(actions.liveTypes(), 0u);
    // The block was already disposed of, so its handle is no longer accepted.
    EXPECT_EQ(am->DisposeParameterBlock(block), kLMBadParameterErr) << "disposed twice";
}

using FileFormats = ServicesTest;

TEST_F(FileFormats, RegisterAndCallTheOwnerWithFormatPathAndOptions)
{
    auto& a = addPlugin("A");
    auto* ff = suite<LMFileFormatSuite>(kLMFileFormatSuite, kLMFileFormatSuiteVersion);
    LMFileFormatHandle book = nullptr, dup = nullptr;
    // Registered for both reading and checking, with the extensions given as one comma-separated
    // string.
    ASSERT_EQ(
        ff->AddFileFormat(a.ref(), "Book Reader", "Books", kLMFileFormatRead | kLMFileFormatCheck, "vbk,bk", &book),
        kLMNoErr);
    // A format name already in use is refused even with different flags and extensions.
    EXPECT_EQ(ff->AddFileFormat(a.ref(), "Book Reader", "Books", 1, "vbk", &dup), kLMNameInUseErr);
    const char* name = nullptr;
    EXPECT_EQ(ff->GetFileFormatName(book, &name), kLMNoErr);
    EXPECT_STREQ(name, "Book Reader");

    auto& formats = services().formats;
    auto* f = formats.byName("Book Reader");
    ASSERT_NE(f, nullptr);
    // Each of the three selectors reaches the owner as a separate call, and only the last one is
    // inspected below.
    for (const char* selector : {kLMCheckSelector, kLMGetParametersSelector, kLMGoSelector})
        EXPECT_EQ(formats.call(*f, selector, "/x/y.vbk", kLMFileFormatOpenAsLibrary), kLMNoErr);
    ASSERT_EQ(gCalls.size(), 3u);
    EXPECT_EQ(gCalls[2].caller, kLMFileFormatCaller);
    EXPECT_EQ(gCalls[2].selector, kLMGoSelector);
    // The target is the handle returned by AddFileFormat, so the owner can tell its formats apart.
    EXPECT_EQ(gCalls[2].target, reinterpret_cast<uint64_t>(book));
    EXPECT_EQ(gCalls[2].filePath, "/x/y.vbk");
    EXPECT_EQ(gCalls[2].options, kLMFileFormatOpenAsLibrary);
}

}  // namespace
}  // namespace lumarch::test
