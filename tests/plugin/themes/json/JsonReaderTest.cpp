/*
 * Tests readJson, which fills a JsonValue root and a ReadResult carrying a message and an offset.
 * A depth limit and an array limit are checked, and each allows one level or element more than its
 * value, while 0 means unlimited. Only an object or array may be the root. Failure offsets are
 * expected at the point where parsing stopped, and on failure the root is left null. Reads with
 * and without a depth limit must give the same result. Strings keep embedded NULs, and both text
 * and stream input are tested.
 */
#include "themes/json/JsonReader.h"
#include "themes/json/MismatchedType.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace jorvi::serialize {
namespace {

// The exact messages are compared, so changing the reader's wording breaks these tests.
constexpr const char* kDepthMessage = "The number of nested objects has exceeded the limit.";
constexpr const char* kListMessage = "The number of objects in the array has exceeded the limit.";

struct Outcome {
    bool ok;
    JsonValue root;
    ReadResult result;
};

// A depth or array limit of 0 means no limit, as the unlimited cases below rely on.
Outcome read(const std::string& text, std::size_t depthLimit = 0, std::size_t arrayLimit = 0)
{
    Outcome outcome{false, JsonValue(), ReadResult()};
    outcome.ok = readJson(text, outcome.root, outcome.result, depthLimit, arrayLimit);
    return outcome;
}

// nested(3) gives "[[[]]]", which is three levels.
std::string nested(std::size_t depth, char open = '[', char close = ']')
{
    return std::string(depth, open) + std::string(depth, close);
}

// Objects nested through a member name, as the themes document nests.
std::string nestedObjects(std::size_t depth)
{
    // depth must be at least 1; nestedObjects(3) gives {"k":{"k":{}}}.
    std::string text;
    for (std::size_t i = 1; i < depth; ++i) text += "{\"k\":";
    text += "{}";
    text += std::string(depth - 1, '}');
    return text;
}

TEST(JsonReader, DepthLimitAllowsOneMoreLevelThanItsValue)
{
    for (const auto& make :
         {+[](std::size_t d) { return nested(d); }, +[](std::size_t d) { return nestedObjects(d); }}) {
        // With a limit of 500, 501 levels are read and 502 are refused with kDepthMessage and a
        // null root; this holds for both arrays and objects.
        EXPECT_TRUE(read(make(501), 500).ok);
        const Outcome deeper = read(make(502), 500);
        EXPECT_FALSE(deeper.ok);
        EXPECT_EQ(deeper.result.message, kDepthMessage);
        EXPECT_TRUE(deeper.root.isNull());
    }
    // A limit of 1 accepts "[[]]" (two levels) and refuses "[[[]]]".
    EXPECT_TRUE(read(nested(2), 1).ok);
    EXPECT_FALSE(read(nested(3), 1).ok);
    EXPECT_TRUE(read(nested(100000), 0).ok) << "0 means no depth limit";
}

TEST(JsonReader, ArrayLimitAllowsOneMoreElementThanItsValue)
{
    // A limit of 3 accepts four elements and refuses five; reserved is expected to stay 0.0 on
    // failure.
    EXPECT_TRUE(read("[1,2,3,4]", 0, 3).ok);
    const Outcome five = read("[1,2,3,4,5]", 0, 3);
    EXPECT_FALSE(five.ok);
    EXPECT_EQ(five.result.message, kListMessage);
    EXPECT_EQ(five.result.reserved, 0.0);
    // The limit is per array and concerns elements, not members.
    EXPECT_TRUE(read(R"([[1,2,3,4],[1,2,3,4],{"a":1,"b":2,"c":3,"d":4,"e":5}])", 0, 3).ok);
    // An array nested inside an object is still counted: five empty arrays exceed the limit of 3.
    EXPECT_EQ(read(R"({"a":[[],[],[],[],[]]})", 0, 3).result.message, kListMessage);
    std::string large = "[0";
    // A 200000-element array shows that a limit of 0 places no bound on elements.
    for (int i = 1; i < 200000; ++i) large += ",0";
    const Outcome unlimited = read(large + "]", 0, 0);
    ASSERT_TRUE(unlimited.ok);
    EXPECT_EQ(unlimited.root.asArray().size(), 200000u);
}

TEST(JsonReader, EveryNumberIsReadAsADouble)
{
    const Outcome outcome =
        read(R"([7, -7, 2.5, 1e2, 4294967296, -9223372036854775808, 9223372036854775808, 18446744073709551615])");
    ASSERT_TRUE(outcome.ok) << outcome.result.message;
    const double expected[] = {
        7.0, -7.0, 2.5, 100.0, 4294967296.0, -9223372036854775808.0, 9223372036854775808.0, 18446744073709551615.0};
    ASSERT_EQ(outcome.root.asArray().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(outcome.root.at(static_cast<std::ptrdiff_t>(i)).type(), JsonType::Number);
        EXPECT_EQ(outcome.root.at(static_cast<std::ptrdiff_t>(i)).asNumber(), expected[i]);
    }
    const JsonValue& seven = outcome.root.at(0);
    // The number is tagged Number, not Integer, so asInteger throws, while asRoundedInteger
    // returns 7.
    EXPECT_THROW(seven.asInteger(), MismatchedType);
    EXPECT_EQ(seven.asRoundedInteger(), 7);
}

TEST(JsonReader, RootMustBeAnObjectOrArray)
{
    // Scalars, empty text and whitespace alone are all refused with a message.
    for (const char* text : {"\"text\"", "7", "true", "null", "", "   "}) {
        const Outcome outcome = read(text);
        EXPECT_FALSE(outcome.ok) << text;
        EXPECT_FALSE(outcome.result.message.empty()) << text;
    }
    EXPECT_TRUE(read(" {} ").ok);
    EXPECT_TRUE(read("\t[]\r\n").ok);
}

TEST(JsonReader, SyntaxErrorsReportWhereParsingStopped)
{
    // Each offset is where parsing stops. "[1,]" stops at 3, on ']'. {"a" 1} stops at 5, on '1'.
    // "[1] [2]" stops at 4, on the second '['. "[\"open" stops at 6, the end of the six-character
    // text.
    const struct {
        const char* text;
        std::size_t offset;
    } cases[] = {
        {"[1,]", 3},
        {R"({"a" 1})", 5},
        {"[1] [2]", 4},
        {"[\"open", 6},
    };
    for (const auto& c : cases) {
        const Outcome outcome = read(c.text);
        EXPECT_FALSE(outcome.ok) << c.text;
        EXPECT_EQ(outcome.result.offset, c.offset) << c.text;
        EXPECT_FALSE(outcome.result.message.empty()) << c.text;
        EXPECT_EQ(outcome.result.reserved, 0.0);
    }
}

// Reads under a depth limit take a quicker path than unlimited ones; neither
// what is read nor why a read fails may depend on which was taken.
TEST(JsonReader, DepthLimitDoesNotChangeTheTreeOrTheFailure)
{
    // The list mixes malformed text, a scalar, empty text and a valid object with a repeated
    // member. The offset, message and root are compared between the two paths as well as ok.
    for (const char* text : {"}[1.2a-3]", "]", ":[1]", "[1,]", R"({"a" 1})", "[1] [2]", "[\"open", "7", "",
                             R"({"b": [1, {"c": null}], "a": "x", "b": true})"}) {
        const Outcome limited = read(text, kThemesDepthLimit);
        const Outcome unlimited = read(text, 0);
        EXPECT_EQ(limited.ok, unlimited.ok) << text;
        EXPECT_EQ(limited.result.offset, unlimited.result.offset) << text;
        EXPECT_EQ(limited.result.message, unlimited.result.message) << text;
        EXPECT_EQ(limited.root, unlimited.root) << text;
    }
}

// The parser takes a NUL byte for the end of its input; the reader must not
// accept what stands before it as the whole document.
TEST(JsonReader, NulByteAfterTheDocumentIsRefused)
{
    // The reported offset 3 is the NUL itself, which follows the complete "[1]".
    const Outcome outcome = read(std::string("[1]\0[2]", 7));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.result.offset, 3u);
    EXPECT_FALSE(read(std::string("[1]\0", 4)).ok);
}

TEST(JsonReader, FailureLeavesRootNullAndSuccessReplacesIt)
{
    // A failed read nulls a root that held a value before; a later successful read replaces it and
    // leaves the message empty.
    JsonValue root("previous");
    ReadResult result;
    EXPECT_FALSE(readJson(std::string("[1,"), root, result, 0, 0));
    EXPECT_TRUE(root.isNull());
    EXPECT_TRUE(readJson(std::string("[true]"), root, result, 0, 0));
    EXPECT_TRUE(root.at(0).asBoolean());
    EXPECT_TRUE(result.message.empty());
}

TEST(JsonReader, StringsKeepEveryByteAndDecodeEscapes)
{
    const Outcome outcome = read(R"({"a\u0000b": "\u00e9\ud83d\ude00\n\"\\\/", "raw": "é"})");
    ASSERT_TRUE(outcome.ok) << outcome.result.message;
    const JsonValue* member = outcome.root.find(std::string_view("a\0b", 3));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->asString(), "\xC3\xA9\xF0\x9F\x98\x80\n\"\\/");
    EXPECT_EQ(outcome.root["raw"].asString(), "\xC3\xA9");
}

TEST(JsonReader, RepeatedMemberNameKeepsTheLastValue)
{
    const Outcome outcome = read(R"({"a": 1, "b": 2, "a": "last"})");
    ASSERT_TRUE(outcome.ok);
    // The repeated "a" leaves two members, and its last value replaces the first.
    EXPECT_EQ(outcome.root.asObject().size(), 2u);
    EXPECT_EQ(outcome.root["a"].asString(), "last");
}

TEST(JsonReader, ReadsAThemesDocumentFromAStream)
{
    // "name": 4 in the second theme is a number, so asString on it is expected to throw; integral
    // counts are read back through asRoundedInteger.
    std::istringstream in(R"({
        "themes": [
            {"name": "Harbour", "like": 12, "user": "kit",
             "swatches": [{"mode": "rgb", "values": [0.1, 0.5, 1]},
                          {"mode": "lab", "values": [0.5, 0.5, 0.5]}]},
            {"name": 4, "swatches": []}
        ],
        "totalCount": 2
    })");
    JsonValue root;
    ReadResult result;
    ASSERT_TRUE(readJson(in, root, result, kThemesDepthLimit, kThemesArrayLimit)) << result.message;
    const JsonValue& themes = root["themes"];
    EXPECT_EQ(themes.at(0)["name"].asString(), "Harbour");
    EXPECT_EQ(themes.at(0)["like"].asRoundedInteger(), 12);
    EXPECT_EQ(themes.at(0)["swatches"].at(1)["mode"].asString(), "lab");
    EXPECT_EQ(themes.at(0)["swatches"].at(0)["values"].at(2).asNumber(), 1.0);
    EXPECT_THROW(themes.at(1)["name"].asString(), MismatchedType);
    EXPECT_EQ(root["totalCount"].asRoundedInteger(), 2);
}

TEST(JsonReader, UnreadableStreamFailsCleanly)
{
    std::istringstream in("[1]");
    // Setting badbit before the read makes the stream unreadable, and readJson returns false with
    // a message.
    in.setstate(std::ios::badbit);
    JsonValue root;
    ReadResult result;
    EXPECT_FALSE(readJson(in, root, result, 0, 0));
    EXPECT_FALSE(result.message.empty());
}

}  // namespace
}  // namespace jorvi::serialize
