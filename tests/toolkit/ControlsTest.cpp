/*
 * These tests drive toolkit nodes through tk::events, which acts as a user would and throws
 * tk::EventError when the target cannot take the event: it is unknown, hidden, disabled, or
 * refuses the value. Each test builds a small tree, finds nodes by id, and checks both the
 * resulting values and which callbacks fired. Programmatic setters are kept apart from user
 * events, because only user events notify. The find field's delayed search and the timers run on
 * tk::AdvanceClock, so the timings here are exact.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "toolkit/Controls.h"
#include "toolkit/Dialog.h"
#include "toolkit/Events.h"

namespace {

using tk::Value;

// find searches descendants by id. Once box is removed, root drops its reference and the subtree
// keeps its own links.
TEST(Tree, ChildrenFindAndCounting)
{
    tk::NodePtr root(new tk::UI_Container);
    root->UI_SetNodeID("root");
    tk::NodePtr box(new tk::UI_SubView);
    box->UI_SetNodeID("box");
    tk::NodePtr label(new tk::UI_StaticText);
    label->UI_SetNodeID("label");
    box->addChild(label);
    root->addChild(box);
    EXPECT_EQ(root->find("label"), label.get());
    EXPECT_EQ(label->root(), root.get());
    // Adding an ancestor, or a node to itself, throws std::invalid_argument.
    EXPECT_THROW(label->addChild(root), std::invalid_argument) << "no cycles";
    EXPECT_THROW(box->addChild(box), std::invalid_argument);

    // isVisible reports the node's own flag. isShown also requires every ancestor to be visible.
    box->hide();
    EXPECT_TRUE(label->isVisible());
    EXPECT_FALSE(label->isShown()) << "hidden with its parent";
    EXPECT_THROW(tk::events::find(*root, "nope"), tk::EventError);

    // The whole subtree is detached: label keeps box as its parent but can no longer be found from
    // root.
    root->removeChild(box.get());
    EXPECT_EQ(root->find("label"), nullptr);
    EXPECT_EQ(label->parent(), box.get());
    EXPECT_EQ(box->use_count(), 1) << "only the test holds the removed subtree";
}

TEST(ValueControls, NotifyOnUserEditsOnly)
{
    tk::NodePtr root(new tk::UI_Container);
    auto check = new tk::UI_CheckBox;
    check->UI_SetNodeID("check");
    root->addChild(check);
    int changes = 0;
    check->NotifyWhenChanged([&](tk::UI_ControlView&) { ++changes; });

    check->setValue(true);
    EXPECT_EQ(changes, 0);
    check->setMixed(true);
    tk::events::click(*root, "check");
    EXPECT_EQ(check->value(), Value(true)) << "a mixed check box turns on";
    EXPECT_FALSE(check->isMixed());
    tk::events::click(*root, "check");
    EXPECT_EQ(check->value(), Value(false));
    EXPECT_EQ(changes, 2);

    // Neither a disabled control nor one under a disabled ancestor accepts a click. Re-enabling
    // the check box alone is not enough.
    check->disable();
    EXPECT_THROW(tk::events::click(*root, "check"), tk::EventError);
    root->disable();
    check->enable();
    EXPECT_THROW(tk::events::click(*root, "check"), tk::EventError) << "a disabled parent disables its children";
    EXPECT_EQ(changes, 2);
}

// setValue picks the item whose value matches (1.0 gives index 0), and 3.0 matches none. Choosing
// index 1 (disabled) or 5 (past the end) throws. Mixed reports index -1.
TEST(ValueControls, PopupsAndNumberEditsCheckWhatTheyTake)
{
    tk::NodePtr root(new tk::UI_Container);
    auto popup = new tk::UI_Popup;
    popup->UI_SetNodeID("popup");
    popup->addItem("Process", 1.0);
    popup->addItem("Spot", 2.0);
    popup->items()[1].enabled = false;
    root->addChild(popup);
    auto number = new tk::UI_NumberEdit;
    number->UI_SetNodeID("n");
    number->minimum = 0, number->maximum = 100, number->decimals = 1, number->units = "pt", number->increment = 0.5;
    root->addChild(number);

    tk::events::setValue(*root, "popup", 1.0);
    EXPECT_EQ(popup->currentIndex(), 0);
    EXPECT_THROW(tk::events::setValue(*root, "popup", 3.0), tk::EventError);
    EXPECT_THROW(tk::events::choosePopupItem(*root, "popup", 1), tk::EventError) << "disabled item";
    EXPECT_THROW(tk::events::choosePopupItem(*root, "popup", 5), tk::EventError);
    popup->setMixed(true);
    EXPECT_EQ(popup->currentIndex(), -1);

    // Typed text is parsed, converted to points, clamped to [0, 100] and rounded to one decimal.
    // For example, "2mm" is 2 × 72 / 25.4 ≈ 5.67, shown as 5.7. "1 cm" ≈ 28.35 gives 28.3, "3 pc"
    // is 3 × 12 = 36, and "2 in" is 144, clamped to 100. "-4" clamps to 0 and "1e9" to 100. A
    // trailing space is accepted.
    struct Case {
        const char* typed;
        double value;
    } cases[] = {{"12.34", 12.3},
                 {"12 pt", 12},
                 {"-4", 0},
                 {"1e9", 100},
                 // Other length units land in the field's own.
                 {"1 in", 72},
                 {"2mm", 5.7},
                 {"1 cm", 28.3},
                 {"3 pc ", 36},
                 {"2 in", 100}};
    for (auto& c : cases) {
        tk::events::typeText(*root, "n", c.typed);
        EXPECT_EQ(number->value(), Value(c.value)) << c.typed;
    }
    // An unknown unit ("px"), empty text, non-numeric text and "nan" are all refused rather than
    // clamped.
    for (const char* bad : {"abc", "12 px", "", "nan"})
        EXPECT_THROW(tk::events::typeText(*root, "n", bad), tk::EventError) << bad;
    // The last case left 100, so one Down step by the 0.5 increment gives 99.5. formatted() writes
    // the value with one decimal and the "pt" units.
    tk::events::pressKey(*root, "n", "Down");
    EXPECT_EQ(number->value(), Value(99.5));
    EXPECT_EQ(number->formatted(), "99.5 pt");
    EXPECT_THROW(tk::events::typeText(*root, "popup", "x"), tk::EventError) << "popups take no text";
}

// The edit stays hidden until beginEdit. Return commits and Escape cancels. Each calls the
// callback once with the current text and a commit flag, then hides the edit again.
TEST(ValueControls, InlineEditCommitsOrCancels)
{
    tk::NodePtr root(new tk::UI_Container);
    auto edit = new tk::UI_InlineTextEdit;
    edit->UI_SetNodeID("inline");
    root->addChild(edit);
    EXPECT_THROW(tk::events::typeText(*root, "inline", "x"), tk::EventError) << "hidden until an edit begins";

    std::vector<std::pair<std::string, bool>> results;
    auto done = [&](const std::string& text, bool committed) { results.emplace_back(text, committed); };
    edit->beginEdit("Red", {10, 20, 100, 18}, done);
    tk::events::typeText(*root, "inline", "Crimson");
    tk::events::pressKey(*root, "inline", "Return");
    edit->beginEdit("Blue", {}, done);
    tk::events::typeText(*root, "inline", "Navy");
    tk::events::pressKey(*root, "inline", "Escape");
    EXPECT_EQ(results, (std::vector<std::pair<std::string, bool>>{{"Crimson", true}, {"Navy", false}}));
    EXPECT_FALSE(edit->isVisible());
}

// typeOver replaces start..start+length with the typed text and puts the caret at the end of the
// insert. A maxLength of 0 sets no limit. Case 3: with a limit of 10 and "Shallow !" already 9
// long, only "A" fits, so the caret lands at 1. Case 4 counts characters, not UTF-8 bytes: "AS"
// plus two é makes 4.
TEST(ValueControls, TextEditsTypeOverTheirSelectionWithinTheirLength)
{
    boost::intrusive_ptr<tk::UI_TextEdit> edit(new tk::UI_TextEdit);
    edit->UI_SetNodeID("name");
    std::vector<std::string> changes;
    edit->onEdit([&](tk::UI_TextEdit& e, tk::UI_TextEdit::Change kind) {
        changes.push_back((kind == tk::UI_TextEdit::Change::Typing ? "typing " : "committed ") + tk::toText(e.value()));
    });
    tk::events::typeText(*edit, "name", "Deep Sea");
    EXPECT_EQ(edit->selectionRange().start, 8) << "the caret follows the text";
    struct Case {
        int start, length;
        const char* typed;
        int maxLength;
        const char* result;
        int caret;
    } cases[] = {
        {0, 4, "Shallow", 0, "Shallow Sea", 7},
        {8, 3, "!", 0, "Shallow !", 9},
        {0, 0, "A ", 10, "AShallow !", 1},  // only one of the two characters fits
        {2, 8, "\u00e9\u00e9\u00e9", 4, "AS\u00e9\u00e9", 4},
        {1, 99, "", 0, "A", 1},  // a selection past the end is clamped
    };
    for (auto& c : cases) {
        edit->setMaxLength(c.maxLength);
        tk::events::typeOver(*edit, "name", c.start, c.length, c.typed);
        EXPECT_EQ(edit->value(), Value(std::string(c.result))) << c.typed;
        EXPECT_EQ(edit->selectionRange().start, c.caret) << c.typed;
    }
    // The first typeText plus five typeOver calls give six Typing notices, and none is a commit
    // yet.
    ASSERT_EQ(changes.size(), 6u);
    EXPECT_EQ(changes.front(), "typing Deep Sea");
    // Focus leaving commits once. Returning focus and pressing Return with no new text adds no
    // second commit.
    edit->userFocus(true);
    edit->userFocus(false);
    edit->userFocus(true);
    tk::events::pressKey(*edit, "name", "Return");
    EXPECT_EQ(changes.back(), "committed A") << "focus leaving commits once; Return with nothing new does not";
    EXPECT_EQ(std::count_if(changes.begin(), changes.end(), [](auto& c) { return c.rfind("committed", 0) == 0; }), 1);

    edit->setError("$$$/Err/NameInUse=Name in use");
    EXPECT_TRUE(edit->hasError());
    edit->clearError();
    EXPECT_FALSE(edit->hasError());
}

// Moving hover or focus to another node first tells the previous node "out", then the new one
// "in". A disabled node still takes hover but refuses focus. A hidden node refuses both.
TEST(Events, HoverAndFocusMoveFromNodeToNode)
{
    tk::NodePtr root(new tk::UI_Container);
    root->UI_SetNodeID("root");
    tk::NodePtr a(new tk::UI_Button), b(new tk::UI_TextEdit);
    a->UI_SetNodeID("a"), b->UI_SetNodeID("b");
    root->addChild(a), root->addChild(b);
    std::vector<std::string> heard;
    for (auto* n : {a.get(), b.get()}) {
        n->onHover(
            [&](tk::UI_Node& node, bool on) { heard.push_back("hover " + node.nodeId() + (on ? " in" : " out")); });
        n->onFocus(
            [&](tk::UI_Node& node, bool on) { heard.push_back("focus " + node.nodeId() + (on ? " in" : " out")); });
    }
    tk::events::hover(*root, "a");
    tk::events::hover(*root, "b");
    tk::events::focus(*root, "b");
    tk::events::focus(*root, "a");
    EXPECT_EQ(heard, (std::vector<std::string>{"hover a in", "hover a out", "hover b in", "focus b in", "focus b out",
                                               "focus a in"}));
    a->disable();
    tk::events::hover(*root, "a");
    EXPECT_TRUE(a->isHovered()) << "a disabled node still shows its tip";
    EXPECT_THROW(tk::events::focus(*root, "a"), tk::EventError);
    b->hide();
    EXPECT_THROW(tk::events::hover(*root, "b"), tk::EventError);
}

// The handler refuses its first call (1 <= 0 is false, refusals becomes 0) and accepts the next (0
// <= 0). So the click leaves the dialog open and Return, going through the same handler, closes it
// with OK. postClose hears only real closes. With OK disabled, Return is ignored and Escape closes
// with Cancel.
TEST(Dialog, ButtonsAndKeysCloseThroughTheOkHandler)
{
    boost::intrusive_ptr<tk::UI_Dialog> dialog(new tk::UI_Dialog);
    auto ok = new tk::UI_Button;
    ok->UI_SetNodeID("ok");
    ok->setAction("ok");
    auto cancel = new tk::UI_Button;
    cancel->UI_SetNodeID("cancel");
    cancel->setAction("cancel");
    dialog->addChild(ok);
    dialog->addChild(cancel);
    int refusals = 1;
    dialog->okHandler = [&](tk::UI_Dialog&) { return refusals-- <= 0; };
    std::vector<tk::UI_Dialog::Response> closed;
    dialog->postClose = [&](tk::UI_Dialog&, tk::UI_Dialog::Response r) { closed.push_back(r); };

    dialog->open();
    tk::events::click(*dialog, "ok");
    EXPECT_TRUE(dialog->isOpen()) << "refused";
    tk::events::pressKey(*dialog, "ok", "Return");
    EXPECT_FALSE(dialog->isOpen());
    dialog->open();
    ok->disable();
    EXPECT_FALSE(dialog->canPressOK());
    tk::events::pressKey(*dialog, "cancel", "Return");
    EXPECT_TRUE(dialog->isOpen()) << "Return does nothing while OK is disabled";
    tk::events::pressKey(*dialog, "cancel", "Escape");
    EXPECT_EQ(closed,
              (std::vector<tk::UI_Dialog::Response>{tk::UI_Dialog::Response::OK, tk::UI_Dialog::Response::Cancel}));
}

}  // namespace

namespace {

// Each keystroke restarts a two-second wait. "Red" is typed 1.5 s in, so it fires at 1.5 + 0.5 =
// 2.0 s after that. Return searches at once and drops the pending wait, so the five seconds after
// it bring no repeat.
TEST(FindField, SearchesAfterTheDelayOrOnReturn)
{
    tk::NodePtr root(new tk::UI_Container);
    auto find = new tk::UI_FindEditField;
    find->UI_SetNodeID("find");
    root->addChild(find);
    std::vector<std::string> searches;
    find->onSearch([&](const std::string& text) { searches.push_back(text); });

    tk::events::typeText(*root, "find", "Re");
    tk::AdvanceClock(1.5);
    tk::events::typeText(*root, "find", "Red");
    tk::AdvanceClock(1.5);
    EXPECT_TRUE(searches.empty()) << "each keystroke restarts the wait";
    tk::AdvanceClock(0.5);
    EXPECT_EQ(searches, std::vector<std::string>{"Red"});
    tk::events::typeText(*root, "find", "Blue");
    tk::events::pressKey(*root, "find", "Return");
    tk::AdvanceClock(5);
    EXPECT_EQ(searches, (std::vector<std::string>{"Red", "Blue"})) << "Return searches at once, and only once";
}

// "gone" is destroyed before its 0.1 s passes, so it never fires. fast repeats at 1 and 2 s, and
// slow fires once at 2.5 s and stops fast, so the 3 s tick never comes. A zero repeat period and a
// negative clock step throw std::invalid_argument.
TEST(Timer, RepeatsInTimeOrderAndStopsWhenDestroyed)
{
    std::vector<std::string> fired;
    tk::Timer fast, slow;
    {
        tk::Timer gone;
        gone.start(0.1, [&] { fired.push_back("gone"); });
    }
    fast.start(
        1, [&] { fired.push_back("fast"); }, true);
    slow.start(2.5, [&] {
        fired.push_back("slow");
        fast.stop();
    });
    tk::AdvanceClock(10);
    EXPECT_EQ(fired, (std::vector<std::string>{"fast", "fast", "slow"}));
    EXPECT_THROW(fast.start(
                     0, [] {}, true),
                 std::invalid_argument)
        << "a zero period would never end";
    EXPECT_THROW(tk::AdvanceClock(-1), std::invalid_argument);
}

}  // namespace
