/*
 * Drives the selection views through their public calls: UI_GridView places items in lines of
 * cells, UI_MultiColumnTree shows one row per item with groups that open and close, and both share
 * UI_SelectionView's rows, hit-testing, selection and notification. rows() lists the item indices
 * currently shown, rowRect and rowOfItem map between rows and the screen, and hitTest returns the
 * item under a point or -1. The user* calls and clickAt act as the user would and throw EventError
 * when a request breaks the view's settings.
 */
#include <gtest/gtest.h>

#include "toolkit/Events.h"
#include "toolkit/SelectionView.h"

namespace {

// Each test item is a mid-grey colour swatch with the same flags; only the text differs.
tk::ListItem item(const char* text)
{
    return tk::ListItem{text, tk::Color{0.5, 0.5, 0.5, 1}, {}, {}, {}, false, true, -1, {}};
}

TEST(SelectionView, ClicksWithModifiersSelect)
{
    boost::intrusive_ptr<tk::UI_GridView> grid(new tk::UI_GridView);
    grid->setRect({0, 0, 100, 60});
    grid->setItemSize(16);
    for (auto t : {"a", "b", "c", "d", "e", "f", "g"}) grid->addItem(item(t));
    int notices = 0;
    grid->onSelectionChanged([&](tk::UI_SelectionView&) { ++notices; });
    // Clicks land on the centre of the row holding the item, so the steps below do not depend on
    // cell positions.
    auto at = [&](int index) { return grid->rowRect(grid->rowOfItem(index)).center(); };

    // A width of 100 with item size 16 yields five columns, so item 6, the seventh, falls on the
    // second line and the bottom-right corner is empty.
    EXPECT_EQ(grid->columnsPerLine(), 5);
    EXPECT_EQ(grid->hitTest(at(6)), 6) << "second line";
    EXPECT_EQ(grid->hitTest({99, 59}), -1);

    // A plain click selects one item and sets the anchor; shift from 1 to 4 gives 1 to 4; command
    // toggles 2 off; after the plain click on 6, shift on 5 extends back to give 5 and 6.
    struct Step {
        int index;
        int modifiers;
        std::vector<int> expected;
    } steps[] = {
        {1, 0, {1}}, {4, tk::kModShift, {1, 2, 3, 4}}, {2, tk::kModCommand, {1, 3, 4}},
        {6, 0, {6}}, {5, tk::kModShift, {5, 6}},
    };
    for (auto& s : steps) {
        tk::events::clickAt(*grid, at(s.index), s.modifiers);
        EXPECT_EQ(grid->selection(), s.expected) << "click on " << s.index << " with " << s.modifiers;
    }
    tk::events::clickAt(*grid, {99, 59});
    EXPECT_TRUE(grid->selection().empty()) << "a click on empty space clears";
    // Five steps plus the clearing click make six changes, each notified once.
    EXPECT_EQ(notices, 6);

    // Single selection refuses two items, an index past the end throws, and once empty selection
    // is forbidden an empty request throws too.
    grid->setMultipleSelection(false);
    EXPECT_THROW(grid->userSelectItems({1, 2}), tk::EventError);
    EXPECT_THROW(grid->userSelectItems({9}), tk::EventError);
    grid->setAllowEmptySelection(false);
    EXPECT_THROW(grid->userSelectItems({}), tk::EventError);
}

TEST(SelectionView, TreeChildRowsScrollAndDoubleClick)
{
    boost::intrusive_ptr<tk::UI_MultiColumnTree> tree(new tk::UI_MultiColumnTree);
    tree->setRect({0, 0, 200, 57});  // three rows of 19
    tree->addItem(item("White"));
    int group = tree->addGroup(item("Warm"));
    tree->addItem(item("Black"));
    // addChildItem inserts after the group's children, so Red and Orange take indices 2 and 3 and
    // Black shifts from 2 to 4; the returned values are positions in items().
    int red = tree->addChildItem(group, item("Red"));
    int orange = tree->addChildItem(group, item("Orange"));
    EXPECT_EQ(red, 2);
    EXPECT_EQ(orange, 3);
    EXPECT_EQ(tree->items()[4].text, "Black") << "children follow their group";
    EXPECT_THROW(tree->addChildItem(0, item("x")), tk::EventError) << "not a group";

    tree->setGroupOpen(group, false);
    // With the group closed only White, Warm and Black are rows; y 45 lies in the third row, 38 to
    // 57, which is Black.
    EXPECT_EQ(tree->rows(), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(tree->hitTest({10, 45}), 4);
    tree->scrollIntoView(orange);
    EXPECT_TRUE(tree->items()[group].open) << "scrolling to a hidden child opens its group";
    // Opening the group gives rows 0 to 4; Orange is row 3, starting at y 57 just below the view,
    // so one row of 19 scrolls it in and y 45 now hits it.
    EXPECT_EQ(tree->scrollOffset(), 19);
    EXPECT_EQ(tree->hitTest({10, 45}), orange) << "hit-testing follows the scroll";

    std::vector<int> doubled;
    tree->onDoubleClick([&](tk::UI_SelectionView&, int index) { doubled.push_back(index); });
    // A double click also selects the item, as the next check shows.
    tree->userDoubleClick(red);
    EXPECT_EQ(doubled, std::vector<int>{red});
    EXPECT_EQ(tree->selection(), std::vector<int>{red});
    EXPECT_THROW(tree->userDoubleClick(42), tk::EventError);

    // Clearing the items also resets the scroll offset to 0.
    tree->removeAllItems();
    EXPECT_TRUE(tree->rows().empty());
    EXPECT_EQ(tree->scrollOffset(), 0);
}

}  // namespace

TEST(SelectionView, HitTestAndRowsFollowEveryChangeOfTheLayout)
{
    // Every point of the view hits the row whose rectangle holds it, before and after the
    // items, the width, a group's state or the item size change.
    auto check = [](tk::UI_SelectionView& v, const char* when) {
        SCOPED_TRACE(when);
        auto& rows = v.rows();
        for (double y = 0; y < 200; y += 3)
            for (double x = 0; x < v.rect().w; x += 3) {
                // The expected item comes from rowRect alone, so hitTest and rowRect must agree at
                // every point sampled 3 pixels apart.
                int expected = -1;
                for (size_t r = 0; r < rows.size(); ++r)
                    if (v.rowRect(int(r)).contains({x, y})) expected = rows[r];
                ASSERT_EQ(v.hitTest({x, y}), expected) << x << "," << y;
            }
        // rowOfItem must invert rows() for every shown row.
        for (size_t r = 0; r < rows.size(); ++r) ASSERT_EQ(v.rowOfItem(rows[r]), int(r));
    };
    tk::UI_GridView grid;
    tk::UI_MultiColumnTree tree;
    for (tk::UI_SelectionView* v :
         {static_cast<tk::UI_SelectionView*>(&grid), static_cast<tk::UI_SelectionView*>(&tree)}) {
        v->setRect({0, 0, 100, 60});
        // Five plain items, then a group with four children, so the group is item 5 and its
        // children are items 6 to 9.
        for (int i = 0; i < 5; ++i) v->addItem(tk::ListItem{});
        int group = v->addGroup(tk::ListItem{});
        for (int i = 0; i < 4; ++i) v->addChildItem(group, tk::ListItem{});
        check(*v, "built");
        v->setRect({0, 0, 60, 60});
        check(*v, "narrower");
        v->setGroupOpen(group, false);
        check(*v, "group closed");
        v->setItemSize(24);
        check(*v, "bigger items");
        // Flagging item 2 as a group directly through item() must still leave rows, rowRect and
        // hitTest consistent, with no further call.
        v->item(2).isGroup = true;
        check(*v, "an item became a group");
    }
    // In the grid the group, item 5, begins a fresh line, so its row starts at x 2 rather than
    // after item 4.
    EXPECT_EQ(grid.rowRect(5).x, 2) << "a group starts a new line";
    // Item 7 is a child of the group closed above.
    EXPECT_EQ(tree.rowOfItem(7), -1) << "a closed group's children are not rows";
}
