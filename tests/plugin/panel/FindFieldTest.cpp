#include "panel/FindField.h"

#include "toolkit/Timer.h"

#include <gtest/gtest.h>

#include <vector>

using panel::FindField;

namespace {

// The first name beginning with the text, else the first containing it.
std::optional<std::string> Find(const std::string& text)
{
    static const std::vector<std::string> names = {"Red", "Green", "Grape", "Blue"};
    for (auto& n : names)
        if (n.rfind(text, 0) == 0) return n;
    for (auto& n : names)
        if (n.find(text) != std::string::npos) return n;
    return std::nullopt;
}

TEST(FindField, CompletesTheTypedPrefixAndKeepsItAcrossKeystrokes)
{
    FindField field(Find);
    std::vector<std::string> prefixes;
    field.onChange = [&] { prefixes.push_back(field.Prefix()); };
    field.Edited("G");
    EXPECT_EQ(field.Text(), "Green");
    EXPECT_EQ(field.CompletionStart(), 1);
    EXPECT_EQ(field.CompletionLength(), 4);
    // "a" typed over the selected completion joins the prefix.
    field.Edited("Ga");
    EXPECT_EQ(field.Prefix(), "Ga");
    EXPECT_EQ(field.Text(), "Ga");
    EXPECT_TRUE(field.HasError());
    field.Edited("Gr");
    EXPECT_EQ(field.Text(), "Green");
    field.Edited("Gra");
    EXPECT_EQ(field.Text(), "Grape");
    EXPECT_FALSE(field.HasError());
    // Deleting the selected completion removes the prefix's last character.
    field.Edited("Gra");
    EXPECT_EQ(field.Prefix(), "Gr");
    EXPECT_EQ(field.Text(), "Green");
    field.Edited("Green");  // the text of the previous edit only restarts the timer
    EXPECT_EQ(prefixes, (std::vector<std::string>{"G", "Ga", "Gr", "Gra", "Gr"}));
}

TEST(FindField, ContainsMatchSelectsWhatFollowsThePrefix)
{
    FindField field(Find);
    field.Edited("lu");
    EXPECT_EQ(field.Text(), "Blue");
    EXPECT_EQ(field.CompletionStart(), 3);
    EXPECT_EQ(field.CompletionLength(), 1);
}

TEST(FindField, AfterTwoSecondsTheNextKeystrokeStartsANewSearch)
{
    FindField field(Find);
    field.Edited("Gr");
    tk::AdvanceClock(1.9);
    field.Edited("Gre");  // within two seconds: the prefix grows
    EXPECT_EQ(field.Prefix(), "Gre");
    tk::AdvanceClock(1.99);
    EXPECT_TRUE(field.TimerRunning());
    tk::AdvanceClock(0.02);
    EXPECT_FALSE(field.TimerRunning());
    EXPECT_EQ(field.CompletionStart(), 0);  // the whole text is now the completion
    EXPECT_EQ(field.CompletionLength(), 5);
    field.Edited("B");
    EXPECT_EQ(field.Prefix(), "B");
    EXPECT_EQ(field.Text(), "Blue");
}

TEST(FindField, EndOfEditCancelsTheTimer)
{
    FindField field(Find);
    field.Edited("R");
    field.EditEnded();
    tk::AdvanceClock(5);
    EXPECT_EQ(field.CompletionStart(), 1);  // not reset
    field.EditBegan();
    EXPECT_TRUE(field.TimerRunning());
}

}  // namespace
