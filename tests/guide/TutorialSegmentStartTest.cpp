#include <gtest/gtest.h>

#include <set>

#include "battle/StageController.h"
#include "guide/TutorialSteps.h"

namespace {
// Segments whose first step nothing in the game sets.
constexpr int Unstarted[] = {8, 21, 32, 48, 99, 109, 115};
}  // namespace

// Whatever the player has cleared, no stage starts a segment that nothing starts, and the only stage values that
// the step-number property does not start (45, 120) come from the stages that hand them over.
TEST(TutorialSegmentStart, NoStageStartsTheSegmentsNothingStarts) {
    std::set<int> given;
    for (int stage = 11; stage <= 300; ++stage) {
        for (int open : {-1, 8, 18, 21, 25, 32, 45, 48, 99, 109, 115, 120}) {
            const auto done = [open](int segment) { return open < 0 || segment != open; };
            const auto none = [](int) { return false; };
            given.insert(StageController::StageTutorial(stage, done));
            given.insert(StageController::StageTutorial(stage, none));
        }
    }
    for (int segment : Unstarted) EXPECT_FALSE(given.count(segment)) << segment;
    EXPECT_TRUE(given.count(45));
    EXPECT_TRUE(given.count(120));
}

// The steps that show nothing have no row; every other step sets a step number or ends what it began.
TEST(TutorialSegmentStart, EveryStepButTheEmptyOnesHasARow) {
    for (int step = 0; step <= 130; ++step) {
        const bool empty = step == 15 || step == 16 || step == 17 || step == 26 || step == 39 || step > 126;
        EXPECT_EQ(TutorialSteps::Find(step) == nullptr, empty) << step;
    }
}
