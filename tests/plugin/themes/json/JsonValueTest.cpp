/*
 * Tests JsonValue, a tagged value with fixed tag numbers whose typed accessors throw
 * MismatchedType on any other tag. Member lookup returns a shared null when a name is missing, and
 * at() throws out_of_range for a bad index. asRoundedInteger rounds half away from zero and
 * saturates. Setters replace whatever was there before. Copies are deep and compare equal, and a
 * moved-from value is null. Values taken from the value's own children and trees 300000 levels
 * deep must be handled.
 */
#include "themes/json/JsonValue.h"
#include "themes/json/JsonReader.h"
#include "themes/json/MismatchedType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace jorvi::serialize {
namespace {

using Object = JsonValue::Object;
using Array = JsonValue::Array;

TEST(JsonValue, DefaultIsNullAndSharedValuesAreNullAndTrue)
{
    EXPECT_EQ(JsonValue().type(), JsonType::Null);
    EXPECT_TRUE(JsonValue::null().isNull());
    EXPECT_TRUE(JsonValue::trueValue().asBoolean());
}

TEST(JsonValue, TagsHaveTheirFixedNumbers)
{
    // The tag numbers run from Object 0 to Null 6; the accessor test relies on this order.
    EXPECT_EQ(static_cast<int>(JsonValue(Object{}).type()), 0);
    EXPECT_EQ(static_cast<int>(JsonValue(Array{}).type()), 1);
    EXPECT_EQ(static_cast<int>(JsonValue("s").type()), 2);
    EXPECT_EQ(static_cast<int>(JsonValue(1.0).type()), 3);
    EXPECT_EQ(static_cast<int>(JsonValue(std::int64_t{1}).type()), 4);
    EXPECT_EQ(static_cast<int>(JsonValue(false).type()), 5);
    EXPECT_EQ(static_cast<int>(JsonValue().type()), 6);
}

// Every accessor succeeds on its own tag and throws MismatchedType on all others.
TEST(JsonValue, TypedAccessorsAcceptOnlyTheirOwnTag)
{
    // Values are listed in tag order, so an index equal to the accessor's index pairs each
    // accessor with its own tag. Null, at index 6, has no accessor and so only shows up in the
    // throwing cases.
    const std::vector<JsonValue> values = {JsonValue(Object{}), JsonValue(Array{}),         JsonValue("text"),
                                           JsonValue(2.0),      JsonValue(std::int64_t{2}), JsonValue(true),
                                           JsonValue()};
    const std::vector<std::function<void(const JsonValue&)>> accessors = {
        [](const JsonValue& v) { v.asObject(); },  [](const JsonValue& v) { v.asArray(); },
        [](const JsonValue& v) { v.asString(); },  [](const JsonValue& v) { v.asNumber(); },
        [](const JsonValue& v) { v.asInteger(); }, [](const JsonValue& v) { v.asBoolean(); },
    };
    for (std::size_t value = 0; value < values.size(); ++value) {
        for (std::size_t accessor = 0; accessor < accessors.size(); ++accessor) {
            SCOPED_TRACE("value tag " + std::to_string(value) + ", accessor " + std::to_string(accessor));
            if (value == accessor) {
                EXPECT_NO_THROW(accessors[accessor](values[value]));
            } else {
                EXPECT_THROW(accessors[accessor](values[value]), MismatchedType);
            }
        }
    }
}

TEST(JsonValue, MismatchedTypeIsALibraryExceptionWithItsText)
{
    try {
        JsonValue().asString();
        FAIL() << "no exception";
    } catch (const jorvi::Exception& e) {
        // The exact text is checked through the jorvi::Exception base class.
        EXPECT_STREQ(e.what(), "Require failure: The invoked JsonValue method assumes a value type does not match the "
                               "object's actual type");
    }
}

TEST(JsonValue, ArrayIndexOutsideTheArrayThrowsOutOfRange)
{
    const JsonValue array(Array(5, JsonValue(1.0)));
    EXPECT_EQ(array.at(4).asNumber(), 1.0);
    // Indices 5, -1 and the smallest ptrdiff_t all fall outside five elements and must throw with
    // this message.
    for (std::ptrdiff_t index : {std::ptrdiff_t{5}, std::ptrdiff_t{-1}, std::numeric_limits<std::ptrdiff_t>::min()}) {
        try {
            array.at(index);
            ADD_FAILURE() << "index " << index;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Index into JsonValue array is out of bounds");
        }
    }
    EXPECT_THROW(JsonValue(Object{}).at(0), MismatchedType);
}

TEST(JsonValue, MemberLookupGivesSharedNullWhenAbsent)
{
    const JsonValue object(Object{{"name", JsonValue("Sea")}});
    EXPECT_EQ(object["name"].asString(), "Sea");
    // A missing name returns a reference to the one shared null, so both addresses are equal,
    // while find returns nullptr.
    EXPECT_EQ(&object["missing"], &JsonValue::null());
    EXPECT_EQ(object.find("missing"), nullptr);
    EXPECT_THROW(JsonValue(Array{})["name"], MismatchedType);
    EXPECT_THROW(JsonValue("name")["name"], MismatchedType);
}

TEST(JsonValue, RoundedIntegerRoundsHalfAwayFromZeroAndSaturates)
{
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // 0.49999999999999994 is included because adding 0.5 to it in double arithmetic rounds to 1.0,
    // yet the expected result is 0. 9223372036854774784 is the largest double below 2^63 and
    // converts exactly, while 2^63 and +infinity saturate to max. NaN gives 0.
    const struct {
        double number;
        std::int64_t expected;
    } cases[] = {
        {7.0, 7},
        {2.5, 3},
        {-2.5, -3},
        {2.4999, 2},
        {-0.4, 0},
        {0.49999999999999994, 0},  // the largest double below one half
        {4503599627370497.0, 4503599627370497},  // odd, above 2^52: no fraction to round
        {9223372036854774784.0, 9223372036854774784},
        {9223372036854775808.0, max},
        {1e300, max},
        {-9223372036854775808.0, min},
        {-1e300, min},
        {std::numeric_limits<double>::infinity(), max},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonValue(c.number).asRoundedInteger(), c.expected) << c.number;
    EXPECT_THROW(JsonValue(std::int64_t{7}).asRoundedInteger(), MismatchedType);
}

TEST(JsonValue, SettersReplaceThePayloadWhateverItWas)
{
    // Each setter changes the tag as well as the payload, starting from an array that holds a
    // nested object.
    JsonValue value(Array{JsonValue("a"), JsonValue(Object{{"k", JsonValue(1.0)}})});
    value.setString("text");
    EXPECT_EQ(value.asString(), "text");
    value.setNumber(1.5);
    EXPECT_EQ(value.asNumber(), 1.5);
    value.setInteger(-4);
    EXPECT_EQ(value.asInteger(), -4);
    value.setObject(Object{{"b", JsonValue(true)}});
    EXPECT_TRUE(value["b"].asBoolean());
    value.setBoolean(false);
    EXPECT_FALSE(value.asBoolean());
    value.setNull();
    EXPECT_TRUE(value.isNull());
}

TEST(JsonValue, SettingFromOwnChildKeepsTheChild)
{
    JsonValue value(Array{JsonValue(Array{JsonValue("inner")})});
    // The argument refers into the array being replaced, so the child must survive until the
    // replacement is done.
    value.setArray(value.at(0).asArray());
    EXPECT_EQ(value.at(0).asString(), "inner");

    JsonValue object(Object{{"k", JsonValue(Object{{"j", JsonValue(2.0)}})}});
    object = object["k"];
    EXPECT_EQ(object["j"].asNumber(), 2.0);

    JsonValue nested(Array{JsonValue(Array{JsonValue("deep")})});
    // The source is a child of the target, so moving it must not free it early.
    nested = std::move(nested.at(0));
    EXPECT_EQ(nested.at(0).asString(), "deep");
}

TEST(JsonValue, CopiesAreDeepAndIndependent)
{
    JsonValue original(Object{{"list", JsonValue(Array{JsonValue("x"), JsonValue(Object{})})}});
    JsonValue copy = original;
    EXPECT_EQ(copy, original);
    // Changing the copy's nested string leaves the original's unchanged.
    copy.asObject()["list"].at(0).setString("changed");
    EXPECT_EQ(original["list"].at(0).asString(), "x");
    EXPECT_FALSE(copy == original);

    JsonValue assigned(3.0);
    assigned = original;
    EXPECT_EQ(assigned, original);
    assigned = assigned;  // self-assignment leaves it intact
    EXPECT_EQ(assigned, original);
}

TEST(JsonValue, EqualityTellsNumberFromIntegerAndComparesNames)
{
    // A Number and an Integer holding the same value are unequal because their tags differ.
    EXPECT_FALSE(JsonValue(1.0) == JsonValue(std::int64_t{1}));
    EXPECT_FALSE(JsonValue(Object{{"a", JsonValue()}}) == JsonValue(Object{{"b", JsonValue()}}));
    EXPECT_FALSE(JsonValue(Array{JsonValue(1.0)}) == JsonValue(Array{JsonValue(2.0)}));
    EXPECT_TRUE(JsonValue(Array{JsonValue("s")}) == JsonValue(Array{JsonValue("s")}));
}

TEST(JsonValue, MovedFromValueIsNull)
{
    JsonValue source("text");
    JsonValue target = std::move(source);
    // The move leaves the source tagged Null.
    EXPECT_TRUE(source.isNull());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(target.asString(), "text");
}

// A tree far deeper than the call stack could recurse through: reading without
// a depth limit, copying, comparing and destroying must all cope.
TEST(JsonValue, VeryDeepTreeIsReadCopiedComparedAndFreed)
{
    // 300000 levels, read with a depth limit of 0, then copied, compared, changed at the top and
    // destroyed.
    constexpr std::size_t depth = 300000;
    const std::string text = std::string(depth, '[') + std::string(depth, ']');
    JsonValue tree;
    ReadResult result;
    ASSERT_TRUE(readJson(text, tree, result, 0, 0)) << result.message;
    JsonValue copy = tree;
    EXPECT_EQ(copy, tree);
    copy.at(0) = JsonValue(1.0);
    EXPECT_FALSE(copy == tree);
}

}  // namespace
}  // namespace jorvi::serialize
