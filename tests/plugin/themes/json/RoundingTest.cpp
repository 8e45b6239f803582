/*
 * Pins roundNumber for each mode. Mode 1 rounds halves away from zero, mode 2 truncates toward
 * zero, mode 3 floors and mode 4 ceils. Modes 0, 5 and -1 return the value unchanged.
 */
#include "themes/json/Rounding.h"

#include <gtest/gtest.h>

namespace jorvi::serialize {
namespace {

TEST(Rounding, EachModeOnHalvesAndFractions)
{
    const struct {
        int mode;
        double value;
        double expected;
    } cases[] = {
        {1, 2.5, 3.0},   {1, -2.5, -3.0}, {1, 2.4, 2.0},   {1, -2.6, -3.0}, {2, 2.7, 2.0},
        {2, -2.7, -2.0}, {3, 2.7, 2.0},   {3, -2.2, -3.0}, {4, 2.2, 3.0},   {4, -2.7, -2.0},
        {0, 2.7, 2.7},   {5, -2.5, -2.5}, {-1, 0.5, 0.5},
    };
    for (const auto& c : cases) EXPECT_EQ(roundNumber(c.value, c.mode), c.expected) << c.mode << " " << c.value;
}

}  // namespace
}  // namespace jorvi::serialize
