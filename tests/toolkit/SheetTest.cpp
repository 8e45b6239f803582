/*
 * Tests the expression language and the sheet of named cells built on it. Expression::parse turns
 * text into a tree that evaluate walks, looking up names through a callback. Sheet::parse reads a
 * line-based file of input cells, derived cells, invariants and forces, checking names and
 * dependency cycles as it loads. Input cells change through set and derived cells follow at once,
 * while forces apply only on update, which also notifies watchers; load errors carry file and
 * line, and misuse at run time throws SheetError.
 */
#include <gtest/gtest.h>

#include "toolkit/resources/ResourceError.h"
#include "toolkit/resources/Sheet.h"

namespace {

using tk::Value;

// A name missing from cells makes at() throw std::out_of_range instead of yielding a value.
Value eval(const char* text, const std::map<std::string, Value>& cells = {})
{
    return tk::Expression::parse(text).evaluate([&](const std::string& n) { return cells.at(n); });
}

TEST(Expression, EvaluatesOperatorsWithPrecedence)
{
    std::map<std::string, Value> cells{{"x", 1.0}, {"name", std::string("Teal")}, {"mode", 2.0}, {"spot", true}};
    // Worked results: 10 % 4 - -1 is 2 minus -1, so 3; a string plus a number concatenates; or
    // yields false when every operand is falsy; 2 == "2" compares across types; division by zero
    // gives an empty Value; length counts each accented letter once, giving 3; "Teal" + 1 is
    // "Teal1", which does not end with "l".
    struct Case {
        const char* text;
        Value expected;
    } cases[] = {
        {"1 + 2 * 3", 7.0},
        {"(1 + 2) * 3", 9.0},
        {"10 % 4 - -1", 3.0},
        {"\"a\" + 1", std::string("a1")},
        {"not false and false", false},
        {"not (false and false)", true},
        {"false or 0 or \"\"", false},
        {"x > 2 ? \"big\" : x > 0 ? \"small\" : \"none\"", std::string("small")},
        {"\"abc\" < \"abd\"", true},
        {"2 == \"2\"", true},
        {"1 / 0", Value{}},
        {"name != \"\" and (mode == 1 or spot)", true},
        {"length(name)", 4.0},
        {"length(\"\u00e9t\u00e9\")", 3.0},
        {"startsWith(name, \"Te\") and endsWith(name, \"al\")", true},
        {"startsWith(name, \"al\") or endsWith(name + 1, \"l\")", false},
        {"length(name) > 3 ? \"long\" : \"short\"", std::string("long")},
    };
    // Each case is evaluated against the same cells, so x is 1 and the nested conditional picks
    // "small".
    for (auto& c : cases) EXPECT_EQ(eval(c.text, cells), c.expected) << c.text;
}

TEST(Expression, RejectsMalformedText)
{
    // Five hundred open parentheses exceed the nesting the parser accepts.
    std::string deep(500, '(');
    for (const char* text : {"1 +", "(1", "a ? b", "1 $ 2", "\"open", "and", "1 2", "", "upper(name)", "length(a, b)",
                             "startsWith(a)", "length(a"})
        EXPECT_THROW(tk::Expression::parse(text), tk::ExpressionError) << text;
    // Long chains of operators are refused, not left to exhaust the stack when evaluated.
    for (const char* op : {" + ", " and ", " * ", " == "}) {
        // A hundred thousand operands in a flat chain must be refused at parse time for each
        // operator kind.
        std::string chain = "a";
        for (int i = 0; i < 100000; ++i) chain += op + std::string("a");
        EXPECT_THROW(tk::Expression::parse(chain), tk::ExpressionError) << op;
    }
    std::string fine = "a";
    for (int i = 0; i < 200; ++i) fine += " + a";
    // Two hundred additions of 1 to a first operand of 1 give 201, so chains of this length still
    // parse and evaluate.
    EXPECT_EQ(tk::Expression::parse(fine).evaluate([](const std::string&) { return Value(1.0); }), Value(201.0));
    EXPECT_THROW(tk::Expression::parse(deep + "1"), tk::ExpressionError);
    // A thousand unary minus signs nest as deeply as parentheses and are refused the same way.
    EXPECT_THROW(tk::Expression::parse(std::string(1000, '-') + "1"), tk::ExpressionError);
}

// Text after '#' is ignored, even at the end of a line. The force sets spot whenever mode is 2.
const char* kSheet = R"(# dialog cells
sheet NewSwatch
cell name = ""
cell mode = 1          # 1 process, 2 spot
cell spot = false
cell tint = 100
derived okEnabled = name != "" and (mode == 1 or spot)
invariant tintInRange = tint >= 0 and tint <= 100
force spot = true when mode == 2
)";

TEST(Sheet, DerivedCellsForcesInvariantsAndWatchers)
{
    auto sheet = tk::Sheet::parse(kSheet, "dialog.zod");
    EXPECT_EQ(sheet->name(), "NewSwatch");
    // Six names: four input cells plus the derived cell and the invariant; the force defines no
    // new name.
    EXPECT_EQ(sheet->cellNames().size(), 6u);
    int told = 0;
    int token = sheet->watch([&](tk::Sheet&) { ++told; });

    // name starts empty, so okEnabled is false.
    EXPECT_EQ(sheet->get("okEnabled"), Value(false));
    sheet->set("name", std::string("Teal"));
    EXPECT_EQ(sheet->get("okEnabled"), Value(true)) << "derived cells follow at once";
    // Setting mode to 2 turns okEnabled false at once, because spot is still false; the force
    // raises spot only on update.
    sheet->set("mode", 2.0);
    EXPECT_EQ(sheet->get("okEnabled"), Value(false));
    sheet->update();
    EXPECT_EQ(sheet->get("spot"), Value(true)) << "the force applies on update";
    EXPECT_EQ(sheet->get("okEnabled"), Value(true));
    // One update, one notification; set alone never notified.
    EXPECT_EQ(told, 1);

    EXPECT_TRUE(sheet->failedInvariants().empty());
    // set accepts 120 even though it breaks the invariant; failedInvariants reports the broken one
    // by name.
    sheet->set("tint", 120.0);
    EXPECT_EQ(sheet->failedInvariants(), std::vector<std::string>{"tintInRange"});

    // Derived cells are read-only, and unknown names throw on both set and get.
    EXPECT_THROW(sheet->set("okEnabled", true), tk::SheetError);
    EXPECT_THROW(sheet->set("colour", 1.0), tk::SheetError);
    EXPECT_THROW(sheet->get("colour"), tk::SheetError);
    sheet->unwatch(token);
    sheet->update();
    EXPECT_EQ(told, 1);
    // Both updates count, even the one made with no watcher left.
    EXPECT_EQ(sheet->updateCount(), 2);
}

TEST(Sheet, ForcesSettleOnEachOtherAndLeaveTheInputUnderneath)
{
    // A force that depends on a forced cell: the chain settles whatever the order of the lines.
    auto sheet = tk::Sheet::parse("sheet S\ncell a = false\ncell b = 1\ncell c = 1\n"
                                  "force c = b + 10 when b > 1\nforce b = 5 when a\n",
                                  "chain.zod");
    sheet->set("c", 2.0);
    sheet->set("a", true);
    // a is true, so b is forced to 5; b > 1 then forces c to 5 + 10 = 15, although the force on c
    // is written first.
    sheet->update();
    EXPECT_EQ(sheet->get("b"), Value(5.0));
    EXPECT_EQ(sheet->get("c"), Value(15.0));
    // The force hides c's own value 2 but does not overwrite it.
    EXPECT_EQ(sheet->ownValue("c"), Value(2.0));
    sheet->set("a", false);
    sheet->update();
    // With a false, b returns to its own 1, b > 1 fails, and c falls back to its own 2.
    EXPECT_EQ(sheet->get("b"), Value(1.0)) << "both forces lift";
    EXPECT_EQ(sheet->get("c"), Value(2.0));
    EXPECT_FALSE(sheet->isForced("c"));

    // Forces that undo each other never settle: an error, not a hang.
    auto flip = tk::Sheet::parse("sheet F\ncell a = false\ncell b = false\n"
                                 "force a = true when not b\nforce b = true when a\n",
                                 "flip.zod");
    // From both false, not b forces a true, a forces b true, not b then lifts a's force so a drops
    // to false, which lifts b's force, and the cycle repeats.
    EXPECT_THROW(flip->update(), tk::SheetError);
}

TEST(Sheet, MalformedFileNamesLineAndReason)
{
    struct Case {
        const char* text;
        int line;
        const char* reason;
    } cases[] = {
        {"", 0, "empty sheet"},
        {"\ncell x = 1", 2, "starts with 'sheet NAME'"},
        {"sheet S\ncell x = 1\ncell x = 2", 3, "defined twice"},
        {"sheet S\nderived y = z + 1", 2, "unknown cell 'z'"},
        {"sheet S\ncell a = 1\nderived b = c\nderived c = b", 4, "depends on itself"},
        {"sheet S\ncell a = (1", 2, "expected ')'"},
        {"sheet S\nwidget a = 1", 2, "unknown statement 'widget'"},
        {"sheet S\ncell a = 1\ncell b = a", 3, "refers to cell 'a'"},
        {"sheet S\ncell a = 1\nderived b = 2\nforce b = 1 when a", 4, "only input cells"},
        {"sheet S\ncell a 1", 2, "expected 'cell NAME = EXPRESSION'"},
        {"sheet S\ncell and = 1", 2, "not a cell name"},
        {"sheet S\ncell a =", 2, "missing expression"},
    };
    for (auto& c : cases) {
        try {
            tk::Sheet::parse(c.text, "broken.zod");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const tk::ResourceError& e) {
            EXPECT_EQ(e.file(), "broken.zod");
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("broken.zod:" + std::to_string(c.line) + ": ", 0), 0u);
        }
    }
    // A file that cannot be opened also raises ResourceError.
    EXPECT_THROW(tk::Sheet::load("/nonexistent/x.zod"), tk::ResourceError);
}

}  // namespace
