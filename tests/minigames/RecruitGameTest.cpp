/*
 * Plays the real recruit game on its board of cells and checks steering, speed, joining,
 * collisions, the end and the restart. SetUp shows the panel and passes its first set-up,
 * StartPlay runs out the countdown, and NextStep goes on to the leader's next cell, since the
 * frames a cell takes depend on the speed. Directions are 0 left, 1 down, 2 right and 3 up, with y
 * growing downwards. Puppies pass from pools to summons as strays and end in subCrews, some
 * waiting in pendings; tests empty pools to keep strays away. Direction and speed are static, so
 * they are reset around each test.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/Data.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/UiInput.h"
#include "minigames/ConcenGamePop.h"
#include "minigames/RecruitGame.h"
#include "tests/minigames/PlayedGameFixture.h"

namespace {
class RecruitGameTest : public PlayedGameFixture {
protected:
    void SetUp() override {
        PlayedGameFixture::SetUp();
        RecruitGame::ResetStatics();
        // The one ticket a game spends when it ends.
        Data::pbData.newUserInfo.recruitGameCount = 1;
        GameObject& panel = GameObject::Instantiate(RecruitGame::Template);
        game = panel.GetComponent<RecruitGame>();
        ASSERT_NE(game, nullptr);
        panel.SetActive(true);
        // The first set-up waits one frame for the layout.
        Engine::Step(FrameSeconds);
        ASSERT_FALSE(game->isfirst);
        leader = game->mainCrew.Get();
    }
    void TearDown() override {
        RecruitGame::ResetStatics();
        PlayedGameFixture::TearDown();
    }

    void Frame() { Engine::Step(FrameSeconds); }
    void StepSeconds(double seconds) {
        // Half a frame is added so the cast rounds to the nearest count; a quotient just below a
        // whole number would otherwise lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / FrameSeconds + 0.5); ++i) Frame();
    }
    void StartPlay() {
        // Slightly more than the countdown, so about a tenth of a second of play is already gone
        // on return.
        StepSeconds(3.1);
        ASSERT_TRUE(game->start);
    }
    // Steps until the leader stands on a new cell; false when the game ended first.
    bool NextStep() {
        // Cells are compared by address, as each crew points at one of the board's own. A step
        // that itself ends the game still returns true, because the cell is looked at before
        // start; the 600 frames bound the wait.
        const RCPos* from = leader->nowPos;
        for (int i = 0; i < 600 && game->start; ++i) {
            Frame();
            if (leader->nowPos != from) return true;
        }
        return false;
    }
    static std::pair<int, int> At(const RecruitCrew& crew) {
        // A crew that stands on no cell reads as (-1, -1), which no cell on the board has.
        return crew.nowPos ? std::pair{crew.nowPos->x, crew.nowPos->y} : std::pair{-1, -1};
    }
    // A puppy of the pool on cell (x, y), following the line's last one.
    RecruitCrew& AddFollower(int x, int y) {
        // Needs a puppy left in the pool. It is taken out there first, so the game cannot hand the
        // same one out as a stray.
        RecruitCrew& crew = *game->pools.front().Get();
        game->pools.erase(game->pools.begin());
        crew.gameObject().SetParent(game->subParent.Get(), false);
        crew.gameObject().SetActive(true);
        crew.SetPos(x, y);
        game->subCrews.emplace_back(&crew);
        crew.SetMoveProcess();
        return crew;
    }

    RecruitGame* game = nullptr;
    RecruitCrew* leader = nullptr;
};

TEST_F(RecruitGameTest, ANewGameHeadsRightFromTheCentreIgnoresTheReverseAndBoostsWhileHeld) {
    EXPECT_EQ(At(*leader), std::pair(4, 4));
    ASSERT_NE(leader->nextPos, nullptr);
    EXPECT_EQ(std::pair(leader->nextPos->x, leader->nextPos->y), std::pair(5, 4));
    EXPECT_FALSE(game->btns[2]->interactable) << "locked in the countdown";
    EXPECT_FALSE(UiInput::HoldButton("recruitGame/rightButton"));
    StartPlay();
    // The buttons open up a frame after the start.
    Frame();
    EXPECT_TRUE(game->btns[2]->interactable);

    // The leader heads right, so left is the reverse: neither the direction nor the speed may
    // change.
    Input::PressKey(KeyCode::LeftArrow);
    Frame();
    EXPECT_EQ(RecruitGame::direction, 2) << "the reverse is ignored";
    EXPECT_EQ(RecruitGame::addSpeed, 0.0f);

    struct Hold {
        const char* what;
        std::function<void()> press;
        std::function<void()> release;
    };
    const Hold holds[] = {
        {"key", [] { Input::HoldKey(KeyCode::RightArrow); }, [] { Input::ReleaseKey(KeyCode::RightArrow); }},
        {"button", [] { ASSERT_TRUE(UiInput::HoldButton("recruitGame/rightButton")); }, [] { UiInput::Release(); }},
    };
    for (const Hold& hold : holds) {
        hold.press();
        // Looked at over several frames, because the boost is a fixed 3 while held and must not
        // pile up.
        for (int i = 0; i < 5; ++i) {
            Frame();
            EXPECT_EQ(RecruitGame::addSpeed, 3.0f) << hold.what;
        }
        EXPECT_NEAR(RecruitGame::totalSpeed(), RecruitGame::speed + 3.0f, 1e-6) << hold.what;
        hold.release();
        Frame();
        EXPECT_EQ(RecruitGame::addSpeed, 0.0f) << hold.what << " released";
    }
}

TEST_F(RecruitGameTest, AKeyInTheCountdownChoosesTheFirstTurn) {
    Input::PressKey(KeyCode::DownArrow);
    Frame();
    EXPECT_FALSE(game->start);
    EXPECT_EQ(RecruitGame::direction, 1);
    // No puppies means no strays, so nothing joins the line or alters the speed on the way.
    game->pools.clear();
    StartPlay();
    ASSERT_TRUE(NextStep());
    // The countdown key does not change the cell already aimed at; the turn is taken on arriving
    // there.
    EXPECT_EQ(At(*leader), std::pair(5, 4));
    ASSERT_TRUE(NextStep());
    EXPECT_EQ(At(*leader), std::pair(5, 5)) << "turned down at the first cell";
}

TEST_F(RecruitGameTest, LeavingTheBoardEndsTheGameInTheFrameAfterTheEdgeCellWithTheLineAsScore) {
    game->pools.clear();
    // At 0, even a lone leader's score of 1 is a new record, and so gets uploaded.
    Data::pbData.newUserInfo.recruitHigh = 0;
    // Taken before play, so only the uploads of this game are counted.
    const std::size_t uploads = Uploads();
    StartPlay();
    int64_t reachedEdge = -1;
    while (game->start && Time::frameCount() < 100000) {
        Frame();
        // Column 8 is the last one. Only the first frame there is kept, and the end has to follow
        // exactly one frame later.
        if (reachedEdge < 0 && At(*leader).first == 8) reachedEdge = Time::frameCount();
    }
    EXPECT_EQ(Time::frameCount(), reachedEdge + 1);
    EXPECT_EQ(leader->nextPos, nullptr);
    EXPECT_EQ(leader->animStat, RecruitCrew::AnimState::Death);
    ConcenGamePop* pop = ConcenGamePop::Get();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->scoreText->text, "Score : 1");
    EXPECT_EQ(Data::pbData.newUserInfo.recruitGameCount, 0);
    EXPECT_EQ(Data::pbData.newUserInfo.recruitHigh, 1);
    EXPECT_EQ(Uploads(), uploads + 1) << "the new high score is uploaded";
}

TEST_F(RecruitGameTest, AfterAHundredSecondsOfPlayWithoutRecruitsTheBaseSpeedIsOneAndAHalf) {
    game->pools.clear();
    StartPlay();
    const float startSpeed = RecruitGame::speed;
    // The tolerance covers the tenth of a second already played: at 0.01 per second that is about
    // 0.001.
    EXPECT_NEAR(startSpeed, 0.5f, 0.002f);
    // A lone leader turning clockwise at every cell circles a 2 x 2 square for good.
    const RCPos* seen = leader->nowPos;
    for (int i = 0; i < static_cast<int>(100.0 / FrameSeconds); ++i) {
        if (leader->nowPos != seen) {
            seen = leader->nowPos;
            // Adding 3 modulo 4 turns clockwise: right 2 becomes down 1, then left 0, then up 3,
            // then right 2 again.
            game->_OnClickDirection((RecruitGame::nowDirection + 3) % 4);
        }
        Frame();
    }
    ASSERT_TRUE(game->start);
    // A hundred seconds at 0.01 each.
    EXPECT_NEAR(RecruitGame::speed - startSpeed, 1.0f, 0.002f);
    EXPECT_NEAR(RecruitGame::speed, 1.5f, 0.004f);
}

TEST_F(RecruitGameTest, ARecruitSpeedsUpAtOnceJoinsWhenTheLineEndReachesItAndCountsOnlyOnceJoined) {
    // Two puppies in all: one to join at once and one to be left waiting.
    game->pools.resize(2);
    // Higher than this game can reach, so the record must come out unchanged.
    Data::pbData.newUserInfo.recruitHigh = 10;
    StartPlay();
    ASSERT_EQ(game->summons.size(), 1u);
    RecruitCrew& first = *game->summons[0].Get();
    // Two cells ahead of the centre on the leader's own row, so it is met without a turn.
    first.SetPos(6, 4);
    ASSERT_TRUE(NextStep());
    float before = RecruitGame::speed;
    // Goes frame by frame to keep the speed from just before the meeting; the jump of 0.1 can then
    // be told from the frame's ordinary gain.
    while (game->start && At(*leader) != std::pair(6, 4)) {
        before = RecruitGame::speed;
        Frame();
    }
    ASSERT_EQ(At(*leader), std::pair(6, 4));
    EXPECT_NEAR(RecruitGame::speed - before, 0.1f + 0.01f * FrameSeconds, 1e-4) << "raised by 0.1 in the step";
    ASSERT_EQ(game->subCrews.size(), 2u) << "a line of one ends on the recruit's cell: it joins at once";
    EXPECT_TRUE(game->pendings.empty());
    EXPECT_EQ(first.nextPos, first.nowPos) << "it holds still for one step";

    Frame();
    ASSERT_EQ(game->summons.size(), 1u) << "the next stray comes";
    RecruitCrew& second = *game->summons[0].Get();
    second.SetPos(8, 4);
    ASSERT_TRUE(NextStep());
    // The newcomer stood still while the leader went on to (7,4), which leaves it one cell behind;
    // from the next step on it follows.
    EXPECT_EQ(At(first), std::pair(6, 4));
    ASSERT_TRUE(NextStep());
    EXPECT_EQ(At(*leader), std::pair(8, 4));
    EXPECT_EQ(At(first), std::pair(7, 4));
    // The line's end is at (7,4), one step short of the recruit on (8,4), and the leader has no
    // cell left to go to.
    EXPECT_EQ(game->pendings.size(), 1u) << "waits for the line's end";
    EXPECT_FALSE(NextStep()) << "the leader leaves the board";
    ConcenGamePop* pop = ConcenGamePop::Get();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->scoreText->text, "Score : 2") << "the waiting recruit does not count";
    // A score of 2, leader included, pays 1.
    EXPECT_EQ(pop->lastReward, 1);
    EXPECT_EQ(Data::pbData.newUserInfo.recruitHigh, 10);
    // The waiting recruit falls with the line, though it was not counted.
    EXPECT_EQ(second.animStat, RecruitCrew::AnimState::Death);
}

// The leader's new cell is tested against the cells the followers held before they step, so a line of 4 circling a
// 2 x 2 square runs into its last puppy as that one leaves; a line of 3 just fits.
TEST_F(RecruitGameTest, TheLeaderCollidesWithTheCellsOfTheLineBeforeItsStep) {
    struct Case {
        int followers;
        bool ends;
    };
    // Three followers and the leader make the line of 4. After three steps it covers (4,5), (5,5),
    // (5,4) and (4,4), so the fourth runs into its end; with two followers (4,4) is already free.
    for (const Case& c : {Case{3, true}, Case{2, false}}) {
        // Hiding and showing the panel starts a new game, so the second case does not inherit the
        // first one's end.
        game->gameObject().SetActive(false);
        game->gameObject().SetActive(true);
        game->pools.resize(std::max<std::size_t>(game->pools.size(), 3));
        // Lined up to the left of the leader, at (3,4), (2,4) and, for the longer line, (1,4).
        for (int i = 0; i < c.followers; ++i) AddFollower(3 - i, 4);
        // Set aside during play so that no stray can join and lengthen the line, then given back
        // for the next case.
        std::vector<ObjectRef<RecruitCrew>> spare = game->pools;
        game->pools.clear();
        StartPlay();
        // Right to (5,4), down to (5,5), left to (4,5), up to (4,4).
        // Each turn is taken at the next cell.
        for (int turn : {1, 0, 3}) {
            game->_OnClickDirection(turn);
            ASSERT_TRUE(NextStep());
        }
        const bool stepped = NextStep();
        EXPECT_EQ(At(*leader), std::pair(4, 4)) << c.followers;
        EXPECT_EQ(game->start, !c.ends) << c.followers;
        if (c.ends) {
            EXPECT_TRUE(stepped) << "ended in the step onto (4,4)";
            EXPECT_EQ(ConcenGamePop::Get()->scoreText->text, "Score : 4");
        }
        game->pools = spare;
        // The game that ended spent its ticket.
        Data::pbData.newUserInfo.recruitGameCount = 1;
    }
}

TEST_F(RecruitGameTest, ANewGameResetsTheStaticsAndRecyclesThePuppiesWhoseCellsStayClosedToStrays) {
    StartPlay();
    RecruitCrew& stray = *game->summons[0].Get();
    stray.SetPos(5, 4);
    ASSERT_TRUE(NextStep());
    AddFollower(2, 2);
    // Values a new game must not start with, so the checks below prove the reset.
    RecruitGame::direction = 1;
    RecruitGame::addSpeed = 3;
    // Counted after the stray and the follower have left the pool, so their return shows as 2
    // more.
    const std::size_t pooled = game->pools.size();

    game->gameObject().SetActive(false);
    game->gameObject().SetActive(true);
    EXPECT_EQ(RecruitGame::direction, 2);
    EXPECT_EQ(RecruitGame::nowDirection, 2);
    EXPECT_EQ(RecruitGame::speed, 0.5f);
    EXPECT_EQ(RecruitGame::addSpeed, 0.0f);
    // The one left is the leader, who belongs to the list as well.
    EXPECT_EQ(game->subCrews.size(), 1u);
    EXPECT_TRUE(game->summons.empty());
    EXPECT_TRUE(game->pendings.empty());
    EXPECT_EQ(game->pools.size(), pooled + 2) << "the follower and the stray went back";
    EXPECT_FALSE(game->pools.back()->gameObject().activeSelf());

    // The follower's (2,2) and the stray's (5,4) stay held until those puppies are placed again.
    const std::vector<std::pair<int, int>> closed = {{2, 2}, {4, 4}, {5, 4}};
    // Asked many times, since a single answer off the closed cells would prove little.
    for (int i = 0; i < 300; ++i) {
        const RCPos* cell = game->FindEmpty();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(std::count(closed.begin(), closed.end(), std::pair(cell->x, cell->y)), 0) << cell->x << cell->y;
    }
    // (5,4) is the first cell on the leader's way and still held by a recycled puppy; it is closed
    // to strays but must not count as a collision.
    StartPlay();
    StepSeconds(1.5);
    EXPECT_TRUE(game->start) << "the old cells never end a new game";
}

TEST_F(RecruitGameTest, AFullBoardTakesNoStray) {
    // Each cell is marked as held by hand, with no puppies needed to fill the board.
    game->occupy.clear();
    for (RCPos& cell : game->allPos) game->occupy.push_back(&cell);
    EXPECT_EQ(game->FindEmpty(), nullptr);
    const std::size_t pooled = game->pools.size();
    StartPlay();
    Frame();
    EXPECT_TRUE(game->summons.empty());
    // The puppy meant to come is not taken from the pool when there is no cell for it.
    EXPECT_EQ(game->pools.size(), pooled);
    // Frees the last cell alone. The stray comes in the very next frame, so a full board only puts
    // it off.
    game->occupy.pop_back();
    Frame();
    ASSERT_EQ(game->summons.size(), 1u);
    EXPECT_EQ(game->summons[0]->nowPos, &game->allPos.back()) << "the one free cell";
}
}  // namespace
