/*
 * Checks lm::ConvertValues(colorType, fromFormat, src, toFormat, dst), which returns 1 whenever it
 * handles the colour type. The pointer types show value format 1 is bytes, 2 is 16-bit words and 3
 * is doubles. The tests cover scaling between these, rounding, clamping of out-of-range, infinite
 * and NaN input, and what happens with unknown types and formats.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "formats/ConvertValues.h"

namespace {

// Always converts to doubles (format 3); n only sizes the output and must match the colour type's
// component count.
std::vector<double> ToDouble(int32_t type, int32_t from, const void* src, size_t n)
{
    std::vector<double> out(n);
    EXPECT_EQ(lm::ConvertValues(type, from, src, 3, out.data()), 1);
    return out;
}

TEST(ConvertValues, ByteToDouble)
{
    const uint8_t cmyk[4] = {128, 0, 255, 1};
    const auto c = ToDouble(5, 1, cmyk, 4);
    EXPECT_EQ(c[0], 0.5);  // rounded to two decimals for CMYK
    // 1/255 is about 0.004, which rounds to 0.00.
    EXPECT_EQ(c[3], 0.0);
    const uint8_t rgb[3] = {128, 0, 255};
    EXPECT_DOUBLE_EQ(ToDouble(4, 1, rgb, 3)[0], 128.0 / 255.0);
    const uint8_t lab[3] = {255, 128, 0};
    // Lab bytes map L by 100/255 and a, b by subtracting 128, so 255, 128, 0 become 100, 0, -128.
    EXPECT_EQ(ToDouble(3, 1, lab, 3), (std::vector<double>{100, 0, -128}));
}

TEST(ConvertValues, DoubleToByteRoundsAndClamps)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double rgb[3] = {1.2, -0.3, 0.5};
    uint8_t out[4] = {};
    ASSERT_EQ(lm::ConvertValues(4, 3, rgb, 1, out), 1);
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(out[1], 0);
    // 0.5 * 255 = 127.5 rounds up to 128, while 1.2 and -0.3 clamp to 255 and 0.
    EXPECT_EQ(out[2], 128);
    const double lab[3] = {50, -200, nan};
    ASSERT_EQ(lm::ConvertValues(3, 3, lab, 1, out), 1);
    // L 50 scales to 127.5 and rounds to 128; a -200 clamps to -128, which is byte 0; the NaN b
    // also gives 0.
    EXPECT_EQ(out[0], 128);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 0);
    const double gray[1] = {std::numeric_limits<double>::infinity()};
    ASSERT_EQ(lm::ConvertValues(2, 3, gray, 1, out), 1);
    EXPECT_EQ(out[0], 255);
}

TEST(ConvertValues, SixteenBitPaths)
{
    struct Case {
        int32_t type;
        uint16_t in;
        int component;
        uint8_t byte;
        double dbl;
    };
    // byte and dbl are the expected results for the one non-zero component. RGB 257 is 257/257 = 1
    // as a byte; Lab a 65408 is 65408/256 - 128 = 127.5 as a double and 255 as a byte.
    const Case cases[] = {
        {4, 65535, 0, 255, 1.0},   {4, 257, 0, 1, 257.0 / 65535},
        {3, 65535, 0, 255, 100.0}, {3, 65408, 1, 255, 65408 / 256.0 - 128},
        {3, 32768, 1, 128, 0.0},   {3, 127, 2, 0, 127 / 256.0 - 128},
    };
    for (const auto& c : cases) {
        uint16_t words[3] = {0, 0, 0};
        words[c.component] = c.in;
        uint8_t bytes[3];
        double doubles[3];
        ASSERT_EQ(lm::ConvertValues(c.type, 2, words, 1, bytes), 1);
        ASSERT_EQ(lm::ConvertValues(c.type, 2, words, 3, doubles), 1);
        EXPECT_EQ(bytes[c.component], c.byte) << c.type << " " << c.in;
        EXPECT_DOUBLE_EQ(doubles[c.component], c.dbl) << c.type << " " << c.in;
    }
    const uint8_t lab8[3] = {255, 128, 1};
    uint16_t w[3];
    // Byte to word for Lab: L 255 becomes 65535, while a and b move up eight bits, so 128 gives
    // 32768 and 1 gives 256.
    ASSERT_EQ(lm::ConvertValues(3, 1, lab8, 2, w), 1);
    EXPECT_EQ(w[0], 65535);
    EXPECT_EQ(w[1], 32768);
    EXPECT_EQ(w[2], 256);
    const double lab[3] = {100, 127, -128};
    ASSERT_EQ(lm::ConvertValues(3, 3, lab, 2, w), 1);
    EXPECT_EQ(w[0], 65535);
    // a 127 maps to (127 + 128) * 256 = 65280, not 65535.
    EXPECT_EQ(w[1], 65280);
    EXPECT_EQ(w[2], 0);
}

TEST(ConvertValues, UnknownTypesFailAndUnknownFormatsWriteNothing)
{
    const uint8_t in[4] = {1, 2, 3, 4};
    uint8_t out[32];
    std::memset(out, 0xAB, sizeof out);
    // Colour types 1 and 7 return 0.
    EXPECT_EQ(lm::ConvertValues(1, 1, in, 3, out), 0);
    EXPECT_EQ(lm::ConvertValues(7, 1, in, 3, out), 0);
    // Unknown value formats 0 and 4 still return 1; the 0xAB fill shows that nothing was written.
    EXPECT_EQ(lm::ConvertValues(4, 0, in, 3, out), 1);
    EXPECT_EQ(lm::ConvertValues(4, 1, in, 4, out), 1);
    EXPECT_EQ(out[0], 0xAB);
    EXPECT_EQ(lm::ConvertValues(5, 1, in, 1, out), 1);  // equal formats copy
    EXPECT_EQ(std::memcmp(in, out, 4), 0);
}

}  // namespace
