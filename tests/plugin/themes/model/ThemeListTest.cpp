/*
 * Tests the pieces that turn a parsed themes document into colours and a swatch list.
 * ThemeSwatchColor checks one swatch's mode and values and converts them. BuildThemeList walks a
 * theme array into groups and entries while counting failures. ParseThemesDocument rejects input
 * it cannot read.
 */
#include "themes/model/ThemeList.h"
#include "themes/model/ThemeColors.h"

#include <gtest/gtest.h>

#include <vector>

namespace lm::themes {
namespace {

using jorvi::serialize::JsonValue;

// A parse failure is reported through EXPECT, so the test is marked failed but carries on with the
// null value.
JsonValue Parse(const std::string& text)
{
    JsonValue v;
    EXPECT_TRUE(ParseThemesDocument(text, v)) << text;
    return v;
}

TEST(ThemeColorsTest, LabValuesAreScaledBeforeTheHostConverts)
{
    std::vector<double> asked;
    // Records the Lab triple it is handed and answers a fixed colour, so the test sees both the
    // scaling and that the converter's result is used.
    LabToRgb convert = [&](const double lab[3], double rgb[3]) {
        asked.assign(lab, lab + 3);
        rgb[0] = 0.25, rgb[1] = 0.5, rgb[2] = 0.75;
        return true;
    };
    auto c = ThemeSwatchColor(Parse(R"({"mode": "lab", "values": [0.5, 0.5, 0.5]})"), convert);
    ASSERT_TRUE(c);
    // The expected values fit L = floor(100v) and a, b = floor(256v) - 128. So 0.5 gives 50 for L,
    // and 128 - 128 = 0 for a and b.
    EXPECT_EQ(asked, (std::vector<double>{50, 0, 0}));
    EXPECT_EQ(c->kind, kLMThreeColor);
    EXPECT_DOUBLE_EQ(c->c.rgb.blue, 0.75);
    // Flooring: 0.999 gives L 99 and b 127; 0 gives a -128.
    ThemeSwatchColor(Parse(R"({"mode": "lab", "values": [0.999, 0, 0.999]})"), convert);
    EXPECT_EQ(asked, (std::vector<double>{99, -128, 127}));
    // A conversion that fails leaves the colour out.
    EXPECT_FALSE(ThemeSwatchColor(Parse(R"({"mode": "lab", "values": [0.5, 0.5, 0.5]})"),
                                  [](const double*, double*) { return false; }));
}

TEST(ThemeColorsTest, HsvHueIsAFractionOfTheCircle)
{
    // A hue of 0.5 is half a turn, 180 degrees, which at full saturation and value is cyan. No
    // converter is passed, and this hsv swatch needs none.
    auto c = ThemeSwatchColor(Parse(R"({"mode": "hsv", "values": [0.5, 1, 1]})"), nullptr);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->c.rgb.red, 0, 1e-12);
    EXPECT_NEAR(c->c.rgb.green, 1, 1e-12);
    EXPECT_NEAR(c->c.rgb.blue, 1, 1e-12);
    double rgb[3];
    // HsvToRgb takes the hue in degrees. Zero saturation gives a grey equal to the value.
    HsvToRgb(0, 0, 0.5, rgb);
    EXPECT_EQ(std::vector<double>(rgb, rgb + 3), (std::vector<double>{0.5, 0.5, 0.5}));
    HsvToRgb(360, 1, 1, rgb);  // a full turn is red again
    EXPECT_EQ(std::vector<double>(rgb, rgb + 3), (std::vector<double>{1, 0, 0}));
}

TEST(ThemeColorsTest, SwatchesThatDoNotFitAreLeftOut)
{
    // In order, these are: too few values, a value above 1, a string value, cmyk with three
    // values, a mode in capitals, a non-string mode, no mode at all, and values given as an
    // object.
    const char* bad[] = {
        R"({"mode": "rgb", "values": [1, 0]})",
        R"({"mode": "rgb", "values": [1, 0, 1.5]})",
        R"({"mode": "rgb", "values": [1, "0", 0]})",
        R"({"mode": "cmyk", "values": [0, 0, 0]})",
        R"({"mode": "RGB", "values": [1, 0, 0]})",
        R"({"mode": 1, "values": [1, 0, 0]})",
        R"({"values": [1, 0, 0]})",
        R"({"mode": "rgb", "values": {"r": 1}})",
    };
    for (const char* s : bad) EXPECT_FALSE(ThemeSwatchColor(Parse(s), nullptr)) << s;
    // For cmyk, values past the fourth are ignored, and the fourth is black.
    auto cmyk = ThemeSwatchColor(Parse(R"({"mode": "cmyk", "values": [0.1, 0.2, 0.3, 0.4, 0.9]})"), nullptr);
    ASSERT_TRUE(cmyk);
    EXPECT_EQ(cmyk->kind, kLMFourColor);
    EXPECT_DOUBLE_EQ(cmyk->c.f.black, 0.4);
}

TEST(ThemeListTest, MalformedThemesAreSkippedAndCountedWithoutStoppingTheRest)
{
    ThemeSwatchList list;
    std::vector<ThemeEntry> entries;
    // A swatch object that does not fit is only left out: Two keeps one colour. The counts tally
    // themes read and themes failed.
    auto counts = BuildThemeList(Parse(R"([
        {"name": "One", "user": "ana", "like": 3, "swatches": [{"mode": "rgb", "values": [1, 0, 0]}, 5]},
        {"name": "Two", "swatches": [{"mode": "rgb", "values": [0, 1, 0]}, {"mode": "x"}]},
        {"name": "Three", "swatches": [{"mode": "rgb", "values": [0, 0, 1]}]}])"),
                                 nullptr, list, entries);
    // "One" has a swatch that is not an object: the whole theme goes, and leaves no group.
    EXPECT_EQ(counts.read, 2);
    EXPECT_EQ(counts.failed, 1);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(list.CountGroups(), 2u);
    // Each entry refers to its group by index into the list.
    EXPECT_EQ(list.Group(entries[0].group).name, "Two");
    EXPECT_EQ(list.Group(entries[0].group).colors.size(), 1u);
    EXPECT_EQ(list.Group(entries[1].group).name, "Three");

    // A rebuild replaces the list.
    BuildThemeList(Parse(R"([{"name": "Solo", "user": "ben", "like": 2, "swatches": []}])"), nullptr, list, entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(list.CountGroups(), 1u);
    // The owner comes from the user member and likes from the like member.
    EXPECT_EQ(entries[0].owner, "ben");
    EXPECT_EQ(entries[0].likes, 2);
}

TEST(ThemeListTest, DeeplyNestedDocumentsFailToParse)
{
    // 600 levels of nesting make the parse fail, and the output value is left null.
    std::string deep = "{\"themes\": " + std::string(600, '[') + std::string(600, ']') + "}";
    JsonValue v;
    EXPECT_FALSE(ParseThemesDocument(deep, v));
    EXPECT_TRUE(v.isNull());
}

}  // namespace
}  // namespace lm::themes
