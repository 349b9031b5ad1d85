/*
 * Steps the game manager frame by frame and checks what a frame does and in which order: counters
 * first, then the mode's process, then chat, alarm and the rest. A trace hook records the step
 * names, and a fake loop counts the calls that reach the stage. Nothing may run before the start
 * sequence, which happens in the first stepped frame and also enters the stage mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/ServerManager.h"
#include "engine/core/Time.h"
#include "minigames/WalkPanel.h"
#include "social/Chat.h"
#include "tests/battle/ManagerFixture.h"
#include "ui/AlarmRed.h"

namespace {
class FrameLoopTest : public ManagerFixture {};
}  // namespace

TEST_F(FrameLoopTest, OneFrameRunsItsStepsInOrder) {
    Step();  // the start sequence and the first frame
    std::vector<std::string> steps;
    GameManager::frameStepTrace = [&steps](const char* step) { steps.emplace_back(step); };
    float playTimeSeenByProcess = -1;
    int chatPollsSeenByProcess = -1;
    // Replaced only after the first frame, because that frame enters the stage mode and runs the
    // stage's own process. The body notes the counters as it sees them, which shows the order of
    // effects and not just of names.
    manager->gameProcess = [&] {
        steps.emplace_back("(process body)");
        playTimeSeenByProcess = Data::pbData.newUserInfo.playTimeForThisConnect;
        chatPollsSeenByProcess = Chat::polls;
    };
    const float playTimeBefore = Data::pbData.newUserInfo.playTimeForThisConnect;
    const int pollsBefore = Chat::polls;
    AlarmRed::alarmChange = true;

    Step();

    const std::vector<std::string> expected = {"playTime",       "day1Mail", "adBuff",  "modeCheck", "run",
                                               "(process body)", "process",  "setTime", "miniGames", "timeScale",
                                               "chat",           "alarm",    "review",  "x2"};
    EXPECT_EQ(steps, expected);
    // A default step lasts 0.1 s, so the process must already see that much added.
    EXPECT_FLOAT_EQ(playTimeSeenByProcess, playTimeBefore + 0.1f) << "the counters run before the mode's process";
    EXPECT_EQ(chatPollsSeenByProcess, pollsBefore) << "the chat is polled after the process";
    EXPECT_EQ(Chat::polls, pollsBefore + 1);
    EXPECT_FALSE(AlarmRed::alarmChange) << "the loop clears the alarm change flag";
}

TEST_F(FrameLoopTest, NothingRunsBeforeTheStartSequence) {
    std::vector<std::string> steps;
    GameManager::frameStepTrace = [&steps](const char* step) { steps.emplace_back(step); };
    // Update is called directly, without the stepping that would bring the start sequence first.
    manager->Update();
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(manager->startSequence);
    manager->MoveObjects(5.0f);
    EXPECT_TRUE(loop->calls.empty());
}

TEST_F(FrameLoopTest, TheFirstFrameEntersTheStageModeAndRunsItsProcess) {
    // Starting from another mode shows that the first frame really switches to the stage mode and
    // does not merely keep it.
    manager->currentGameMode = GameManager::GAMEMODE::BOSSMODE;
    Step();
    EXPECT_TRUE(manager->startSequence);
    EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::STAGEMODE);
    EXPECT_EQ(manager->currentPhase, 0);
    EXPECT_EQ(loop->Count("Restart_stage"), 1) << "mode 0 starts the stage";
    EXPECT_EQ(loop->Count("AdventureModeProcess"), 1) << "the wave process runs in that same first frame";
    Step(3);
    EXPECT_EQ(loop->Count("Restart_stage"), 1) << "later frames do not switch again";
    EXPECT_EQ(loop->Count("AdventureModeProcess"), 4);
}

TEST_F(FrameLoopTest, TheWalkRefillsEvenWithItsPanelNeverShown) {
    ServerManager& server = GameObject::Create("ServerManager").AddComponent<ServerManager>();
    server.runsStartRoutine = false;
    const DateTime start(2024, 5, 10, 13, 20, 0);
    server.servertime = start;
    auto& user = Data::pbData.newUserInfo;
    user.digCount = 18;
    // Five minutes have passed, but 18 needs only two more to reach the cap of 20, at one a
    // minute. The stamp therefore goes from five minutes ago to three minutes ago, not to the
    // present.
    user.dig_rTime = start.AddMinutes(-5).Ticks();
    WalkPanel::digCountTime = 0;
    Step(2);
    EXPECT_EQ(user.digCount, 20);
    EXPECT_EQ(user.dig_rTime, start.AddMinutes(-3).Ticks()) << "the stamp moves by the two minutes added";
    ServerManager::ResetForTests();
}
