/*
 * Checks the weighted pick in two ways: a table feeds fixed draws to GetChanceAt, where the result
 * is exact, and a seeded run of GetChance checks that real draws land in the right proportions.
 * One unit of weight spans 10000 of the draw, so with 30 in front a draw of 299999 still picks
 * entry 0 and 300000 moves on to entry 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/GameManager.h"
#include "engine/random/Random.h"

TEST(GetChance, PicksTheFirstEntryWhoseRunningSumPassesTheDraw) {
    struct Case {
        std::vector<float> list;
        bool max100;
        float r;
        int expected;
    };
    const Case cases[] = {
        // Percentages of 100: what the entries leave is a miss.
        {{30, 50}, true, 0.0f, 0},
        {{30, 50}, true, 299999.0f, 0},
        {{30, 50}, true, 300000.0f, 1},
        {{30, 50}, true, 799999.0f, 1},
        {{30, 50}, true, 800000.0f, -1},
        {{30, 50}, true, 1000000.0f, -1},
        // Weights: the total is their sum, and a draw of exactly the total misses.
        {{1, 1, 2}, false, 0.0f, 0},
        {{1, 1, 2}, false, 10000.0f, 1},
        {{1, 1, 2}, false, 20000.0f, 2},
        {{1, 1, 2}, false, 39999.0f, 2},
        {{1, 1, 2}, false, 40000.0f, -1},
        // Zero weights are never picked; an empty list always misses.
        {{0, 5}, false, 0.0f, 1},
        {{}, false, 0.0f, -1},
        {{}, true, 0.0f, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameManager::GetChanceAt(c.list, c.max100, c.r), c.expected)
            << "r " << c.r << " max100 " << c.max100 << " entries " << c.list.size();
    }
}

TEST(GetChance, DrawsFollowTheWeightsWithAFixedSeed) {
    // The seed makes the run repeatable, so the tolerances below cannot pass on one run and fail
    // on the next.
    Random::InitState(7);
    int counts[3] = {0, 0, 0};
    int misses = 0;
    for (int i = 0; i < 20000; ++i) {
        const int pick = GameManager::GetChance({10, 20, 30}, true);
        if (pick < 0) {
            ++misses;
        } else {
            ++counts[pick];
        }
    }
    // The entries fill 60 of 100, so 0.4 of the draws must miss. At 20000 draws each margin is
    // more than four standard deviations.
    EXPECT_NEAR(counts[0] / 20000.0, 0.1, 0.01);
    EXPECT_NEAR(counts[1] / 20000.0, 0.2, 0.015);
    EXPECT_NEAR(counts[2] / 20000.0, 0.3, 0.015);
    EXPECT_NEAR(misses / 20000.0, 0.4, 0.015);
    for (int i = 0; i < 1000; ++i) {
        const int pick = GameManager::GetChance({1, 3}, false);
        EXPECT_TRUE(pick == 0 || pick == 1) << "weights that fill the total never miss short of the end";
    }
}
