/*
 * Tests for the document model as plug-ins reach it through the host's suites. The DocumentModel
 * fixture builds a host, registers the document services and acquires the suite tables into `s`.
 * `m` reaches the workspace's model directly, so a test can open documents, bracket calls in
 * transactions and undo or redo without a plug-in. The tests cover: error codes when no document
 * is open, naming rules, gradient stop ordering, undo transactions and their history limit,
 * injected faults, alerts, colour conversion, and reading and writing `.lm` files. The
 * DocumentFile fixture adds a scratch directory for each test.
 */
#include "DocFixture.h"

#include "doc/LmFile.h"
#include "doc/Workspace.h"
#include "lmsdk/LMErrors.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>

using namespace lumarch;
using namespace lumarch::testing;

namespace {

// Each test gets a fresh host; the model itself lives in the workspace rather than in the fixture.
class DocumentModel : public ::testing::Test {
protected:
    // Declared before `s` because members are built in declaration order, and `s` needs a host
    // whose document services are already registered.
    host::Host host;
    // The comma operator runs registerDocumentServices first and then hands `host` to Suites, so
    // the suite tables are acquired only after the services exist.
    Suites s{(host::registerDocumentServices(host), host)};
    // A reference into the workspace, not owned by the fixture; tests change documents through it
    // and through the suites alike.
    doc::Model& m = doc::workspace().model;
    // Dereferences without a check, so call it only after a document has been created or opened.
    doc::Document& front() { return *m.front(); }
};

// With no document open, every suite call shown answers kLMNoDocumentErr rather than a generic
// error.
TEST_F(DocumentModel, NoDocumentAnswersDocCode)
{
    LMDocumentHandle d = nullptr;
    int32_t count = -1, model = 0;
    // d and count keep their starting values unless the call writes them; only the returned code
    // is checked.
    EXPECT_EQ(s.doc->GetDocument(&d), kLMNoDocumentErr);
    EXPECT_EQ(s.doc->GetDocumentColorModel(&model), kLMNoDocumentErr);
    EXPECT_EQ(s.list->CountSwatches(nullptr, &count), kLMNoDocumentErr);
    LMPatternHandle p = nullptr;
    EXPECT_EQ(s.pattern->NewPattern(&p), kLMNoDocumentErr);
}

TEST_F(DocumentModel, NewDocumentStartsWithNoneAndRegistration)
{
    // The second argument picks the colour model; the later test shows 1 gives RGB and 2 gives
    // CMYK.
    m.newDocument("One", 1);
    int32_t count = 0;
    ASSERT_EQ(s.list->CountSwatches(nullptr, &count), 0);
    // A new document holds exactly two swatches: None at index 0 and the registration colour at
    // index 1.
    ASSERT_EQ(count, 2);
    LMSwatchHandle none = nullptr, reg = nullptr;
    s.list->GetNthSwatch(nullptr, 0, &none);
    s.list->GetNthSwatch(nullptr, 1, &reg);
    LMColor c{};
    s.list->GetSwatchColor(none, &c);
    EXPECT_EQ(c.kind, kLMNoneColor);
    s.list->GetSwatchColor(reg, &c);
    ASSERT_EQ(c.kind, kLMCustomColor);
    LMCustomColorDefinition def{};
    // c.c.c.color is the custom colour handle held inside a custom-kind colour.
    ASSERT_EQ(s.custom->GetCustomColor(c.c.c.color, &def), 0);
    EXPECT_TRUE(def.flags & kLMCustomRegistrationColor);
}

TEST_F(DocumentModel, SeveralDocumentsTheLastOpenedInFront)
{
    m.newDocument("A", 1);
    m.newDocument("B", 2);
    int32_t model = 0;
    // B was created last, so it is in front and reports CMYK.
    s.doc->GetDocumentColorModel(&model);
    EXPECT_EQ(model, kLMDocumentCMYKModel);
    // docs() keeps creation order, so its first entry is A; bringing A forward flips the reported
    // model to RGB.
    m.bringToFront(m.docs().front().get());
    s.doc->GetDocumentColorModel(&model);
    EXPECT_EQ(model, kLMDocumentRGBModel);
    // A handle keeps naming its own document when another comes to the front.
    LMDocumentHandle back = nullptr;
    // GetNthDocument counts from the front, so after A moves forward, index 1 is B.
    ASSERT_EQ(s.doc->GetNthDocument(1, &back), 0);
    char name[16];
    ASSERT_EQ(s.doc->GetDocumentName(back, name, sizeof name), 0);
    EXPECT_STREQ(name, "B");
    // A one-byte buffer cannot hold "B" and its terminator, so the call is refused rather than
    // truncated.
    EXPECT_EQ(s.doc->GetDocumentName(back, name, 1), kLMBadParameterErr);
}

TEST_F(DocumentModel, NamesAreUniqueWithinTheirKindOnly)
{
    m.newDocument("D", 1);
    // A four-colour spot definition; the values are only needed to make a valid colour.
    LMCustomColorDefinition def{kLMCustomFourColor, kLMCustomSpotColor, {0, 1, 0, 0}};
    LMCustomColorHandle a = nullptr, again = nullptr;
    ASSERT_EQ(s.custom->NewCustomColor("Mint", &def, &a), 0);
    // A second colour with the same name fails, but still returns the existing handle through the
    // out parameter.
    EXPECT_EQ(s.custom->NewCustomColor("Mint", &def, &again), kLMNameInUseErr);
    EXPECT_EQ(again, a);  // the existing colour is given back
    LMPatternHandle p = nullptr;
    LMGradientHandle g = nullptr;
    ASSERT_EQ(s.pattern->NewPattern(&p), 0);
    ASSERT_EQ(s.gradient->NewGradient(&g), 0);
    // A pattern and a gradient may reuse "Mint", because names only clash within the same kind.
    EXPECT_EQ(s.pattern->SetName(p, "Mint"), 0);
    EXPECT_EQ(s.gradient->SetGradientName(g, "Mint"), 0);
    LMPatternHandle p2 = nullptr;
    ASSERT_EQ(s.pattern->NewPattern(&p2), 0);
    // A second pattern with the same name is refused.
    EXPECT_EQ(s.pattern->SetName(p2, "Mint"), kLMNameInUseErr);
    LMSwatchGroupHandle g1 = nullptr, g2 = nullptr;
    s.group->NewGroup(nullptr, &g1);
    s.group->NewGroup(nullptr, &g2);
    EXPECT_EQ(s.group->SetGroupName(g1, "Warm"), 0);
    // Groups follow the same rule among themselves.
    EXPECT_EQ(s.group->SetGroupName(g2, "Warm"), kLMNameInUseErr);
}

TEST_F(DocumentModel, HostFormsUnnamedDefinitionNames)
{
    m.newDocument("D", 1);
    char name[64];
    LMPatternHandle p1 = nullptr, p2 = nullptr;
    s.pattern->NewPattern(&p1);
    s.pattern->NewPattern(&p2);
    s.pattern->GetName(p2, name, sizeof name);
    // Default names are numbered per kind: the second pattern gets 2, while the first gradient
    // still gets 1. The two kinds also differ in capitalisation.
    EXPECT_STREQ(name, "Unnamed Pattern 2");
    LMGradientHandle g = nullptr;
    s.gradient->NewGradient(&g);
    s.gradient->GetGradientName(g, name, sizeof name);
    EXPECT_STREQ(name, "Unnamed gradient 1");
}

TEST_F(DocumentModel, UniqueNameTakesTheFirstFreeNumberAndFitsTheLimit)
{
    // One MakeUniqueName call: the base name, the limit in UTF-16 units, whether the base ends in
    // a generated number, the starting number and the expected result.
    struct Case {
        const char* base;
        int32_t max;
        LMBool generated;
        int32_t number;
        const char* expected;
    } cases[] = {
        {"Color Group", 31, false, 1, "Color Group 2"},  // "Color Group 1" is taken
        {"New Color Swatch 4", 31, true, 5, "New Color Swatch 5"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef", 31, false, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZabc 1"},
        // The limit counts UTF-16 units: a character outside the basic plane takes two,
        // and a shortened base never ends inside a character.
        {"\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac", 11, false, 1,
         "\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac 1"},
        {"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", 11, false, 1,
         "\U0001F600\U0001F600\U0001F600\U0001F600 1"},
        {"a\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", 11, false, 1,
         "a\U0001F600\U0001F600\U0001F600\U0001F600 1"},
        {"ab\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", 11, false, 1, "ab\U0001F600\U0001F600\U0001F600 1"},
    };
    // The callback gets each candidate name and the user pointer (nullptr here); only "Color Group
    // 1" counts as taken.
    auto exists = [](const char* n, void*) -> LMBool { return std::string(n) == "Color Group 1"; };
    for (auto& c : cases) {
        char out[64];
        // The number is passed by pointer, so each case works on its own copy of the starting
        // value.
        int32_t number = c.number;
        ASSERT_EQ(s.unique->MakeUniqueName(c.base, c.max, c.generated, &number, exists, nullptr, out, sizeof out), 0);
        EXPECT_STREQ(out, c.expected);
    }
    // A test that never says "free" ends with a code, not a hang.
    char out[64];
    int32_t number = 1;
    auto always = [](const char*, void*) -> LMBool { return true; };
    // A callback that calls every name taken makes MakeUniqueName give up with kLMNameTakenErr
    // instead of looping.
    EXPECT_EQ(s.unique->MakeUniqueName("X", 31, false, &number, always, nullptr, out, sizeof out), kLMNameTakenErr);
}

TEST_F(DocumentModel, ApplyColorPaintsTheSelectionOnOneSide)
{
    m.newDocument("D", 1);
    LMArtHandle a = nullptr, b = nullptr;
    s.art->NewArt(kLMArtPathType, nullptr, &a);
    s.art->NewArt(kLMArtPathType, nullptr, &b);
    // Only `a` is selected; `b` is there to show that unselected art is left alone.
    s.art->SetArtUserAttr(a, kLMArtIsSelected, kLMArtIsSelected);
    LMColor red = rgb(1, 0, 0);
    ASSERT_EQ(s.paint->ApplyColorToSelection(kLMStrokeSide, &red), 0);
    LMPathStyle sa{}, sb{};
    s.path->GetPathStyle(a, &sa);
    s.path->GetPathStyle(b, &sb);
    // The selected path's stroke becomes the RGB red, while `b` keeps its gray stroke and neither
    // fill changes.
    EXPECT_EQ(sa.stroke.kind, kLMThreeColor);
    EXPECT_EQ(sa.stroke.c.rgb.red, 1);
    EXPECT_EQ(sb.stroke.kind, kLMGrayColor);
    EXPECT_EQ(sa.fill.kind, sb.fill.kind);
    LMColor current{};
    LMBool mixed = true;
    // Current paint reads the selection's stroke; with a single selected object it is not mixed.
    ASSERT_EQ(s.paint->GetCurrentPaint(kLMStrokeSide, &current, &mixed), 0);
    EXPECT_EQ(current.kind, kLMThreeColor);
    EXPECT_FALSE(mixed);
}

TEST_F(DocumentModel, BadHandlesAreRefused)
{
    m.newDocument("D", 1);
    // A made-up handle value the host never issued; the test expects it to be refused with
    // kLMBadParameterErr.
    auto bogus = reinterpret_cast<LMSwatchHandle>(uintptr_t(0xdead00000001));
    char name[8];
    EXPECT_EQ(s.list->GetSwatchName(bogus, name, sizeof name), kLMBadParameterErr);
    LMColor c{};
    c.kind = kLMCustomColor;
    // A custom-colour paint that points at an unknown custom colour handle.
    c.c.c.color = reinterpret_cast<LMCustomColorHandle>(uintptr_t(0x100000099));
    LMSwatchHandle w = nullptr;
    s.list->InsertNthSwatch(nullptr, -1, &w);
    EXPECT_EQ(s.list->SetSwatchColor(w, &c), kLMBadParameterErr);
    // 42 is not a colour kind the suite accepts.
    c.kind = 42;
    EXPECT_EQ(s.list->SetSwatchColor(w, &c), kLMBadParameterErr);
    LMSwatchGroupHandle main = nullptr;
    s.group->GetNthGroup(nullptr, 0, &main);
    // Index 0 is the main group, and removing it is refused.
    EXPECT_EQ(s.group->RemoveGroup(nullptr, main, false), kLMBadParameterErr);
}

// ---- gradients ----

std::vector<double> ramps(const Suites& s, LMGradientHandle g)
{
    // Collects the ramp point of every stop in index order. EXPECT rather than ASSERT keeps the
    // helper usable inside expressions.
    int32_t count = 0;
    EXPECT_EQ(s.gradient->CountGradientStops(g, &count), 0);
    std::vector<double> out;
    for (int32_t i = 0; i < count; ++i) {
        LMGradientStop stop{};
        EXPECT_EQ(s.gradient->GetNthGradientStop(g, i, &stop), 0);
        out.push_back(stop.rampPoint);
    }
    return out;
}

TEST_F(DocumentModel, GradientStopsStayInRampOrder)
{
    m.newDocument("D", 1);
    LMGradientHandle g = nullptr;
    ASSERT_EQ(s.gradient->NewGradient(&g), 0);
    // A new gradient has two stops, at 0 and 100.
    EXPECT_EQ(ramps(s, g), (std::vector<double>{0, 100})) << "a new gradient";
    LMGradientStop stop{};
    ASSERT_EQ(s.gradient->GetNthGradientStop(g, 0, &stop), 0);
    // A gray of 1 is black, so the first stop is black.
    EXPECT_EQ(stop.color.c.g.gray, 1) << "black at the start, white at the end";

    int32_t at = -1;
    LMGradientStop mid{40, 50, 1, rgb(1, 0, 0)};
    // The insert reports where the stop landed: a ramp point of 40 sits between 0 and 100, so at
    // index 1.
    ASSERT_EQ(s.gradient->InsertGradientStop(g, &mid, &at), 0);
    EXPECT_EQ(at, 1);
    mid.rampPoint = 70;
    ASSERT_EQ(s.gradient->InsertGradientStop(g, &mid, &at), 0);
    EXPECT_EQ(ramps(s, g), (std::vector<double>{0, 40, 70, 100})) << "inserted";

    // Each move changes one stop's ramp point and expects the stops to be re-sorted. The cases run
    // in order, each starting from the previous result.
    struct Case {
        int32_t n;
        double ramp;
        std::vector<double> expected;
    } moves[] = {
        {0, 90, {40, 70, 90, 100}},  // the first stop moves past two others
        {3, 10, {10, 40, 70, 90}},  // the last moves to the front
        {1, 55, {10, 55, 70, 90}},  // a stop that keeps its place
        {2, 55, {10, 55, 55, 90}},  // equal ramp points keep their order
    };
    // Each case changes only the ramp point; the stop's other fields are written back as read.
    for (auto& c : moves) {
        LMGradientStop moved{};
        ASSERT_EQ(s.gradient->GetNthGradientStop(g, c.n, &moved), 0);
        moved.rampPoint = c.ramp;
        ASSERT_EQ(s.gradient->SetNthGradientStop(g, c.n, &moved), 0);
        EXPECT_EQ(ramps(s, g), c.expected) << "stop " << c.n << " set to " << c.ramp;
    }
    // Deleting index 1 of {10, 55, 55, 90} removes the first 55.
    ASSERT_EQ(s.gradient->DeleteGradientStop(g, 1), 0);
    EXPECT_EQ(ramps(s, g), (std::vector<double>{10, 55, 90})) << "deleted";
    // Ramp points must lie in 0..100, so 101 is refused.
    LMGradientStop outside{101, 50, 1, rgb(0, 0, 0)};
    EXPECT_EQ(s.gradient->InsertGradientStop(g, &outside, &at), kLMBadParameterErr);
}

// ---- undo ----

TEST_F(DocumentModel, UndoChangesRestoresEveryKindOfObject)
{
    // buildRichDocument comes from the fixture header and fills the document with the named
    // colours, gradient, pattern and groups used below.
    buildRichDocument(s);
    // A full copy of the state, compared with == after the rollback.
    doc::DocState atStart = front().s;
    m.beginTransaction();

    // Swatches and groups.
    LMSwatchHandle first = nullptr;
    // Index 2 is the first swatch after None and the registration colour.
    s.list->GetNthSwatch(nullptr, 2, &first);
    s.list->SetSwatchName(first, "Renamed");
    LMColor blue = rgb(0, 0, 1);
    s.list->SetSwatchColor(first, &blue);
    addSwatch(s, "Extra", blue);
    LMSwatchHandle last = nullptr;
    int32_t count = 0;
    s.list->CountSwatches(nullptr, &count);
    // The second-to-last swatch, not the just-added "Extra".
    s.list->GetNthSwatch(nullptr, count - 2, &last);
    s.list->RemoveSwatch(nullptr, last);
    LMSwatchGroupHandle warm = nullptr, fresh = nullptr;
    s.group->GetNthGroup(nullptr, 1, &warm);
    s.group->SetGroupName(warm, "Cold");
    s.group->MoveSwatch(first, warm, 0);
    s.group->NewGroup(nullptr, &fresh);
    s.group->RemoveGroup(nullptr, warm, true);
    // Custom colours.
    LMCustomColorHandle ink = nullptr, sea = nullptr, made = nullptr;
    s.custom->GetCustomColorByName("Ink", &ink);
    s.custom->GetCustomColorByName("Sea", &sea);
    LMCustomColorDefinition def{kLMCustomFourColor, 0, {1, 1, 0, 0}};
    s.custom->SetCustomColor(ink, &def);
    s.custom->SetCustomColorName(ink, "Ink 2");
    s.custom->NewCustomColor("Added", &def, &made);
    s.custom->DeleteCustomColor(sea);
    // Gradients and patterns.
    LMGradientHandle dusk = nullptr, g2 = nullptr;
    s.gradient->GetGradientByName("Dusk", &dusk);
    s.gradient->DeleteGradientStop(dusk, 1);
    s.gradient->SetGradientType(dusk, kLMRadialGradient);
    s.gradient->NewGradient(&g2);
    LMPatternHandle dots = nullptr, p2 = nullptr;
    s.pattern->GetPatternByName("Dots", &dots);
    s.pattern->SetName(dots, "Stripes");
    LMArtHandle tile = nullptr, extraArt = nullptr;
    s.art->NewArt(kLMArtPathType, nullptr, &extraArt);
    s.pattern->SetArt(dots, extraArt);
    s.pattern->GetArt(dots, &tile);
    s.pattern->NewPattern(&p2);
    // Art, styles, selection, dictionaries, document settings.
    s.art->SelectAllArt(true);
    LMColor green = rgb(0, 1, 0);
    s.paint->ApplyColorToSelection(kLMFillSide, &green);
    s.paint->SetActiveSide(kLMStrokeSide);
    LMArtHandle layerGroup = nullptr, child = nullptr;
    LMLayerHandle layer = nullptr;
    s.art->GetNthLayer(0, &layer);
    s.art->GetFirstArtOfLayer(layer, &layerGroup);
    s.art->GetArtFirstChild(layerGroup, &child);
    LMRect r{1, 2, 3, 4};
    s.art->SetPathShape(extraArt, kLMRectangleShape, &r);
    s.art->DisposeArt(child);
    LMDocumentHandle h = nullptr;
    LMDictionaryRef d = nullptr;
    s.doc->GetDocument(&h);
    s.doc->GetDictionary(h, &d);
    s.dict->DeleteEntry(d, "scale");
    s.dict->SetIntegerEntry(d, "count", 3);
    s.doc->SetSpotColorMode(kLMSpotColorLabValues);

    // Confirms the edits really changed the state, so the equality after UndoChanges proves a
    // restore.
    ASSERT_FALSE(front().s == atStart);
    // UndoChanges rolls back everything done since beginTransaction.
    ASSERT_EQ(s.undo->UndoChanges(), 0);
    EXPECT_TRUE(front().s == atStart);
    m.endTransaction();
    // Closing a transaction that ends where it began records no undo step.
    EXPECT_TRUE(front().s.journal().past().empty());  // nothing changed, so no step
}

TEST_F(DocumentModel, EachTransactionIsOneStepTheHostCanUndoAndRedo)
{
    m.newDocument("D", 1);
    doc::DocState empty = front().s;
    m.beginTransaction();
    addSwatch(s, "A", rgb(1, 0, 0));
    // Sets the texts attached to the step this transaction will become.
    s.undo->SetUndoRedoText("$$$/Palettor/Str/16833=Undo New Swatch", "$$$/Palettor/Str/16834=Redo New Swatch");
    m.beginTransaction();  // a nested message joins the outer transaction
    addSwatch(s, "B", rgb(0, 1, 0));
    m.endTransaction();
    m.endTransaction();
    doc::DocState two = front().s;
    // Both swatches, including the one added in the nested bracket, form a single step.
    ASSERT_EQ(front().s.journal().past().size(), 1u);
    // localize returns the text after the key, which is what the history reports.
    EXPECT_EQ(doc::localize(front().s.journal().past().back().undoText), "Undo New Swatch");
    ASSERT_TRUE(m.undo(front()));
    EXPECT_TRUE(front().s == empty);
    ASSERT_TRUE(m.redo(front()));
    EXPECT_TRUE(front().s == two);
    // With nothing left to redo, redo returns false.
    EXPECT_FALSE(m.redo(front()));
}

TEST_F(DocumentModel, TheHistoryKeepsOnlyItsNewestSteps)
{
    m.newDocument("D", 1);
    const size_t extra = 5;
    // Five more transactions than the history holds, each adding one swatch.
    for (size_t i = 0; i < doc::kUndoStepLimit + extra; ++i) {
        m.beginTransaction();
        addSwatch(s, ("S" + std::to_string(i)).c_str(), rgb(0, 0, double(i % 2)));
        m.endTransaction();
    }
    const auto& journal = front().s.journal();
    // Sums the size of every step still held, for checking the journal's running total.
    auto heldBytes = [&] {
        size_t total = 0;
        for (auto* steps : {&journal.past(), &journal.future()})
            for (auto& step : *steps) total += step.bytes();
        return total;
    };
    ASSERT_EQ(journal.past().size(), doc::kUndoStepLimit);
    // The running total must match the held steps after pruning, undo and redo.
    EXPECT_EQ(journal.historyBytes(), heldBytes());
    for (size_t i = 0; i < doc::kUndoStepLimit; ++i) ASSERT_TRUE(m.undo(front()));
    EXPECT_FALSE(m.undo(front())) << "the oldest steps were dropped";
    EXPECT_EQ(journal.historyBytes(), heldBytes());
    // Undoing every kept step removes those swatches only; the five from the dropped steps stay,
    // along with the two default swatches.
    EXPECT_EQ(front().s.mainGroup().swatches.size(), 2 + extra) << "what they made stays";
    ASSERT_TRUE(m.redo(front()));
    EXPECT_EQ(journal.historyBytes(), heldBytes());
}

TEST_F(DocumentModel, ANestedMessageRollsBackOnlyItsOwnChanges)
{
    m.newDocument("D", 1);
    m.beginTransaction();
    addSwatch(s, "Outer", rgb(1, 0, 0));
    doc::DocState outer = front().s;
    m.beginTransaction();
    addSwatch(s, "Inner", rgb(0, 1, 0));
    // UndoChanges inside the inner transaction rolls back only "Inner", leaving the outer
    // transaction's change in place.
    ASSERT_EQ(s.undo->UndoChanges(), 0);
    m.endTransaction();
    EXPECT_TRUE(front().s == outer);
    m.endTransaction();
    ASSERT_EQ(front().s.journal().past().size(), 1u);
    // Both brackets are closed, so no transaction level is left open.
    EXPECT_EQ(front().s.journal().levels(), 0u);
    ASSERT_TRUE(m.undo(front()));
    ASSERT_TRUE(m.redo(front()));
    // Redo brings back only what the outer transaction kept.
    EXPECT_TRUE(front().s == outer);
}

// ---- faults and alerts ----

// A plug-in command that changes much of the document, then meets a failing
// host call and asks the host to roll back, as a failed command does.
const Suites* gSuites = nullptr;

// The command callback gets no suite pointer, so it reads the tables through gSuites, which the
// test sets before sending.
LMErr failingCommand(const char*, const char*, LMMessage*)
{
    const Suites& s = *gSuites;
    LMSwatchHandle w = nullptr;
    s.list->GetNthSwatch(nullptr, 2, &w);
    s.list->SetSwatchName(w, "Changed");
    LMCustomColorHandle ink = nullptr;
    s.custom->GetCustomColorByName("Ink", &ink);
    // Deleting a colour in use touches art, gradient stops and swatches, widening what the
    // rollback must restore.
    s.custom->DeleteCustomColor(ink);  // repaints art and stops, drops swatches
    LMGradientHandle dusk = nullptr;
    s.gradient->GetGradientByName("Dusk", &dusk);
    LMGradientStop stop{10, 50, 1, rgb(0, 1, 0)};
    s.gradient->InsertGradientStop(dusk, &stop, nullptr);
    s.art->SelectAllArt(false);
    LMPatternHandle dots = nullptr;
    s.pattern->GetPatternByName("Dots", &dots);
    s.pattern->DeletePattern(dots);
    LMSwatchHandle added = nullptr;
    // The armed fault makes this insert fail; the command then rolls back its own changes and
    // returns the failure code.
    if (LMErr e = s.list->InsertNthSwatch(nullptr, -1, &added)) {
        s.undo->UndoChanges();
        return e;
    }
    return 0;
}

TEST_F(DocumentModel, AFailureInTheMiddleOfAMessageRollsEverythingBack)
{
    buildRichDocument(s);
    host::PluginProperties p;
    p.name = "Failing";
    p.entryPoint = "main";
    // The plug-in runs in-process and calls failingCommand when a message is sent to it.
    auto& plugin = host.addPlugin(host::PluginModule::inProcess(p, failingCommand));
    gSuites = &s;
    // One step already in the history, to show that it survives.
    m.beginTransaction();
    addSwatch(s, "Kept", rgb(0, 0, 1));
    m.endTransaction();
    doc::DocState before = front().s;

    // Arms a fault so the first InsertNthSwatch call returns kLMOutOfMemoryErr.
    lumarch::host::Host::instance().faults().add("SwatchList.InsertNthSwatch", 1, kLMOutOfMemoryErr);
    // send returns the code the command returned.
    EXPECT_EQ(host.send(plugin, "Test Caller", "Go"), kLMOutOfMemoryErr);
    EXPECT_TRUE(front().s == before);
    EXPECT_EQ(front().s.journal().past().size(), 1u) << "a rolled-back message leaves no step";
    // No transaction is left open after the failed message.
    EXPECT_TRUE(front().s.journal().open().empty());

    ASSERT_TRUE(m.undo(front()));
    LMSwatchHandle kept = nullptr;
    s.list->GetSwatchByName(nullptr, "Kept", &kept);
    // After undo, "Kept" is gone, showing the earlier step was not merged with or damaged by the
    // rolled-back one.
    EXPECT_EQ(kept, nullptr) << "the earlier step still undoes exactly its own change";
    ASSERT_TRUE(m.redo(front()));
    EXPECT_TRUE(front().s == before);
}

TEST_F(DocumentModel, TheNthCallOfAnOperationFailsOnce)
{
    m.newDocument("D", 1);
    // nth 2 makes only the second call fail.
    lumarch::host::Host::instance().faults().add("SwatchList.InsertNthSwatch", 2, kLMOutOfMemoryErr);
    LMSwatchHandle w = nullptr;
    EXPECT_EQ(s.list->InsertNthSwatch(nullptr, -1, &w), 0);
    EXPECT_EQ(s.list->InsertNthSwatch(nullptr, -1, &w), kLMOutOfMemoryErr);
    EXPECT_EQ(s.list->InsertNthSwatch(nullptr, -1, &w), 0);
    int32_t count = 0;
    s.list->CountSwatches(nullptr, &count);
    // Two default swatches plus the two inserts that succeeded give 4.
    EXPECT_EQ(count, 4);
}

TEST_F(DocumentModel, AlertsTakeQueuedAnswersElseTheDefaultAndAreLogged)
{
    // Answers are used in order by the alerts that are actually shown.
    m.alerts.queueAnswers({1, 100});
    LMBool ok = true;
    // The first queued answer, 1, leaves ok false.
    ASSERT_EQ(s.user->OKCancelAlert("$$$/A/B=Delete it?", true, &ok), 0);
    EXPECT_FALSE(ok);
    // This warning is shown and takes the second answer, 100.
    ASSERT_EQ(s.user->WarningAlertWithDontShow("$$$/A/C=Careful", "Swatches/careful"), 0);
    // Suppressed now: not shown, not logged.
    ASSERT_EQ(s.user->WarningAlertWithDontShow("$$$/A/C=Careful", "Swatches/careful"), 0);
    const char* buttons[] = {"Yes", "No", "Maybe"};
    int32_t chosen = -1;
    // The queue is now empty, so the question takes its default index, 2.
    ASSERT_EQ(s.user->QuestionAlert("Which?", 3, buttons, 2, &chosen), 0);
    EXPECT_EQ(chosen, 2);
    // The okcancel, the first warning and the question are logged; the suppressed warning is not.
    ASSERT_EQ(m.alerts.log().size(), 3u);
    // The log holds the text after the key, not the key itself.
    EXPECT_EQ(m.alerts.log()[0].text, "Delete it?");
    EXPECT_EQ(m.alerts.log()[0].answer, 1);
    EXPECT_EQ(m.alerts.log()[1].kind, "warning");
    // A default index of 3 is out of range for three buttons.
    EXPECT_EQ(s.user->QuestionAlert("Which?", 3, buttons, 3, &chosen), kLMBadParameterErr);
}

// ---- colour conversion ----

TEST_F(DocumentModel, ConversionKeepsNeutralsNeutralAndRoundTrips)
{
    // Lab with L 50 and zero a and b is a neutral gray.
    double lab[3] = {50, 0, 0}, out[4] = {};
    ASSERT_EQ(s.convert->Convert(kLMSpaceLab, lab, kLMSpaceRGB, out), 0);
    EXPECT_NEAR(out[0], out[1], 1e-3);
    EXPECT_NEAR(out[1], out[2], 1e-3);
    // The test expects L 50 to map to an RGB level of about 0.466.
    EXPECT_NEAR(out[0], 0.466, 0.01);
    double red[3] = {1, 0, 0}, cmyk[4] = {}, back[3] = {};
    ASSERT_EQ(s.convert->Convert(kLMSpaceRGB, red, kLMSpaceCMYK, cmyk), 0);
    // Pure red gives full magenta and no black, and it converts back to red.
    EXPECT_DOUBLE_EQ(cmyk[1], 1);
    EXPECT_DOUBLE_EQ(cmyk[3], 0);
    ASSERT_EQ(s.convert->Convert(kLMSpaceCMYK, cmyk, kLMSpaceRGB, back), 0);
    EXPECT_NEAR(back[0], 1, 1e-9);
    double black[1] = {1}, rgbOut[3] = {};
    ASSERT_EQ(s.convert->Convert(kLMSpaceGray, black, kLMSpaceRGB, rgbOut), 0);
    // A gray of 1 is black, so RGB 0.
    EXPECT_EQ(rgbOut[0], 0);
    double nan[3] = {NAN, 0, 0};
    // A NaN input is refused rather than converted.
    EXPECT_EQ(s.convert->Convert(kLMSpaceRGB, nan, kLMSpaceLab, out), kLMBadParameterErr);
    // 9 is not a known colour space.
    EXPECT_EQ(s.convert->Convert(9, red, kLMSpaceLab, out), kLMBadParameterErr);
}

// ---- .lm files ----

class DocumentFile : public DocumentModel {
protected:
    // The process id and test name make the directory unique, so parallel test runs do not share
    // files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lumarch-doc-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Binary mode writes the text byte for byte, with no newline translation.
    void write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    std::string read(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(DocumentFile, SaveThenOpenGivesTheSameDocument)
{
    buildRichDocument(s);
    auto path = dir / "rich.lm";
    // An empty string means the save succeeded.
    ASSERT_EQ(doc::saveDocument(front(), path), "");
    // The save writes through a temporary file named after the process; it must be gone
    // afterwards.
    EXPECT_FALSE(std::filesystem::exists(dir / ("rich.lm.tmp" + std::to_string(::getpid()))));
    std::string error;
    auto opened = doc::readDocument(path, error);
    ASSERT_TRUE(opened) << error;
    EXPECT_TRUE(front().s.checkInvariants());
    // The whole state, not just the name, must survive the round trip.
    EXPECT_TRUE(opened->s == front().s);
    EXPECT_EQ(opened->name, "Rich");
    EXPECT_EQ(opened->file, path.string());
}

TEST_F(DocumentFile, DeletedDefinitionsLeaveNoDanglingPaint)
{
    buildRichDocument(s);
    LMCustomColorHandle ink = nullptr;
    LMGradientHandle dusk = nullptr;
    LMPatternHandle dots = nullptr;
    s.custom->GetCustomColorByName("Ink", &ink);
    s.gradient->GetGradientByName("Dusk", &dusk);
    s.pattern->GetPatternByName("Dots", &dots);
    // The rectangle is filled with a tint of Ink and stroked with Dusk; Dusk has an Ink stop.
    ASSERT_EQ(s.custom->DeleteCustomColor(ink), 0);
    // Deleting the definitions must also clear the paints that used them. Otherwise the reader
    // would refuse the file, as the dangling-reference case in the next test shows.
    ASSERT_EQ(s.gradient->DeleteGradient(dusk), 0);
    ASSERT_EQ(s.pattern->DeletePattern(dots), 0);
    auto path = dir / "after-delete.lm";
    ASSERT_EQ(doc::saveDocument(front(), path), "");
    std::string error;
    auto opened = doc::readDocument(path, error);
    ASSERT_TRUE(opened) << error;
    EXPECT_TRUE(opened->s == front().s);
    // The registration colour stays.
    LMCustomColorHandle reg = nullptr;
    s.custom->GetCustomColorByName("[Registration]", &reg);
    // The registration colour can never be deleted.
    EXPECT_EQ(s.custom->DeleteCustomColor(reg), kLMBadParameterErr);
}

TEST_F(DocumentFile, DamagedOrNewerFilesAreRefusedWithAReason)
{
    buildRichDocument(s);
    auto good = dir / "good.lm";
    ASSERT_EQ(doc::saveDocument(front(), good), "");
    std::string text = read(good);
    std::string newer = text;
    // `"version": 1` is 12 characters long; this relies on the writer's spacing after the colon.
    newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 7");
    std::string danglingColour = text;
    auto at = danglingColour.find("\"ref\": ");
    // Replaces `"ref": ` plus the first character after it, so the first reference points at an id
    // no object has.
    danglingColour.replace(at, 8, "\"ref\": 99999");
    struct Case {
        const char* name;
        std::string content;
        const char* reason;
    } cases[] = {
        {"truncated", text.substr(0, text.size() / 2), "is not a document"},
        {"newer", newer, "newer version"},
        {"empty", "", "is not a document"},
        {"other json", "{\"format\": \"something\"}", "is not a document"},
        {"dangling", danglingColour, "is damaged"},
        {"no layers",
         "{\"format\":\"lumarch-document\",\"version\":1,\"name\":\"x\",\"colorModel\":\"rgb\","
         "\"spotMode\":0,\"activeSide\":0,\"dictionary\":{},\"customColors\":[],\"gradients\":[],"
         "\"patterns\":[],\"groups\":[{\"id\":1,\"name\":\"\",\"swatches\":[]}],\"art\":[],\"layers\":[]}",
         "is damaged"},
    };
    for (auto& c : cases) {
        auto p = dir / (std::string(c.name) + ".lm");
        write(p, c.content);
        std::string error;
        // Each bad file is refused, and the error names the reason.
        EXPECT_FALSE(doc::readDocument(p, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    // A missing file gives its own reason, distinct from a damaged one.
    EXPECT_FALSE(doc::readDocument(dir / "missing.lm", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

// The saved rich document with one value changed through `edit`.
TEST_F(DocumentFile, FilesHoldOnlyWhatTheRulesAllow)
{
    buildRichDocument(s);
    auto good = dir / "good.lm";
    ASSERT_EQ(doc::saveDocument(front(), good), "");
    std::string text = read(good);
    // Parses the saved text, applies one edit and writes it back compactly; the reader must accept
    // either layout.
    auto edited = [&](const std::function<void(rapidjson::Document&)>& edit) {
        rapidjson::Document json;
        json.Parse(text.c_str());
        edit(json);
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer> writer(out);
        json.Accept(writer);
        return std::string(out.GetString());
    };
    // Returns the first art of type 2, falling back to the first art if there is none.
    auto firstPath = [](rapidjson::Document& j) -> rapidjson::Value& {
        for (auto& a : j["art"].GetArray())
            if (a["type"].GetInt() == 2) return a;
        return j["art"][0];
    };
    // Each case breaks one rule, and the error must name the offending field as well as "is
    // damaged".
    struct Case {
        const char* name;
        std::function<void(rapidjson::Document&)> edit;
        const char* field;
    } cases[] = {
        {"negative stroke weight", [&](auto& j) { firstPath(j)["strokeWeight"] = -0.5; }, "\"strokeWeight\""},
        {"unknown gradient type", [](auto& j) { j["gradients"][0]["type"] = 7; }, "\"type\""},
        {"ramp past the end", [](auto& j) { j["gradients"][0]["stops"][0]["ramp"] = 120.0; }, "\"ramp\""},
        {"opacity above one", [](auto& j) { j["gradients"][0]["stops"][1]["opacity"] = 2.0; }, "\"opacity\""},
        {"a pattern stop", [](auto& j) { j["gradients"][0]["stops"][1]["color"]["kind"] = kLMPatternColor; },
         "\"color\""},
        {"unknown custom colour flags", [](auto& j) { j["customColors"][0]["flags"] = 8; }, "\"flags\""},
        {"unknown custom colour model", [](auto& j) { j["customColors"][0]["model"] = 9; }, "\"model\""},
        {"negative stroke for new art", [](auto& j) { j["newArt"]["strokeWeight"] = -1.0; }, "\"strokeWeight\""},
    };
    for (auto& c : cases) {
        auto path = dir / "bad.lm";
        write(path, edited(c.edit));
        std::string error;
        EXPECT_FALSE(doc::readDocument(path, error)) << c.name;
        EXPECT_NE(error.find("is damaged"), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.name << ": " << error;
    }

    // Stops stored out of order come back in ramp order.
    auto path = dir / "reversed.lm";
    write(path, edited([](auto& j) {
              auto& stops = j["gradients"][0]["stops"];
              // Swaps stops from both ends toward the middle, reversing their order.
              for (rapidjson::SizeType i = 0, k = stops.Size() - 1; i < k; ++i, --k) stops[i].Swap(stops[k]);
          }));
    std::string error;
    auto opened = doc::readDocument(path, error);
    ASSERT_TRUE(opened) << error;
    auto& stops = opened->s.gradients().front().stops;
    EXPECT_TRUE(std::is_sorted(stops.begin(), stops.end(), [](auto& a, auto& b) { return a.ramp < b.ramp; }));
    // The reader sorts stops by ramp point, so the reversed file reads back to the same state.
    EXPECT_TRUE(opened->s == front().s);
}

TEST_F(DocumentFile, AFailedSaveLeavesTheOldFileWhole)
{
    m.newDocument("D", 1);
    auto path = dir / "keep.lm";
    write(path, "old");
    // A file-size limit makes the write fail part-way, as a full disk would.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // 64 bytes is too small for a saved document, so the write stops part-way.
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const std::string error = doc::saveDocument(front(), path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    // The old file must keep its content, so the save cannot have written into it directly.
    EXPECT_EQ(read(path), "old");
    // Only keep.lm remains in the directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left behind";
}

}  // namespace

namespace {

TEST_F(DocumentModel, TheSpotColourModeIsAnApplicationSetting)
{
    int32_t mode = -1;
    // The mode can be set even when no document is open.
    ASSERT_EQ(s.doc->SetSpotColorMode(kLMSpotColorLabValues), kLMNoErr) << "no document is needed";
    ASSERT_EQ(s.doc->GetSpotColorMode(&mode), kLMNoErr);
    EXPECT_EQ(mode, kLMSpotColorLabValues);

    m.newDocument("A", 1);
    m.newDocument("B", 1);
    EXPECT_EQ(s.doc->GetSpotColorMode(&mode), kLMNoErr);
    // Both new documents see the mode set before they existed.
    EXPECT_EQ(mode, kLMSpotColorLabValues) << "every document sees the same setting";
    EXPECT_EQ(s.doc->SetSpotColorMode(7), kLMBadParameterErr);
    EXPECT_EQ(s.doc->SetSpotColorMode(kLMSpotColorProcessValues), kLMNoErr);
    // Changing the mode adds no undo step to the document.
    EXPECT_TRUE(front().s.journal().past().empty()) << "not an undoable change of a document";
}

}  // namespace
