// Colour differences and the colours people type on the command line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ColorDistance.h"

namespace {

using swatchbook::Lab;

// A pair of Lab colours and their expected CIEDE2000 difference.
struct Pair {
    Lab a, b;
    double expected;
};

// Reference pairs published with the CIEDE2000 formula, chosen to cover the
// hue-angle wrap-arounds, neutral colours and large and small differences.
const Pair kReferencePairs[] = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(ColorDistance, MatchesThePublishedReferencePairs)
{
    for (const Pair& p : kReferencePairs) {
        SCOPED_TRACE(testing::PrintToString(p.a) + " " + testing::PrintToString(p.b));
        // Checking both argument orders proves the difference symmetric; the tolerance of 0.00005
        // is half a unit in the fourth decimal, the precision of the listed values.
        EXPECT_NEAR(swatchbook::DeltaE2000(p.a, p.b), p.expected, 0.00005);
        EXPECT_NEAR(swatchbook::DeltaE2000(p.b, p.a), p.expected, 0.00005);
    }
}

TEST(ColorDistance, ReadsTheColoursPeopleType)
{
    // Lab is indexed 0 to 2 and each component must lie within 0.05 of the wanted value; an unread
    // colour fails with its own message.
    const auto near = [](const std::optional<Lab>& got, const Lab& want) {
        if (!got) return testing::AssertionFailure() << "not read";
        for (size_t i = 0; i < 3; ++i)
            if (std::abs((*got)[i] - want[i]) > 0.05)
                return testing::AssertionFailure() << testing::PrintToString(*got);
        return testing::AssertionSuccess();
    };
    // Hex white and black map to L 100 and L 0, with a and b both zero.
    EXPECT_TRUE(near(swatchbook::ParseColor("#FFFFFF"), {100, 0, 0}));
    EXPECT_TRUE(near(swatchbook::ParseColor("#000000"), {0, 0, 0}));
    EXPECT_TRUE(near(swatchbook::ParseColor("#ff0000"), swatchbook::RgbToLab({1, 0, 0})));
    // lab() accepts spaces or commas between components, an explicit '+' sign and surrounding
    // whitespace.
    EXPECT_TRUE(near(swatchbook::ParseColor(" lab(52.5 -10 +20.25) "), {52.5, -10, 20.25}));
    EXPECT_TRUE(near(swatchbook::ParseColor("lab(52.5, -10, 20.25)"), {52.5, -10, 20.25}));
    // cmyk takes four values, plain or with '%'; full black gives Lab black, and 0 100 100 0
    // matches pure red from RgbToLab.
    EXPECT_TRUE(near(swatchbook::ParseColor("cmyk(0 0 0 100)"), {0, 0, 0}));
    EXPECT_TRUE(near(swatchbook::ParseColor("cmyk(0% 100% 100% 0%)"), swatchbook::RgbToLab({1, 0, 0})));
    // Rejected: empty input, three-digit hex, hex without '#', a non-hex digit, too few or too
    // many components, a non-number, a missing parenthesis or closing ')', unknown functions such
    // as rgb, and NaN.
    for (const char* bad : {"", "#fff", "#12345g", "ff0000", "lab(1 2)", "lab(1 2 3 4)", "lab(1 2 x)", "lab 1 2 3",
                            "cmyk(1 2 3)", "rgb(1 2 3)", "lab(nan 0 0)", "lab(1 2 3"})
        EXPECT_FALSE(swatchbook::ParseColor(bad)) << bad;
}

}  // namespace
