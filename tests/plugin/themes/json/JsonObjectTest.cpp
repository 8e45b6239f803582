/*
 * Tests JsonObject as a map whose members stay sorted by name compared as bytes. When a name is
 * repeated, the last value given wins. This holds when building from an initializer list, from a
 * small member vector, from a large member vector that takes a separate sorting path, and after
 * inserts, assignments and erases. names() reads back the iteration order for comparison.
 */
#include "themes/json/JsonObject.h"
#include "themes/json/JsonValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace jorvi::serialize {
namespace {

std::vector<std::string> names(const JsonObject& object)
{
    std::vector<std::string> out;
    // Iteration order is the member order that each test compares against an expected sorted list.
    for (const auto& member : object) out.push_back(member.first);
    return out;
}

TEST(JsonObject, MembersAreOrderedByNameAndARepeatedNameKeepsTheLastValue)
{
    // "b" is given twice and keeps 3.0, the later value; the empty name sorts before every other
    // name.
    const JsonObject object{{"b", JsonValue(1.0)}, {"a", JsonValue(2.0)}, {"b", JsonValue(3.0)}, {"", JsonValue()}};
    EXPECT_EQ(names(object), (std::vector<std::string>{"", "a", "b"}));
    EXPECT_EQ(object.find("b")->second.asNumber(), 3.0);

    std::vector<JsonObject::value_type> members;
    for (const char* name : {"z", "y", "z", "x", "y"}) members.emplace_back(name, JsonValue(name));
    EXPECT_EQ(names(JsonObject(std::move(members))), (std::vector<std::string>{"x", "y", "z"}));

    // Large objects take another sorting path; it must keep the same rules.
    std::vector<JsonObject::value_type> many;
    // i runs from 99 down to 0 over 50 distinct keys k0 to k49. "k7" first gets 57 and later gets
    // 7, so the last value given, 7, must win.
    for (int i = 99; i >= 0; --i) many.emplace_back("k" + std::to_string(i % 50), JsonValue(static_cast<double>(i)));
    const JsonObject large(std::move(many));
    ASSERT_EQ(large.size(), 50u);
    EXPECT_TRUE(
        std::is_sorted(large.begin(), large.end(), [](const auto& a, const auto& b) { return a.first < b.first; }));
    EXPECT_EQ(large.find("k7")->second.asNumber(), 7.0);  // given after 57
}

TEST(JsonObject, ChangesKeepTheOrder)
{
    JsonObject object{{"m", JsonValue(1.0)}};
    object["c"] = JsonValue("new");
    object.insert_or_assign("x", JsonValue(true));
    object.insert_or_assign("m", JsonValue(2.0));
    EXPECT_EQ(names(object), (std::vector<std::string>{"c", "m", "x"}));
    EXPECT_EQ(object.find("m")->second.asNumber(), 2.0);
    // erase reports whether a member was removed, so a second erase of "c" returns false.
    EXPECT_TRUE(object.erase("c"));
    EXPECT_FALSE(object.erase("c"));
    EXPECT_FALSE(object.contains("c"));
    EXPECT_EQ(object.findValue("absent"), nullptr);
    ASSERT_NE(object.findValue("x"), nullptr);
    EXPECT_TRUE(object.findValue("x")->asBoolean());
    EXPECT_EQ(object.find("absent"), object.end());
}

TEST(JsonObject, NamesCompareAsBytes)
{
    JsonObject object;
    // The name is built with an explicit length so the embedded NUL stays part of it.
    object[std::string("a\0b", 3)] = JsonValue(1.0);
    object["a"] = JsonValue(2.0);
    object["\xC3\xA9"] = JsonValue(3.0);
    object["B"] = JsonValue(4.0);
    // Byte order puts "B" (0x42) before "a" (0x61). "a" comes before "a\0b" because it is a prefix
    // of it. The é bytes, starting 0xC3, come last.
    EXPECT_EQ(names(object), (std::vector<std::string>{"B", "a", std::string("a\0b", 3), "\xC3\xA9"}));
    EXPECT_EQ(object.find(std::string_view("a\0b", 3))->second.asNumber(), 1.0);
}

}  // namespace
}  // namespace jorvi::serialize
