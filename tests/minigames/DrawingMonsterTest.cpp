/*
 * Checks how monsters are made: the table of stroke-count weights, the size of a wave, and where
 * and how fast its monsters stand. The tests call GenerateMonster directly and never step the
 * engine, so positions and speeds are read just as placement left them. The weight table is static
 * and shared by the monsters. Stroke counts are drawn at random, so the tests compare ranges and
 * relations instead of exact draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/minigames/DrawingFixture.h"

namespace {
class DrawingMonsterTest : public DrawingFixture {
protected:
    // LoadProbability is called on a monster although the table it fills is static, so the test
    // needs one that belongs to no wave.
    DrawingMonster& Loose() { return DrawingMonster::Create(*game->monsterPool.Get(), *game); }

    // The strokes of every shown monster, in list order.
    std::vector<int> StrokeCounts() const {
        std::vector<int> counts;
        for (DrawingMonster* monster : Active()) counts.push_back(monster->targetMaxCount);
        return counts;
    }
};
}  // namespace

TEST_F(DrawingMonsterTest, TheWeightTableHasTwentyTwoRowsGrowingTowardTenStrokes) {
    Loose().LoadProbability();
    const auto& table = DrawingMonster::targetCountProbabilityList;
    ASSERT_EQ(table.size(), 22u);
    struct Case {
        std::size_t row;
        std::vector<float> weights;
    };
    // From row 1 on, the expected weights after the first are the row before, scaled to what the
    // first leaves: row 2 starts with 60, and 40 percent of 80 and 20 gives 32 and 8. Once a row
    // is ten long, the last column also collects what would shift past it, which is why row 13
    // ends in 27.53 and row 21 has everything there.
    const Case cases[] = {
        {0, {100}},
        {1, {80, 20}},
        {2, {60, 32, 8}},
        {3, {50, 30, 16, 4}},
        {5, {30, 28, 21, 12.6f, 6.72f, 1.68f}},
        {9, {10, 13.5f, 15.3f, 15.3f, 13.77f, 12.85f, 9.639f, 5.783f, 3.084f, 0.7711f}},
        {13, {0, 2.5f, 4.875f, 6.947f, 8.568f, 11.57f, 13.11f, 13.11f, 11.80f, 27.53f}},
        {21, {0, 0, 0, 0, 0, 0, 0, 0, 0, 100}},
    };
    for (const Case& c : cases) {
        const std::vector<float>& row = table[c.row];
        ASSERT_EQ(row.size(), c.weights.size()) << "row " << c.row;
        for (std::size_t j = 0; j < row.size(); ++j) {
            // Four significant digits.
            EXPECT_NEAR(row[j], c.weights[j], std::max(0.0006f * c.weights[j], 1e-4f)) << "row " << c.row << " " << j;
        }
    }
    for (std::size_t r = 9; r < table.size(); ++r) EXPECT_EQ(table[r].size(), 10u) << "row " << r;
    // Built once: a second monster finds the table made.
    Loose().LoadProbability();
    EXPECT_EQ(DrawingMonster::targetCountProbabilityList.size(), 22u);
}

TEST_F(DrawingMonsterTest, WavesGrowToSixteenAndFromWaveTwentyOneEveryMonsterHasTenStrokes) {
    struct Case {
        int wave;
        std::size_t monsters;
        int minStrokes, maxStrokes;
    };
    // A wave has four monsters plus its number, up to sixteen: wave 3 gives 7, wave 12 gives 16.
    // Wave 40 lies past the last row of the table and must behave like wave 21.
    const Case cases[] = {
        {0, 4, 1, 1}, {3, 7, 1, 4}, {12, 16, 1, 10}, {21, 16, 10, 10}, {40, 16, 10, 10},
    };
    for (const Case& c : cases) {
        // Hiding the last wave keeps it out of StrokeCounts and frees its objects for reuse; the
        // count of 16 at the end depends on that.
        for (DrawingMonster* monster : Active()) monster->gameObject().SetActive(false);
        game->GenerateMonster(c.wave);
        const std::vector<int> counts = StrokeCounts();
        EXPECT_EQ(counts.size(), c.monsters) << "wave " << c.wave;
        for (int n : counts) {
            EXPECT_GE(n, c.minStrokes) << "wave " << c.wave;
            EXPECT_LE(n, c.maxStrokes) << "wave " << c.wave;
        }
    }
    // The objects are reused: never more than the largest wave.
    EXPECT_EQ(game->drawingMonsterList.size(), 16u);
}

TEST_F(DrawingMonsterTest, AWaveStandsAwayFromThePuppyAtSpeedsFromItsDistanceWaveAndStrokes) {
    game->GenerateMonster(5);
    const float width = RectTransform::Of(game->gameObject()).rect().width;
    const float height = RectTransform::Of(game->gameObject()).rect().height;
    for (DrawingMonster* monster : Active()) {
        const Vector2 at = monster->LocalPosition();
        // Outside the inner band on one side, inside the other axis's half.
        const bool sideways = std::abs(at.x) >= 0.55f * width - 0.01f && std::abs(at.y) <= 0.5f * height + 0.01f;
        // A corner fits neither case: at 0.6 of the width and 0.6 of the height, both tests fail.
        const bool upright = std::abs(at.y) >= 0.55f * height - 0.01f && std::abs(at.x) <= 0.5f * width + 0.01f;
        EXPECT_TRUE(sideways || upright) << at.x << "," << at.y;
        const float n = static_cast<float>(monster->targetMaxCount);
        // 1.25 is the factor for wave 5. A monster 600 away with four strokes gets 1.25 * 60 * (1
        // - 3/12) = 56.25, so more strokes mean a slower walk.
        EXPECT_NEAR(monster->speed, 1.25f * (Distance(*monster) / 10.0f) * (1.0f - (n - 1.0f) / 12.0f), 1e-3f);
        EXPECT_EQ(monster->drawTargetList.size(), static_cast<std::size_t>(monster->targetMaxCount));
        const float mirrored = RectTransform::Of(monster->skeletonGraphic->gameObject()).localScale.x;
        EXPECT_EQ(mirrored, at.x > 0.0f ? 1.0f : -1.0f) << "faces the puppy";
    }
}

TEST_F(DrawingMonsterTest, ReplacingAMonsterThatCannotFindRoomEnds) {
    // A panel of no size puts every monster on the puppy: no placement is ever far enough from the others.
    RectTransform& panel = RectTransform::Of(game->gameObject());
    // With both anchors on one point the size comes from sizeDelta alone; stretched anchors would
    // keep the parent's size even at a zero delta.
    panel.anchorMin = panel.anchorMax = {0.5f, 0.5f};
    panel.sizeDelta = {0.0f, 0.0f};
    game->GenerateMonster(12);
    const std::vector<DrawingMonster*> shown = Active();
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown.front()->repeat, 1) << "the first one is alone";
    // Every later monster uses up all 40 tries and is then shown where it is; without that limit
    // the search would not end.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i]->repeat, 40) << i;
}
