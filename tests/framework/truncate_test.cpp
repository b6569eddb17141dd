// A value nobody meant (NaN, infinity, beyond the 32-bit range) read as an integer must not bring a panel
// down: truncation toward zero, saturating, NaN as 0.
#include "truncate.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Truncation, TowardZeroSaturatingAndNaN)
{
    struct Case { double in; int32_t out; };
    for (Case c : {Case{0.99, 0}, {1.5, 1}, {2.0, 2}, {-1.7, -1}, {3e9, INT32_MAX}, {-3e9, INT32_MIN},
                   {1.0 / 0.0, INT32_MAX}, {-1.0 / 0.0, INT32_MIN}, {0.0 / 0.0, 0}})
        EXPECT_EQ(truncate_to_int(c.in), c.out) << c.in;
}
