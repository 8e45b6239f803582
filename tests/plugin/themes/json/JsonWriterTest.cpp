/*
 * Pins the output of the JSON writer: member order, four-space indentation, how doubles and 64-bit
 * integers are written, which string bytes are escaped, and that written text parses back into an
 * equal tree. Each test builds values straight from JsonValue constructors and compares whole
 * strings, so any change to spacing or number format fails here.
 */
#include "themes/json/JsonWriter.h"
#include "themes/json/JsonReader.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

namespace jorvi::serialize {
namespace {

using Object = JsonValue::Object;
using Array = JsonValue::Array;

TEST(JsonWriter, WritesIndentedTextWithMembersInNameOrder)
{
    // Members are given out of order, and the expected text lists them sorted by name. The double
    // 1.0 is written as 1, while the int64 member keeps all seven digits.
    const JsonValue value(Object{
        {"zeta", JsonValue(Array{JsonValue(1.0), JsonValue(true), JsonValue()})},
        {"alpha", JsonValue("a")},
        {"empty", JsonValue(Array{})},
        {"count", JsonValue(std::int64_t{1234567})},
    });
    EXPECT_EQ(toJsonText(value), "{\n"
                                 "    \"alpha\": \"a\",\n"
                                 "    \"count\": 1234567,\n"
                                 "    \"empty\": [],\n"
                                 "    \"zeta\": [\n"
                                 "        1,\n"
                                 "        true,\n"
                                 "        null\n"
                                 "    ]\n"
                                 "}");
    // The stream writer must produce exactly the text that toJsonText returns.
    std::ostringstream out;
    writeJson(out, value);
    EXPECT_EQ(out.str(), toJsonText(value));
}

TEST(JsonWriter, NumbersUseSixSignificantDigitsAndNonFiniteBecomesNull)
{
    // The expected texts follow six-significant-digit general formatting. For example, 1234567.0
    // rounds to 1.23457e+06. Exponent form is used below 0.0001 and from a million up, so 0.0001
    // and 100000 stay plain.
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {0.1234567, "0.123457"},
        {1234567.0, "1.23457e+06"},
        {1e20, "1e+20"},
        {-0.5, "-0.5"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {100000.0, "100000"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(toJsonText(JsonValue(c.number)), c.text) << c.number;
    // Integers take their own path, so the smallest int64 is written in full instead of being
    // rounded to six digits.
    EXPECT_EQ(toJsonText(JsonValue(std::numeric_limits<std::int64_t>::min())), "-9223372036854775808");
}

TEST(JsonWriter, StringsEscapeOnlyQuoteBackslashAndControlCharacters)
{
    const struct {
        std::string text;
        const char* written;
    } cases[] = {
        {"quote\" back\\", R"("quote\" back\\")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\0\x01\x0B\x1F", 4), R"("\u0000\u0001\u000B\u001F")"},
        {"a/b \x7F", "\"a/b \x7F\""},
        {"\xC3\xA9\xF0\x9F\x98\x80", "\"\xC3\xA9\xF0\x9F\x98\x80\""},
        {"\xFF\xFE", "\"\xFF\xFE\""},  // not UTF-8, still written as it stands
    };
    for (const auto& c : cases) EXPECT_EQ(toJsonText(JsonValue(c.text)), c.written);
    // Member names are escaped by the same rules as string values.
    EXPECT_EQ(toJsonText(JsonValue(Object{{"k\"", JsonValue()}})), "{\n    \"k\\\"\": null\n}");
}

TEST(JsonWriter, WrittenTextReadsBackToTheSameTree)
{
    const std::string text = R"({"themes": [{"name": "Dusk \"2\"", "like": 3,
        "swatches": [{"mode": "cmyk", "values": [0, 0.25, 0.5, 1]}], "tags": {}}],
        "totalCount": 1, "ctl": "\u0001\t", "flag": false, "none": null})";
    JsonValue first;
    JsonValue second;
    ReadResult result;
    // On failure, ReadResult carries the message printed with the assertion. The second read
    // parses the writer's own output.
    ASSERT_TRUE(readJson(text, first, result, 0, 0)) << result.message;
    ASSERT_TRUE(readJson(toJsonText(first), second, result, 0, 0)) << result.message;
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace jorvi::serialize
