// Recording after menu commands and the replay of recorded steps, against an action
// manager kept here and a target that stands in for the Swatches panel.
#include "editor/SwatchActions.h"
#include "CommandFixture.h"
#include "editor/DocumentTarget.h"

#include <map>
#include <memory>

using namespace lumarch::testing;
using namespace swatches;

namespace {

// One stored parameter: a type tag, the value for booleans and enumerations, and the text for
// strings and enumeration names.
struct Param {
    int32_t type = 0;
    int32_t value = 0;
    std::string text;
};
using Block = std::map<uint32_t, Param>;

// All state lives in one static instance because the suite table holds plain function pointers
// with no object. Blocks are owned by blocks and disposeBlock frees nothing, so each handed-out
// reference stays valid until the fixture resets the instance.
struct FakeActions {
    static FakeActions& get()
    {
        static FakeActions a;
        return a;
    }
    bool recording = false;
    std::vector<std::unique_ptr<Block>> blocks;
    struct Recorded {
        std::string event;
        Block params;
        int32_t dialog;
    };
    std::vector<Recorded> recorded;

    // A parameter reference is the raw address of a Block owned by blocks.
    static Block* B(LMActionParamValueRef r) { return reinterpret_cast<Block*>(r); }
    // The comma expression writes the flag through on and then returns kLMNoErr.
    static LMErr inRecordMode(LMBool* on) { return *on = get().recording, kLMNoErr; }
    static LMErr newBlock(LMActionParamValueRef* r)
    {
        get().blocks.push_back(std::make_unique<Block>());
        *r = reinterpret_cast<LMActionParamValueRef>(get().blocks.back().get());
        return kLMNoErr;
    }
    static LMErr disposeBlock(LMActionParamValueRef) { return kLMNoErr; }
    static LMErr putBoolean(LMActionParamValueRef r, uint32_t k, LMBool v)
    {
        (*B(r))[k] = {kLMActionTypeBoolean, v, {}};
        return kLMNoErr;
    }
    static LMErr putEnumerated(LMActionParamValueRef r, uint32_t k, const char* name, int32_t v)
    {
        (*B(r))[k] = {kLMActionTypeEnumerated, v, name};
        return kLMNoErr;
    }
    static LMErr putString(LMActionParamValueRef r, uint32_t k, const char* v)
    {
        (*B(r))[k] = {kLMActionTypeString, 0, v};
        return kLMNoErr;
    }
    // A parameter is found only when its key is present and its type matches. Reading a string key
    // as a boolean therefore gets kLMNotFoundErr.
    static const Param* find(LMActionParamValueRef r, uint32_t k, int32_t type)
    {
        auto it = B(r)->find(k);
        return it != B(r)->end() && it->second.type == type ? &it->second : nullptr;
    }
    static LMErr getBoolean(LMActionParamValueRef r, uint32_t k, LMBool* v)
    {
        auto* p = find(r, k, kLMActionTypeBoolean);
        return p ? (*v = p->value, kLMNoErr) : kLMNotFoundErr;
    }
    static LMErr getEnumerated(LMActionParamValueRef r, uint32_t k, int32_t* v)
    {
        auto* p = find(r, k, kLMActionTypeEnumerated);
        return p ? (*v = p->value, kLMNoErr) : kLMNotFoundErr;
    }
    // Integer reads always answer not found, so any integer replay looks for counts as absent.
    static LMErr getInteger(LMActionParamValueRef, uint32_t, int32_t*) { return kLMNotFoundErr; }
    static LMErr getString(LMActionParamValueRef r, uint32_t k, const char** v)
    {
        auto* p = find(r, k, kLMActionTypeString);
        return p ? (*v = p->text.c_str(), kLMNoErr) : kLMNotFoundErr;
    }
    static LMErr record(const char* event, int32_t dialog, LMActionParamValueRef r)
    {
        // The block is copied at record time, so later writes to it do not change what was
        // recorded. With recording off, nothing is kept.
        if (get().recording) get().recorded.push_back({event, *B(r), dialog});
        return kLMNoErr;
    }
};

// The table is built once. Members not set here stay zero.
const LMActionManagerSuite kFakeActions = [] {
    LMActionManagerSuite s{};
    s.InRecordMode = FakeActions::inRecordMode;
    s.NewParameterBlock = FakeActions::newBlock;
    s.DisposeParameterBlock = FakeActions::disposeBlock;
    s.PutBoolean = FakeActions::putBoolean;
    s.PutEnumerated = FakeActions::putEnumerated;
    s.PutString = FakeActions::putString;
    s.GetBoolean = FakeActions::getBoolean;
    s.GetEnumerated = FakeActions::getEnumerated;
    s.GetInteger = FakeActions::getInteger;
    s.GetString = FakeActions::getString;
    s.RecordEventWithDialog = FakeActions::record;
    return s;
}();

// The Swatches panel as replay sees it: what it was asked to run, and the libraries it knows.
class FakeTarget : public ActionTarget {
public:
    // Each run's item and dialog flag are kept in order, along with the options of the last run.
    void RunMenuItem(int item, bool showDialog, const AddUsedOptions& addUsed) override
    {
        runs.push_back({item, showDialog});
        lastAddUsed = addUsed;
    }
    // Names are looked up in the front document through the host suite. A null handle sends replay
    // on to ApplyFromLibraries.
    LMSwatchHandle FindSwatch(const std::string& name) override
    {
        LMSwatchHandle w = nullptr;
        lm::sSwatchList->GetSwatchByName(nullptr, name.c_str(), &w);
        return w;
    }
    // Stroke is returned so the test can see the applied swatch land on the stroke rather than the
    // fill.
    std::optional<int32_t> ApplySide() override { return kLMStrokeSide; }
    bool ApplyFromLibraries(const std::string& name) override
    {
        asked.push_back(name);
        // Every name asked for is logged, but only "Library Red" counts as found in the libraries.
        return name == "Library Red";
    }
    std::vector<std::pair<int, bool>> runs;
    AddUsedOptions lastAddUsed;
    std::vector<std::string> asked;
};

class Actions : public CommandTest {
protected:
    Actions()
    {
        // Assigning a default instance drops the blocks and records of any earlier test. Recording
        // is then switched on, and the fake suite is installed for the code under test.
        FakeActions::get() = {};
        FakeActions::get().recording = true;
        lm::sActionManager = &kFakeActions;
    }
    ~Actions() override { lm::sActionManager = nullptr; }

    LMActionParamValueRef Params(std::initializer_list<std::pair<const char*, Param>> values)
    {
        LMActionParamValueRef r = nullptr;
        FakeActions::newBlock(&r);
        // The block comes from newBlock, so FakeActions owns it like one made by the code under
        // test.
        for (auto& [k, p] : values) (*FakeActions::B(r))[Code(k)] = p;
        return r;
    }
    static Param Menu(int code) { return {kLMActionTypeEnumerated, code, ""}; }
    static Param Bool(bool v) { return {kLMActionTypeBoolean, v, {}}; }
    static Param Text(const char* s) { return {kLMActionTypeString, 0, s}; }
    static uint32_t Key(const char (&k)[5]) { return uint32_t(lmFourCC(k)); }
    // The first four characters are packed with the first in the top byte, so "abcd" gives
    // 0x61626364.
    static uint32_t Code(const char* k)
    {
        return uint32_t(uint8_t(k[0])) << 24 | uint32_t(uint8_t(k[1])) << 16 | uint32_t(uint8_t(k[2])) << 8 |
               uint32_t(uint8_t(k[3]));
    }
};

TEST_F(Actions, MenuCommandsRecordTheirCodeTitleAndDialogState)
{
    struct Case {
        int item;
        RecordFacts facts;
        const char* title;
        int32_t dialog;
    } cases[] = {
        {kNewSwatchItem, {}, "New Swatch", 3},
        {kDeleteItem, {1, false, false, false}, "Delete Swatch", 1},
        {kDeleteItem, {2, false, false, false}, "Delete Swatches", 1},
        {kDeleteItem, {1, true, false, false}, "Delete Color Group", 1},
        {kDuplicateItem, {3, false, false, false}, "Duplicate Swatches", 0},
        {kAddUsedColorsItem, {0, false, true, false}, "Add Selected Colors", 0},
        {kSortByKindItem, {}, "Sort By Kind", 0},
        {kSpotColorsItem, {0, false, false, true}, "Spot Color Options", 0},
    };
    // The cases are recorded in order, so rec[i] belongs to cases[i].
    for (auto& c : cases) RecordMenuCommand(c.item, c.facts);
    // Item 13 records nothing, so the record count equals the case count.
    RecordMenuCommand(13, {});  // Show Find Field records nothing
    auto& rec = FakeActions::get().recorded;
    ASSERT_EQ(rec.size(), std::size(cases));
    for (size_t i = 0; i < rec.size(); ++i) {
        SCOPED_TRACE(cases[i].title);
        EXPECT_EQ(rec[i].event, "lm_plugin_swatches");
        EXPECT_EQ(rec[i].params[Key("menu")].text, cases[i].title);
        EXPECT_EQ(rec[i].params[Key("menu")].value, ActionCodeOf(cases[i].item));
        EXPECT_EQ(rec[i].dialog, cases[i].dialog);
    }
    // rec[5] is the Add Selected Colors case.
    EXPECT_EQ(rec[5].params[Key("allu")].value, 0) << "art was selected";
    // rec[7] is the Spot Color Options case.
    EXPECT_EQ(rec[7].params[Key("labs")].value, 1);

    FakeActions::get().recording = false;
    // With recording off, the command adds nothing to the records.
    RecordMenuCommand(kNewSwatchItem, {});
    EXPECT_EQ(rec.size(), std::size(cases));
}

TEST_F(Actions, ReplayMapsCodesBackAndRecordsAgain)
{
    FakeTarget target;
    // Menu code 3 runs item 5 and code 9 runs item 9, and the dialog flag passes through. Each
    // replay records again: 3 without the dialog flag and 1 with it for Delete, and 0 for Add Used
    // Colors.
    EXPECT_EQ(ReplayAction(Params({{"menu", Menu(3)}}), false, target), 0);
    EXPECT_EQ(ReplayAction(Params({{"menu", Menu(3)}}), true, target), 0);
    EXPECT_EQ(ReplayAction(Params({{"menu", Menu(9)}, {"allu", Bool(true)}}), false, target), 0);
    EXPECT_EQ(target.runs, (std::vector<std::pair<int, bool>>{{5, false}, {5, true}, {9, false}}));
    // The block sets allu to true and has no glob key. The options come out global and not limited
    // to the selection.
    EXPECT_TRUE(target.lastAddUsed.global) << "'glob' is true when absent";
    EXPECT_FALSE(target.lastAddUsed.selectedOnly);
    auto& rec = FakeActions::get().recorded;
    ASSERT_EQ(rec.size(), 3u);
    EXPECT_EQ(rec[0].dialog, 3) << "Delete without its dialog flag";
    EXPECT_EQ(rec[1].dialog, 1);
    EXPECT_EQ(rec[2].dialog, 0);
}

TEST_F(Actions, ReplayedDeleteWithoutItsDialogFlagDoesNotAsk)
{
    AddSwatch("Teal", Rgb(0, 0.5, 0.5));
    AddArt(Rgb(1, 0, 0), None());
    DocumentTarget target;
    // Teal is not used by the art, so Select All Unused selects it. The Delete that follows runs
    // without its dialog flag and removes it without an alert.
    ReplayAction(Params({{"menu", Menu(11)}}), false, target);  // Select All Unused
    ReplayAction(Params({{"menu", Menu(3)}}), false, target);
    EXPECT_EQ(Names(), (std::vector<std::string>{"[None]", "[Registration]"}));
    EXPECT_TRUE(m.alerts.log().empty());
}

TEST_F(Actions, ReplayAppliesANamedSwatchOrFallsThroughToTheLibraries)
{
    AddSwatch("Teal", Rgb(0, 0.5, 0.5));
    lumarch::doc::Id art = AddArt(Rgb(1, 0, 0), None(), true);
    FakeTarget target;
    // Teal exists in the document, so it is applied and the libraries are never asked. The second
    // stroke component, 0.5, is Teal's green.
    ReplayAction(Params({{"swch", Text("Teal")}}), false, target);
    auto& style = S().find<lumarch::doc::Art>(art)->style;
    EXPECT_TRUE(style.strokePaint && style.stroke.v[1] == 0.5) << "the panel's side";
    EXPECT_EQ(UndoText(), "Undo Apply Swatch");

    ReplayAction(Params({{"swch", Text("Library Red")}}), false, target);
    EXPECT_TRUE(m.alerts.log().empty());
    // "Library Red" is found by the target, so no alert is shown. "Nobody's" is found nowhere and
    // gives the single warning.
    ReplayAction(Params({{"swch", Text("Nobody's")}}), false, target);
    EXPECT_EQ(target.asked, (std::vector<std::string>{"Library Red", "Nobody's"}));
    EXPECT_EQ(AlertKinds(), (std::vector<std::string>{"warning: Cannot find the swatch."}));
}

}  // namespace
