/*
 * Tests RandomPicker, which sorts weighted pairs by ascending weight and walks their running sum
 * up to a draw. PickUpAt takes the draw as an argument, so edges can be tested exactly, while
 * GetRandomPickUp is tested by counting many seeded draws.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "DataFixture.h"
#include "data/RandomPicker.h"
#include "engine/random/Random.h"

namespace {
using Entry = Pair<int, float>;
}  // namespace

TEST(RandomPicker, SortsByWeightAndPicksTheFirstRunningSumThatReachesTheDraw) {
    const std::vector<Entry> given = {{1, 70}, {2, 25}, {3, 5}};
    const RandomPicker picker(given);
    EXPECT_EQ(picker.totalWeight, 100.0f);
    EXPECT_EQ(picker.pair_list, (std::vector<Entry>{{3, 5}, {2, 25}, {1, 70}}));
    EXPECT_EQ(given, (std::vector<Entry>{{1, 70}, {2, 25}, {3, 5}}));

    struct Case {
        float r;
        int grade;
    };
    // The running sums are 5, 30 and 100, each belonging to its own pair: a draw of 5 still gives
    // 3, and 5.0001 gives 2.
    const Case cases[] = {{0, 3}, {4, 3}, {5, 3}, {5.0001f, 2}, {29, 2}, {30, 2}, {30.5f, 1}, {100, 1}};
    for (const Case& c : cases) EXPECT_EQ(picker.PickUpAt(c.r), c.grade) << c.r;
}

TEST(RandomPicker, EqualWeightsKeepTheirGivenOrder) {
    const RandomPicker picker({{7, 10}, {8, 5}, {9, 10}, {6, 5}});
    EXPECT_EQ(picker.pair_list, (std::vector<Entry>{{8, 5}, {6, 5}, {7, 10}, {9, 10}}));
}

TEST(RandomPicker, AZeroWeightIsNeverPickedNotEvenByAnExactZero) {
    // The zero weight sorts first with a running sum of 0, which a draw of 0 already reaches, so
    // it has to be passed over explicitly.
    const RandomPicker picker({{1, 10}, {4, 0}});
    EXPECT_EQ(picker.PickUpAt(0), 1);
    EXPECT_EQ(picker.PickUpAt(1e-30f), 1);
    EXPECT_EQ(picker.PickUpAt(10), 1);
}

TEST(RandomPicker, AMissIsLoggedAndGivesTheHeaviestPair) {
    LoggedErrors errors;
    const RandomPicker empty({});
    EXPECT_EQ(empty.totalWeight, 0.0f);
    EXPECT_EQ(empty.GetRandomPickUp(), -1);

    // Summed in the given order the weights reach 152.200012, sorted only 152.199997: the very top draw misses.
    const RandomPicker rounded({{1, 31.3f}, {2, 68.5f}, {3, 52.4f}});
    ASSERT_GT(rounded.totalWeight, 31.3f + 52.4f + 68.5f);
    EXPECT_EQ(rounded.PickUpAt(rounded.totalWeight), 2);
    // This draw equals the sorted sum, so it is a normal pick and adds no third error below.
    EXPECT_EQ(rounded.PickUpAt(152.199997f), 2);

    EXPECT_EQ(errors.texts, (std::vector<std::string>{"Random pick error : 0", "Random pick error : 152.2"}));
}

TEST(RandomPicker, DrawsFollowTheWeights) {
    Random::InitState(1234);
    const RandomPicker picker({{1, 70}, {2, 25}, {3, 5}});
    std::map<int, int> counts;
    for (int i = 0; i < 20000; ++i) ++counts[picker.GetRandomPickUp()];
    // Checked before the lookups below, because counts[...] inserts a missing key. Three keys also
    // mean that no draw gave -1.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[1], 14000, 400);
    EXPECT_NEAR(counts[2], 5000, 300);
    EXPECT_NEAR(counts[3], 1000, 150);
}
