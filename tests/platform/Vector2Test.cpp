/*
 * Checks that normalising gives unit length down to a limit of 0.00001: a vector exactly that long
 * still becomes (0, -1), while 0.000009 becomes zero.
 */
#include <gtest/gtest.h>

#include "platform/Vector2.h"

TEST(Vector2, OnlyVectorsShorterThanTheLimitNormaliseToZero) {
    struct Case {
        Vector2 v;
        Vector2 expected;
    };
    const Case cases[] = {
        {{3, 4}, {0.6f, 0.8f}},
        {{0, 0}, {0, 0}},
        {{0.000009f, 0}, {0, 0}},
        {{0.00002f, 0}, {1, 0}},
        {{0, -0.00001f}, {0, -1}},
    };
    for (const Case& c : cases) {
        const Vector2 n = c.v.Normalized();
        EXPECT_NEAR(n.x, c.expected.x, 1e-5f) << c.v.ToString();
        EXPECT_NEAR(n.y, c.expected.y, 1e-5f) << c.v.ToString();
    }
}
