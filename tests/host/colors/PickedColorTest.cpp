// The colour arithmetic of the host's colour dialogs: hex text, HSB and Lab round trips,
// and the shift the colour-group editor applies to every colour.
#include "colors/PickedColor.h"

#include <gtest/gtest.h>

using namespace lumarch::colors;

namespace {

void expectNear(const Rgb& actual, const Rgb& expected, double tolerance, const std::string& what)
{
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << what << ", component " << i;
}

TEST(PickedColor, HexTextReadsTheColoursAUserTypes)
{
    struct Case {
        const char* text;
        std::optional<Rgb> rgb;
    };
    const Case cases[] = {
        {"#33cc99", Rgb{0.2, 0.8, 0.6}},
        {"33CC99", Rgb{0.2, 0.8, 0.6}},
        {"  #F80 ", Rgb{1, 136 / 255.0, 0}},
        {"#000000", Rgb{0, 0, 0}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#12345", std::nullopt},
        {"#1234567", std::nullopt},
        {"#12345g", std::nullopt},
        {"##123456", std::nullopt},
        {"#12 345", std::nullopt},
    };
    for (const Case& c : cases) {
        auto got = parseHex(c.text);
        ASSERT_EQ(got.has_value(), c.rgb.has_value()) << c.text;
        if (got) expectNear(*got, *c.rgb, 1e-12, c.text);
    }
    // Out of range components are clamped, halves rounded to the nearer level.
    EXPECT_EQ(formatHex({1.5, -0.2, 0.5}), "#ff0080");
    for (const char* text : {"#33cc99", "#ff8800", "#010203", "#fefefe"}) EXPECT_EQ(formatHex(*parseHex(text)), text);
}

TEST(PickedColor, HsbRoundTripsAndKnownHues)
{
    const Rgb colors[] = {{1, 0, 0},       {0, 1, 0}, {0, 0, 1}, {1, 1, 0},       {0, 1, 1},      {1, 0, 1},
                          {0.5, 0.5, 0.5}, {0, 0, 0}, {1, 1, 1}, {0.2, 0.8, 0.6}, {0.9, 0.1, 0.4}};
    for (const Rgb& rgb : colors) {
        const Rgb hsb = hsbFromRgb(rgb);
        EXPECT_GE(hsb[0], 0);
        EXPECT_LT(hsb[0], 360);
        expectNear(rgbFromHsb(hsb), rgb, 1e-12, "round trip");
    }
    EXPECT_NEAR(hsbFromRgb({0, 1, 1})[0], 180, 1e-12);
    EXPECT_NEAR(hsbFromRgb({0.9, 0.1, 0.4})[0], 337.5, 1e-12);  // a hue past 300 stays positive
    EXPECT_EQ(hsbFromRgb({0.5, 0.5, 0.5})[1], 0);
    // Hues outside one turn come back into it.
    expectNear(rgbFromHsb({480, 1, 1}), {0, 1, 0}, 1e-12, "480 degrees");
    expectNear(rgbFromHsb({-120, 1, 1}), {0, 0, 1}, 1e-12, "-120 degrees");
}

TEST(PickedColor, ModelsConvertThroughTheHostsConversion)
{
    // In-gamut colours survive Lab both ways.
    for (const Rgb& rgb : {Rgb{0.2, 0.8, 0.6}, Rgb{1, 0, 0}, Rgb{0.5, 0.5, 0.5}, Rgb{0.1, 0.2, 0.9}}) {
        const PickedColor lab = PickedColor::fromRgb(rgb, ColorModel::Lab);
        ASSERT_EQ(lab.c.size(), 3u);
        expectNear(lab.rgb(), rgb, 2e-3, "Lab");
        expectNear(lab.in(ColorModel::HSB).in(ColorModel::RGB).rgb(), rgb, 2e-3, "Lab to HSB to RGB");
    }
    // White is L 100; gray is ink, so 1 is black.
    EXPECT_NEAR(PickedColor::fromRgb({1, 1, 1}, ColorModel::Lab).c[0], 100, 0.01);
    expectNear(PickedColor{ColorModel::Gray, {1}}.rgb(), {0, 0, 0}, 1e-12, "gray ink");
    // CMYK to gray and back keeps a neutral's black, not a rich black through RGB.
    const PickedColor gray = PickedColor{ColorModel::CMYK, {0, 0, 0, 0.4}}.in(ColorModel::Gray);
    ASSERT_EQ(gray.c.size(), 1u);
    EXPECT_NEAR(gray.c[0], 0.4, 1e-9);
    const PickedColor cmyk = gray.in(ColorModel::CMYK);
    EXPECT_NEAR(cmyk.c[3], 0.4, 1e-9);
    EXPECT_NEAR(cmyk.c[0], 0, 1e-9);
    // A model converts to itself unchanged.
    const PickedColor odd{ColorModel::Lab, {50, 120, -120}};
    EXPECT_EQ(odd.in(ColorModel::Lab).c, odd.c);
}

TEST(PickedColor, ShiftTurnsHuesAndMovesSaturationAndBrightness)
{
    struct Case {
        const char* what;
        Rgb from;
        ColorShift by;
        Rgb to;
    };
    const Case cases[] = {
        {"red +120 is green", {1, 0, 0}, {120, 0, 0}, {0, 1, 0}},
        {"red +240 is blue", {1, 0, 0}, {240, 0, 0}, {0, 0, 1}},
        {"red -120 is blue", {1, 0, 0}, {-120, 0, 0}, {0, 0, 1}},
        {"a full turn is no change", {0.2, 0.8, 0.6}, {360, 0, 0}, {0.2, 0.8, 0.6}},
        {"yellow +180 is blue", {1, 1, 0}, {180, 0, 0}, {0, 0, 1}},
        {"a gray has no hue to turn", {0.5, 0.5, 0.5}, {90, 0, 0}, {0.5, 0.5, 0.5}},
        {"no saturation is a gray", {1, 0, 0}, {0, -1, 0}, {1, 1, 1}},
        {"half the saturation", {1, 0, 0}, {0, -0.5, 0}, {1, 0.5, 0.5}},
        {"half the brightness", {1, 1, 0}, {0, 0, -0.5}, {0.5, 0.5, 0}},
        {"half way to full brightness", {0.5, 0, 0}, {0, 0, 0.5}, {0.75, 0, 0}},
        {"shifts past the ends stop there", {0.5, 0, 0}, {0, 0, 3}, {1, 0, 0}},
    };
    for (const Case& c : cases) expectNear(shifted(c.from, c.by), c.to, 1e-12, c.what);
}

}  // namespace
