// Swatch views as drag sources and drop targets, driven through the toolkit's drag and
// drop over the reference host's document and drag-and-drop service.
#include "panel/SwatchDragDrop.h"
#include "ViewFixture.h"
#include "base/HostSuites.h"
#include "doc/DragDrop.h"
#include "doc/Workspace.h"
#include "editor/Commands.h"
#include "panel/SwatchDragDropAutomation.h"
#include "panel/SwatchRename.h"
#include "panel/ViewStyles.h"
#include "swatches/SwatchNames.h"
#include "toolkit/Controls.h"
#include "toolkit/Events.h"
#include "toolkit/SelectionView.h"

using namespace lumarch;
using namespace lumarch::testing;
using namespace panel;

namespace {

// A headless view with a real grid and the buttons, refilled from its list.
struct DragView {
    // A headless view whose list holds the rows; grid is the toolkit control that drags start from
    // and drops land on.
    HeadlessView view;
    tk::NodePtr grid;
    // New and Delete buttons exist only as drop targets for the buttons' own drags.
    tk::NodePtr newButton{new tk::UI_Button};
    tk::NodePtr deleteButton{new tk::UI_Button};
    std::unique_ptr<SwatchDragDrop> dd;

    // The control of a view style: thumbnails in a grid, lists in a tree, the strip.
    explicit DragView(int32_t style = kSmallThumbnailView) : view(0, "View")
    {
        // The style picks the control: grid, multi-column tree, or otherwise the tile-list strip.
        auto control = StyleControl(style);
        grid = control == ViewControl::Grid   ? tk::NodePtr(new tk::UI_GridView)
               : control == ViewControl::Tree ? tk::NodePtr(new tk::UI_MultiColumnTree)
                                              : tk::NodePtr(new tk::UI_TileList);
        // The strip is 2000 wide and the other controls 160, all 600 high; Centre asks the control
        // for a row's point, so these sizes decide where drags land.
        grid->setRect({0, 0, control == ViewControl::TileList ? 2000.0 : 160.0, 600});
        auto& g = Grid();
        g.setItemSize(StyleSize(style));
        // Multiple selection is on so a selection of several names can be dragged as one.
        g.setMultipleSelection(true);
        SwatchDragDrop::Hooks hooks;
        // The hooks capture this, so a DragView is used where it is built and never copied.
        hooks.reload = [this] { Reload(); };
        // The delete hook refreshes the control whatever the outcome, then reports whether the
        // deletion happened.
        hooks.deleteSelection = [this](bool ask, bool quiet) {
            const auto outcome = swatches::Delete(view.CurrentViewState(), ask, quiet);
            Reload();
            return outcome.done;
        };
        // The duplicate hook returns the duplication's error code, with no refresh.
        hooks.duplicateSelection = [this] { return swatches::Duplicate(view.CurrentViewState()).error; };
        dd = std::make_unique<SwatchDragDrop>(view, std::move(hooks));
        // A tree is attached in the second slot and every other control in the first.
        if (control == ViewControl::Tree) dd->Attach(nullptr, &g);
        else dd->Attach(&g, nullptr);
        dd->AttachButtons(newButton.get(), deleteButton.get());
        Reload();
    }
    tk::UI_SelectionView& Grid() { return static_cast<tk::UI_SelectionView&>(*grid); }
    void Reload()
    {
        // Refreshes the list from the document first, then rebuilds the control: a header row
        // becomes a group, a row with a header index becomes that group's child, and any other row
        // a top-level item.
        view.GetList()->Refresh();
        auto& g = Grid();
        g.removeAllItems();
        for (auto& row : view.GetList()->Rows()) {
            tk::ListItem item;
            item.text = row.display;
            if (row.isHeader()) g.addGroup(item);
            else if (row.header >= 0) g.addChildItem(row.header, item);
            else g.addItem(item);
        }
    }
    void Select(const std::vector<std::string>& names)
    {
        // The selection is held by the list; Reload then rebuilds the control's items from the
        // refreshed rows.
        view.GetList()->SelectByDisplayName(names);
        Reload();
    }
    // Looks a row up by its display text and returns its index in the list's rows; an unknown name
    // fails the test and gives -1.
    int Row(const std::string& name) const
    {
        const auto& rows = view.GetList()->Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].display == name) return int(i);
        ADD_FAILURE() << "no row " << name;
        return -1;
    }
    tk::Point Centre(const std::string& name) { return tk::events::pointOf(Grid(), Row(name)); }
    tk::events::DragResult Drag(const std::string& from, DragView& to, tk::Point at, int modifiers = 0)
    {
        // The drag starts at the centre of the source row and ends at the point at in the target's
        // control, with the given modifier keys.
        return tk::events::dragAndDrop(*grid, Centre(from), *to.grid, at, modifiers);
    }
};

class SwatchDragDropTest : public SwatchTest {
protected:
    void SetUp() override
    {
        const void* table = nullptr;
        // The drag-and-drop suite has to be acquired and stored in lm::sDragDrop before the drag
        // types are registered.
        ASSERT_EQ(host.suites().acquire(kLMDragDropSuite, kLMDragDropSuiteVersion, &table), 0);
        lm::sDragDrop = static_cast<const LMDragDropSuite*>(table);
        RegisterDragTypes();
        // Document D gets five loose swatches and two groups in one transaction; the alerts taken
        // afterwards start each test with none pending.
        doc = &m.newDocument("D", 2);
        m.beginTransaction();
        AddSwatch("Red", Rgb(1, 0, 0));
        AddSwatch("Gray", Gray(0.5));
        AddSwatch("Blue", Rgb(0, 0, 1));
        AddSwatch("Ramp", NewGradient("Ramp"));
        AddSwatch("Bricks", NewPattern("Bricks"));
        AddGroup("Brand", {{"Ink", Cmyk(0, 0, 0, 1)}, {"Paper", Rgb(1, 1, 0.9)}});
        AddGroup("Spare", {{"Lime", Rgb(0.5, 1, 0)}});
        m.endTransaction();
        m.alerts.take();
    }
    void TearDown() override
    {
        // Closes any transaction a test left open, then clears the suite pointer taken in SetUp.
        if (m.inTransaction()) m.endTransaction();
        lm::sDragDrop = nullptr;
    }
    // Every user event is one message: one transaction.
    template <class Fn>
    auto Event(Fn fn)
    {
        // Wraps one user event in one transaction and hands back fn's result, so fn has to return
        // a value; lambdas with nothing to return give 0.
        m.beginTransaction();
        auto result = fn();
        m.endTransaction();
        return result;
    }
    std::vector<std::string> Names(const DragView& v)
    {
        std::vector<std::string> out;
        // Header rows come back in brackets, for example "[Brand]", so groups and swatches can be
        // told apart in one list.
        for (auto& r : v.view.GetList()->Rows()) out.push_back(r.isHeader() ? "[" + r.name + "]" : r.name);
        return out;
    }
    std::string UndoText()
    {
        auto& past = doc->s.journal().past();
        // Returns an empty string when the journal holds no undo step.
        return past.empty() ? "" : doc::localize(past.back().undoText);
    }
    doc::Document* doc = nullptr;
};

TEST_F(SwatchDragDropTest, TheSelectionDecidesTheOfferedTypes)
{
    DragView v;
    struct Case {
        std::vector<std::string> selected;
        std::vector<uint32_t> types;
    };
    const Case cases[] = {
        {{"Red"}, {kLMSwatchDragType, kLMColorDragType}},
        {{"Ramp"}, {kLMSwatchDragType, kLMGradientDragType}},
        {{"Bricks"}, {kLMSwatchDragType, kLMPatternDragType}},
        {{"[None]"}, {kLMSwatchDragType, kLMNoneSwatchDragType, kLMColorDragType}},
        {{"Red", "Gray"}, {kLMSwatchSetDragType}},
        {{"Brand"}, {kLMSwatchSetDragType, kLMColorGroupDragType}},
        {{"Brand", "Spare"}, {kLMSwatchSetDragType, kLMColorGroupSetDragType}},
        {{"Brand", "Red"}, {kLMSwatchSetDragType}},
    };
    for (auto& c : cases) {
        v.Select(c.selected);
        // A name the list does not find leaves the count short, and the fatal assertion stops the
        // loop.
        ASSERT_EQ(v.view.GetList()->SelectedCount(), c.selected.size()) << c.selected.front();
        EXPECT_EQ(OfferedTypes(*v.view.GetList()), c.types) << c.selected.front();
    }
}

TEST_F(SwatchDragDropTest, InsideOneViewTheFistShowsTheSelectionAndAMoveTakesSwatchesIntoAGroup)
{
    DragView v;
    v.Select({"Red"});
    // Red dropped on Blue in the same view shows the grab cursor, then the fist with a single
    // selection, and is a move.
    auto one = Event([&] { return v.Drag("Red", v, v.Centre("Blue")); });
    EXPECT_EQ(one.cursors, (std::vector<std::string>{"grab", "Cursor_Fist_With_Select"}));
    EXPECT_EQ(one.effect, tk::kDropEffectMove);

    v.Select({"Red", "Gray"});
    // Red and Gray dropped on the Brand header go to the end of that group, in the order left by
    // the first drag.
    auto two = Event([&] { return v.Drag("Red", v, v.Centre("Brand")); });
    EXPECT_EQ(two.cursors.back(), "Cursor_Fist_With_MultiSelect");
    EXPECT_EQ(Names(v), (std::vector<std::string>{"[None]", "[Registration]", "Blue", "Ramp", "Bricks", "[Brand]",
                                                  "Ink", "Paper", "Gray", "Red", "[Spare]", "Lime"}))
        << "Red went before Blue, after Gray, then both to the end of the group";
    EXPECT_EQ(UndoText(), "Undo Move Swatches");
    EXPECT_FALSE(v.dd->InternalDrag()) << "the drag is over";

    // A pattern and a gradient stay outside the group; the colour with them goes in.
    v.Select({"Bricks", "Ramp", "Blue"});
    // Dropped on Lime, only Blue joins the group Spare, ahead of Lime; the pattern and gradient
    // keep their places outside it.
    Event([&] { return v.Drag("Blue", v, v.Centre("Lime")); });
    EXPECT_EQ(Names(v), (std::vector<std::string>{"[None]", "[Registration]", "Ramp", "Bricks", "[Brand]", "Ink",
                                                  "Paper", "Gray", "Red", "[Spare]", "Blue", "Lime"}));

    // Past a row's middle the swatches go after it; out of a group into the main one.
    v.Select({"Gray"});
    // The point lies one unit inside the right edge of Ramp's row at its vertical middle, past the
    // middle, so Gray lands after Ramp at index 3.
    tk::Rect ramp = v.Grid().rowRect(v.Grid().rowOfItem(v.Row("Ramp")));
    Event([&] { return v.Drag("Gray", v, {ramp.x + ramp.w - 1, ramp.y + ramp.h / 2}); });
    EXPECT_EQ(Names(v)[3], "Gray");
    EXPECT_EQ(Names(v)[2], "Ramp");
}

TEST_F(SwatchDragDropTest, ReplaceAsksAcrossKindsAndCancelLeavesBoth)
{
    DragView v;
    v.Select({"Bricks"});
    // The queued answer 1 is Cancel, given to the replace question raised below.
    m.alerts.queueAnswers({1});  // Cancel
    // The replace modifier turns the drop onto Red into replacing Red with the dragged pattern.
    auto cancelled = Event([&] { return v.Drag("Bricks", v, v.Centre("Red"), kReplaceModifier); });
    EXPECT_EQ(cancelled.cursors[1], "Cursor_FistPlus");
    EXPECT_EQ(cancelled.effect, tk::kDropEffectNone);
    EXPECT_EQ(v.dd->LastDropResult(), kLMUserCanceledErr);
    auto alerts = m.alerts.take();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(doc::localize(alerts[0].text), "Replace the color swatch with a pattern?");
    // After Cancel, Red is still a process colour.
    EXPECT_EQ(v.view.GetList()->Rows()[size_t(v.Row("Red"))].kind, swatches::SwatchKind::Process);

    // The same kind needs no question; None is never replaced.
    v.Select({"Gray"});
    // Gray over Red is the same kind, so no question is asked and Red takes the gray colour.
    Event([&] { return v.Drag("Gray", v, v.Centre("Red"), kReplaceModifier); });
    EXPECT_TRUE(m.alerts.take().empty());
    EXPECT_EQ(v.view.GetList()->Rows()[size_t(v.Row("Red"))].color.kind, kLMGrayColor);
    EXPECT_EQ(UndoText(), "Undo Swatch Changes");
    // Replacing onto [None] does nothing; row 0 is still None.
    Event([&] { return v.Drag("Gray", v, v.Centre("[None]"), kReplaceModifier); });
    EXPECT_EQ(v.view.GetList()->Rows()[0].kind, swatches::SwatchKind::None);
}

TEST_F(SwatchDragDropTest, AnotherViewCopiesAndTheButtonsTakeOnlyTheirOwnDrags)
{
    DragView a, b;
    a.Select({"Blue"});
    // Both views show document D, so a drop from a onto b copies: the copy becomes Blue 2, inside
    // Brand ahead of Ink.
    auto copied = Event([&] { return a.Drag("Blue", b, b.Centre("Ink")); });
    EXPECT_EQ(copied.cursors.back(), "Cursor_FistPlus");
    EXPECT_EQ(copied.effect, tk::kDropEffectCopy);
    b.Reload();
    EXPECT_EQ(Names(b), (std::vector<std::string>{"[None]", "[Registration]", "Red", "Gray", "Blue", "Ramp", "Bricks",
                                                  "[Brand]", "Blue 2", "Ink", "Paper", "[Spare]", "Lime"}));
    EXPECT_EQ(UndoText(), "Undo New Swatches");

    // A's buttons do not take B's drag; B's take three swatches and delete them unasked.
    b.Select({"Red", "Gray", "Blue"});
    // a's Delete button refuses a drag that started in b, and nothing is dropped.
    auto refused = Event([&] { return tk::events::dragAndDrop(*b.grid, b.Centre("Red"), *a.deleteButton, {5, 5}); });
    EXPECT_FALSE(refused.dropped);
    // b's own Delete button takes all three swatches as a move and deletes them without any alert.
    auto deleted = Event([&] { return tk::events::dragAndDrop(*b.grid, b.Centre("Red"), *b.deleteButton, {5, 5}); });
    EXPECT_EQ(deleted.cursors[1], "Cursor_Fist_With_MultiSelect");
    EXPECT_EQ(deleted.effect, tk::kDropEffectMove);
    EXPECT_EQ(Names(b), (std::vector<std::string>{"[None]", "[Registration]", "Ramp", "Bricks", "[Brand]", "Blue 2",
                                                  "Ink", "Paper", "[Spare]", "Lime"}));
    EXPECT_TRUE(m.alerts.take().empty()) << "no question";

    // New duplicates the one dragged.
    b.Select({"Lime"});
    // Dropping Lime on New duplicates it, so b's 10 names become 11.
    auto duplicated = Event([&] { return tk::events::dragAndDrop(*b.grid, b.Centre("Lime"), *b.newButton, {5, 5}); });
    EXPECT_EQ(duplicated.cursors[1], "Cursor_FistPlus_With_Select");
    b.Reload();
    EXPECT_EQ(Names(b).size(), 11u);
}

TEST_F(SwatchDragDropTest, ARefusedDeleteOnTheButtonTakesNothing)
{
    Event([&] {
        AddSwatch("Placed Ink", Custom("Placed Ink", kLMCustomFourColor, kLMCustomSpotColor, {0, 1, 1, 0}));
        return 0;
    });
    // The locked custom colour makes the drop refuse the whole deletion, so Red survives as well.
    doc->s.setCustomLocked(doc->s.byName<doc::CustomColor>("Placed Ink")->id, true);
    DragView a;
    a.Select({"Red", "Placed Ink"});
    auto refused = Event([&] { return tk::events::dragAndDrop(*a.grid, a.Centre("Red"), *a.deleteButton, {5, 5}); });
    EXPECT_EQ(refused.effect, tk::kDropEffectNone) << "the drop took nothing";
    EXPECT_EQ(m.alerts.take().size(), 1u) << "a beep, no warning: the drop asks nothing";
    a.Reload();
    EXPECT_GE(a.Row("Red"), 0);
    EXPECT_GE(a.Row("Placed Ink"), 0);
}

TEST_F(SwatchDragDropTest, DroppedNamesKeepWholeCharacters)
{
    // Each name is 31 UTF-16 units long: 31 two-byte characters, 21 + 10 three-byte ones, or 1 +
    // 15 four-byte ones that count two units each.
    std::string twoByte, threeByte = std::string(21, 'a'), fourByte = "x", tooLong = "a";
    for (int i = 0; i < 31; ++i) twoByte += "\u00e9";
    for (int i = 0; i < 10; ++i) threeByte += "\u20ac";
    for (int i = 0; i < 15; ++i) fourByte += "\U0001F600";
    for (int i = 0; i < 30; ++i) tooLong += "\u20ac";
    struct Case {
        std::string name;
        std::string copy;  // the copy's name in the other view
    } cases[] = {
        // At the limit of 31 UTF-16 units in 2-, 3- and 4-byte characters: a taken name is
        // shortened between characters to make room for " 2".
        {twoByte, twoByte.substr(0, 29 * 2) + " 2"},
        {threeByte, threeByte.substr(0, 21 + 8 * 3) + " 2"},
        {fourByte, fourByte.substr(0, 1 + 14 * 4) + " 2"},
        // 91 bytes do not fit the drag record's 63: the name comes as the characters that do,
        // and is then free.
        {tooLong, tooLong.substr(0, 1 + 20 * 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        // Swatches from earlier cases stay in the document; each case gets fresh views and looks
        // only for its own copy.
        Event([&] {
            AddSwatch(c.name.c_str(), Rgb(0.2, 0.4, 0.6));
            return 0;
        });
        DragView a, b;
        a.Select({c.name});
        Event([&] { return a.Drag(c.name, b, b.Centre("Ink")); });
        b.Reload();
        // The copy was dropped on Ink, so it is the row just above Ink.
        const std::string copy = Names(b)[size_t(b.Row("Ink")) - 1];
        EXPECT_EQ(copy, c.copy);
        EXPECT_LE(swatches::NameLength(copy), swatches::kMaxSwatchNameLength);
    }
}

TEST_F(SwatchDragDropTest, AnotherDocumentsSwatchesComeWithTheirDefinitions)
{
    DragView a;
    Event([&] {
        AddSwatch("Gold", Custom("Gold", kLMCustomFourColor, kLMCustomSpotColor, {0, 0.2, 0.8, 0.1}));
        return 0;
    });
    a.Reload();
    // After newDocument, E is at the front and m.front() returns it.
    m.newDocument("E", 2);
    Event([&] {
        // The other document's own Gold looks otherwise, and its Ramp is another gradient.
        AddSwatch("Gold", Custom("Gold", kLMCustomThreeColor, kLMCustomSpotColor, {1, 0.84, 0}));
        const LMColor ramp = NewGradient("Ramp");
        EXPECT_EQ(lm::sGradient->SetGradientType(ramp.c.b.gradient, kLMRadialGradient), 0);
        AddSwatch("Ramp", ramp);
        return 0;
    });
    doc::Document* other = m.front();
    DragView b;
    LMReceivedDataRef clip = nullptr;
    ASSERT_EQ(lm::sDragDrop->ClipboardReceivedData(&clip), 0);
    // One drop event at the [Registration] row, carrying the workspace's drag clipboard, is built
    // once and reused for each name.
    tk::DropEvent drop{tk::DropPhase::Drop, b.Centre("[Registration]"), &doc::workspace().dragClipboard.data, 0};
    for (const char* name : {"Ramp", "Bricks", "Gold"}) {
        // Each drag starts in D at the front and is dropped into E, which is then brought to the
        // front, with b reloaded from it.
        m.bringToFront(doc);
        a.Select({name});
        // The automation drag takes the swatch index stored on the row, not the row's position.
        const int32_t index = int32_t(a.view.GetList()->Rows()[size_t(a.Row(name))].swatch);
        ASSERT_TRUE(Event([&] { return a.dd->StartAutomationDrag(0, index); }));
        m.bringToFront(other);
        b.Reload();
        Event([&] { return b.dd->ListEvent(drop, InsertionPoint{}, clip); });
    }
    b.Reload();
    EXPECT_TRUE(m.alerts.take().empty()) << "nothing beeps";
    EXPECT_EQ(Names(b),
              (std::vector<std::string>{"[None]", "[Registration]", "Gold", "Ramp", "Ramp 2", "Bricks", "Gold 2"}));
    auto& s = other->s;
    // Searches every group for the first swatch with that name and returns its paint; a missing
    // name fails and gives an empty paint.
    auto swatchOf = [&](const char* name) {
        for (auto& g : s.groups())
            for (doc::Id id : g.swatches)
                if (s.find<doc::Swatch>(id)->name == name) return s.find<doc::Swatch>(id)->color;
        ADD_FAILURE() << name;
        return doc::Paint{};
    };
    EXPECT_EQ(s.find<doc::Gradient>(swatchOf("Ramp 2").ref)->name, "Ramp 2");
    EXPECT_EQ(s.find<doc::Pattern>(swatchOf("Bricks").ref)->name, "Bricks");
    const auto& gold = *s.find<doc::CustomColor>(swatchOf("Gold 2").ref);
    EXPECT_EQ(gold.name, "Gold 2");
    EXPECT_EQ(gold.model, kLMCustomFourColor) << "the dropped Gold keeps its own look";
    EXPECT_EQ(s.find<doc::CustomColor>(swatchOf("Gold").ref)->model, kLMCustomThreeColor) << "and the document's too";
}

TEST_F(SwatchDragDropTest, AutomationDropsOnTheDocumentAsASwatchByDefault)
{
    DragView v;
    doc::Art rect;
    double bounds[4] = {0, 0, 10, 10};
    std::copy(bounds, bounds + 4, rect.bounds);
    rect.parent = doc->s.layers().front().group;
    doc::Id rectId = Event([&] { return doc->s.addArt(rect); });
    DragDropAutomationRecord record;
    record.operation = "op_drag_start";
    record.group = 0;
    // Index 2 comes after [None] and [Registration], so it is Red.
    record.index = 2;  // Red
    SwatchDragDropAutomationHelper helper(v.dd.get());
    EXPECT_EQ(Event([&] { return helper.Run(record); }), 0);
    EXPECT_TRUE(v.dd->InternalDrag());
    record.operation = "op_drop_document";
    // The drop on the document at 5, 5 falls inside the 10 × 10 rectangle, which takes Red as its
    // fill.
    record.documentDropX = record.documentDropY = 5;
    EXPECT_EQ(Event([&] { return helper.Run(record); }), 0);
    const doc::Art* painted = doc->s.find<doc::Art>(rectId);
    EXPECT_TRUE(painted->style.fillPaint);
    EXPECT_EQ(painted->style.fill.v[0], 1);
    record.operation = "op_unknown";
    // An unknown operation returns 0, as does a helper built with no drag-and-drop object.
    EXPECT_EQ(helper.Run(record), 0);
    EXPECT_EQ(SwatchDragDropAutomationHelper(nullptr).Run(record), 0);
}

// Every drag of the scripts, in each view style and with the document in RGB and in CMYK.
TEST_F(SwatchDragDropTest, EveryStyleAndColourModelDragsAlike)
{
    // Each pass builds document S in one colour model, runs the same drags in one view style, and
    // closes it at the end.
    for (int32_t model : {kLMDocumentRGBModel, kLMDocumentCMYKModel})
        for (int32_t style = 0; style < kViewStyleCount; ++style) {
            SCOPED_TRACE("model " + std::to_string(model) + ", style " + std::to_string(style));
            doc = &m.newDocument("S", model);
            m.beginTransaction();
            AddSwatch("Red", Rgb(1, 0, 0));
            AddSwatch("Gray", Gray(0.5));
            AddSwatch("Blue", Cmyk(1, 1, 0, 0));
            AddSwatch("Bricks", NewPattern("Bricks"));
            AddGroup("Brand", {{"Ink", Cmyk(0, 0, 0, 1)}});
            doc::Art rect;
            // Only the far corner is set to 10, 10; the near corner keeps its default.
            std::fill(rect.bounds + 2, rect.bounds + 4, 10.0);
            rect.parent = doc->s.layers().front().group;
            doc::Id rectId = doc->s.addArt(rect);
            m.endTransaction();
            DragView v(style);

            v.Select({"Red", "Gray"});
            auto moved = Event([&] { return v.Drag("Red", v, v.Centre("Brand")); });
            EXPECT_EQ(moved.effect, tk::kDropEffectMove);
            // Red and Gray go to the end of Brand, after its only swatch Ink.
            EXPECT_EQ(Names(v), (std::vector<std::string>{"[None]", "[Registration]", "Blue", "Bricks", "[Brand]",
                                                          "Ink", "Red", "Gray"}));
            // Undoing the move puts Red back at index 2, so the next drag starts from the original
            // order.
            EXPECT_TRUE(m.undo(*doc));
            v.Reload();
            EXPECT_EQ(Names(v)[2], "Red");

            v.Select({"Bricks"});
            Event([&] { return v.Drag("Bricks", v, v.Centre("Ink")); });
            // The pattern dropped on Ink stays outside Brand, at index 5 ahead of the group
            // header.
            EXPECT_EQ(Names(v)[5], "Bricks") << "a pattern stays out of the group";

            v.Select({"Blue"});
            auto painted = Event([&] {
                // The dragged data goes straight to dropOnDocument at 5, 5, inside the rectangle,
                // which takes Blue as its fill.
                return tk::events::dragOut(*v.grid, v.Centre("Blue"), 0, [&](const tk::DragData& data) {
                    return doc::dropOnDocument(data, nullptr, 5, 5);
                });
            });
            EXPECT_TRUE(painted.dropped);
            EXPECT_TRUE(doc->s.find<doc::Art>(rectId)->style.fillPaint);

            v.Select({"Red", "Gray", "Blue"});
            auto deleted = Event([&] {
                return tk::events::dragAndDrop(*v.grid, v.Centre("Red"), *v.deleteButton, {5, 5});
            });
            EXPECT_TRUE(deleted.dropped);
            // Red, Gray and Blue go without any alert, leaving Bricks and the group.
            EXPECT_EQ(Names(v), (std::vector<std::string>{"[None]", "[Registration]", "Bricks", "[Brand]", "Ink"}));
            EXPECT_TRUE(m.alerts.take().empty());
            m.close(doc);
        }
}

TEST_F(SwatchDragDropTest, RenameRefusesWithTheRightMessageAndKeepsAnUnchangedNameQuiet)
{
    DragView v;
    const auto& rows = v.view.GetList()->Rows();
    const Row brand = rows[size_t(v.Row("Brand"))];
    const Row red = rows[size_t(v.Row("Red"))];
    struct Case {
        const Row* row;
        std::string typed;
        std::string refusal;
    };
    // The limits differ by row: a group name of 63 characters passes and 64 is refused, while a
    // swatch name of 32 characters is refused.
    const Case cases[] = {
        {&brand, std::string(64, 'G'), "That name is too long. Please enter a shorter name."},
        {&brand, std::string(63, 'G'), ""},
        {&brand, "  ", "Name cannot be empty. Please enter a name."},
        {&brand, "Spare", "This name already exists. Please enter another name."},
        {&red, std::string(32, 'R'), "That name is too long. Please enter a shorter name."},
        {&red, "Gray", "This name already exists. Please enter another name."},
        {&red, "Crimson", ""},
    };
    for (auto& c : cases) EXPECT_EQ(doc::localize(RenameRefusal(*c.row, c.typed)), c.refusal) << c.typed;

    size_t steps = doc->s.journal().past().size();
    // Renaming to the current name reports no change, and the journal length taken just before
    // stays the same.
    auto same = Event([&] { return RenameRow(red, "Red"); });
    EXPECT_FALSE(same.changed);
    EXPECT_EQ(doc->s.journal().past().size(), steps) << "an unchanged name is no undo step";
    auto renamed = Event([&] { return RenameRow(brand, "House"); });
    EXPECT_TRUE(renamed.changed);
    EXPECT_EQ(UndoText(), "Undo Swatch Rename");
}

}  // namespace
