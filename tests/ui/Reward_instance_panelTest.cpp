/*
 * Exercises the reward panel, which fills its cells one by one in game time and closes itself
 * after a countdown in real time. A run starts with InitializePanel and moves on with Step, whose
 * second argument is the length of a step in seconds. Tests that loop call SetVisiblePanel(0)
 * before a new run, so a case does not build on the one before. ShownAmounts reads active cells
 * alone, and so tells both how far the reveal has come and what was written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/Item_Object.h"
#include "ui/Reward_instance_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
class Reward_instance_panelTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        // Instance() is static and outlives a test, so the reset comes before Instantiate to make
        // sure that the panel fetched below is the new one.
        Reward_instance_panel::ResetForTests();
        GameObject::Instantiate(Reward_instance_panel::Template, &root->gameObject());
        panel = Reward_instance_panel::Instance();
        ASSERT_NE(panel, nullptr);
    }

    // Amounts count up from 100, so three rewards read "100", "101", "102" and a comparison
    // catches a wrong order as well as a wrong number.
    static std::vector<ItemObjectInfo> Gold(int count) {
        std::vector<ItemObjectInfo> rewards;
        for (int i = 0; i < count; ++i) rewards.emplace_back(0, -1, 0, 0, 100 + i, false, std::nullopt);
        return rewards;
    }

    int CellCount() const { return static_cast<int>(panel->itemObjectList.size()); }
    // The amounts of the shown cells, cell by cell.
    std::vector<std::string> ShownAmounts() const {
        std::vector<std::string> amounts;
        for (const auto& cell : panel->itemObjectList)
            if (cell->gameObject().activeSelf()) amounts.push_back(cell->stockText->text->text);
        return amounts;
    }
    bool Open() const { return panel->gameObject().activeSelf(); }

    Reward_instance_panel* panel = nullptr;
};
}  // namespace

TEST_F(Reward_instance_panelTest, RevealsOneCellPerRewardTenMillisecondsOfGameTimeApart) {
    ASSERT_GE(CellCount(), 4);
    struct Case {
        int rewards;
        int shownAtEnd;
    };
    // Two rewards more than there are cells still show just one per cell, and an empty list opens
    // the panel without showing a cell.
    const Case cases[] = {{3, 3}, {CellCount(), CellCount()}, {CellCount() + 2, CellCount()}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        panel->SetVisiblePanel(0);
        panel->InitializePanel(Gold(c.rewards));
        EXPECT_TRUE(Open());
        std::vector<std::string> expected;
        for (int i = 0; i < c.shownAtEnd; ++i) expected.push_back(std::to_string(100 + i));
        // The first cell at once, then one more after each 10 ms.
        for (int revealed = std::min(1, c.shownAtEnd); revealed <= c.shownAtEnd; ++revealed) {
            EXPECT_EQ(ShownAmounts(), std::vector<std::string>(expected.begin(), expected.begin() + revealed));
            // The first 6 ms step ends short of the 10 ms wait and the second, at 12 ms, passes
            // it. Each wait has to start from the frame that showed the last cell: if the spare 2
            // ms were carried over, a few cells later the check between the steps would find one
            // cell too many.
            Step(1, 0.006);
            EXPECT_EQ(static_cast<int>(ShownAmounts().size()), revealed) << "not before 10 ms";
            Step(1, 0.006);
        }
        Step(5, 0.01);
        EXPECT_EQ(ShownAmounts(), expected);
    }
}

TEST_F(Reward_instance_panelTest, ClosesAfterTwoAndAHalfSecondsOfRealTimeAtAnyGameSpeed) {
    struct Case {
        bool paused;
        float speed;
    };
    for (const Case& c : {Case{false, 1.0f}, Case{true, 1.0f}, Case{false, 2.0f}}) {
        SCOPED_TRACE(c.paused ? "paused" : "running");
        SCOPED_TRACE(c.speed);
        panel->SetVisiblePanel(0);
        GameManager::pauseClaim = c.paused;
        manager->timescale = c.speed;
        // The pause and the speed are set before this step so that they are in force when the
        // reveal starts.
        Step();
        panel->InitializePanel(Gold(3));
        // 19 steps of 0.125 make 2.375 seconds, and the twentieth reaches 2.5 exactly. 0.125 has
        // an exact binary form, so the sum gathers no rounding error at the limit.
        Step(19, 0.125);
        EXPECT_TRUE(Open());
        EXPECT_EQ(ShownAmounts().size(), c.paused ? 1u : 3u) << "the paused game reveals no further cell";
        Step(1, 0.125);
        EXPECT_FALSE(Open());
    }
}

TEST_F(Reward_instance_panelTest, ASecondOpeningRefillsTheCellsAndRestartsTheCountdown) {
    panel->InitializePanel(Gold(3));
    // Two of the 2.5 seconds are used up here. If the second opening did not restart the
    // countdown, the panel would close four steps into the 19 that follow.
    Step(16, 0.125);
    std::vector<ItemObjectInfo> second = {ItemObjectInfo(1, -1, 0, 0, 7, false, std::nullopt)};
    panel->InitializePanel(second);
    EXPECT_EQ(ShownAmounts(), std::vector<std::string>{"7"});
    Step(19, 0.125);
    EXPECT_TRUE(Open());
    Step(1, 0.125);
    EXPECT_FALSE(Open());
}

TEST_F(Reward_instance_panelTest, BannerTakesTheLanguageSkinAndLoopsIdleAfterStart) {
    struct Case {
        int language;
        const char* skin;
    };
    for (const Case& c : {Case{20, "T"}, Case{10, "E"}, Case{23, "E"}, Case{41, "E"}}) {
        SCOPED_TRACE(c.language);
        PlayerPrefs::Instance().SetInt("Language", c.language);
        panel->SetVisiblePanel(0);
        panel->InitializePanel(Gold(1));
        SkeletonAnimator& banner = *panel->skeletonGraphic;
        EXPECT_EQ(banner.skin, c.skin);
        EXPECT_EQ(banner.CurrentAnimationName(), "start");
        // Seven steps are enough for "start" to finish, after which "idle" has to take over and
        // loop.
        Step(7);
        EXPECT_EQ(panel->animname, "idle");
        EXPECT_EQ(banner.CurrentAnimationName(), "idle");
        EXPECT_TRUE(banner.GetCurrent(0)->loop);
    }
}

TEST_F(Reward_instance_panelTest, ABadGradeEndsTheRevealButThePanelStillCloses) {
    std::vector<ItemObjectInfo> rewards = Gold(3);
    // Grade 9 makes the second cell fail while it is being filled: it is already active but its
    // amount is still empty, and the third reward is not reached. The countdown does not depend on
    // the reveal finishing, so the panel closes all the same.
    rewards[1].gradeIndex = 9;
    panel->InitializePanel(rewards);
    Step(5, 0.01);
    EXPECT_EQ(ShownAmounts(), (std::vector<std::string>{"100", ""}))
        << "the failed cell is shown as it was, the rest stay hidden";
    Step(25);
    EXPECT_FALSE(Open());
}
