/*
 * Checks the random generator for repeatable sequences, for bounds and for even spread. The
 * generator is one shared state, so each test seeds it before drawing; with fixed seeds the
 * statistical checks give the same result on each run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/random/Random.h"

namespace {
// Seeds anew on each call, so two calls with the same seed both start from the first draw and can
// be compared.
std::vector<float> Draws(int seed, int count) {
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::value());
    return values;
}
}  // namespace

TEST(Random, TheSameSeedGivesTheSameDraws) {
    EXPECT_EQ(Draws(42, 100), Draws(42, 100));
    EXPECT_NE(Draws(42, 100), Draws(43, 100));
    // The standard Mersenne Twister: its first output for seed 5489 is 3499211612, so every platform
    // starts from the same value.
    EXPECT_FLOAT_EQ(Draws(5489, 1)[0], (3499211612u >> 8) / 16777215.0f);
}

TEST(Random, FloatRangesStayInsideBothEnds) {
    Random::InitState(7);
    struct Case {
        float min, max;
    };
    // The last pair is given backwards: a float range accepts its ends in either order, so the
    // bounds are sorted before checking.
    for (const Case& c : {Case{0, 1}, Case{0.75f, 1.25f}, Case{-0.2f, 0.2f}, Case{0.1f, 0.3f}, Case{5, 2}}) {
        float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        // Each extreme starts at the opposite end, so the draws have to pull it across. For 0.75
        // to 1.25 some draw must fall below 0.755 and another above 1.245.
        float seenLo = hi, seenHi = lo;
        for (int i = 0; i < 20000; ++i) {
            float r = Random::Range(c.min, c.max);
            ASSERT_GE(r, lo);
            ASSERT_LE(r, hi);
            seenLo = std::min(seenLo, r);
            seenHi = std::max(seenHi, r);
        }
        EXPECT_LT(seenLo, lo + (hi - lo) * 0.01f) << c.min << ".." << c.max;
        EXPECT_GT(seenHi, hi - (hi - lo) * 0.01f) << c.min << ".." << c.max;
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, IntRangesExcludeTheMaximumAndHitEveryValue) {
    Random::InitState(11);
    std::vector<int> counts(10, 0);
    for (int i = 0; i < 100000; ++i) {
        int r = Random::Range(-3, 7);
        ASSERT_GE(r, -3);
        ASSERT_LT(r, 7);
        // The checks above keep the index within 0 to 9: -3 counts at 0 and 6 at 9. 100000 draws
        // over ten values average 10000 each.
        ++counts[r + 3];
    }
    for (int count : counts) EXPECT_NEAR(count, 10000, 500);
    EXPECT_EQ(Random::Range(4, 4), 4);
    // Unlike a float range, an int range given backwards is not swapped; it returns its first
    // argument.
    EXPECT_EQ(Random::Range(4, 1), 4);
    for (int i = 0; i < 1000; ++i) {
        // The span here is 4294967295, too wide for a signed 32-bit int, so a plain subtraction of
        // the ends would overflow.
        int r = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(r, INT32_MAX);
    }
}

TEST(Random, ValueCoversTheUnitRangeEvenly) {
    Random::InitState(3);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(Random, PointsInsideTheUnitCircle) {
    Random::InitState(5);
    double sumX = 0, sumY = 0;
    int outerRing = 0;
    for (int i = 0; i < 20000; ++i) {
        Random::Point p = Random::InsideUnitCircle();
        float r2 = p.x * p.x + p.y * p.y;
        ASSERT_LE(r2, 1.0f);
        // A squared distance above 0.25 means a radius above 0.5. That ring holds 1 - 0.25 = 0.75
        // of the area, whereas a radius drawn evenly would put only half of the points there.
        if (r2 > 0.25f) ++outerRing;
        sumX += p.x;
        sumY += p.y;
    }
    EXPECT_NEAR(sumX / 20000, 0, 0.02);
    EXPECT_NEAR(sumY / 20000, 0, 0.02);
    EXPECT_NEAR(outerRing / 20000.0, 0.75, 0.02);  // uniform over the area, not the radius
}
