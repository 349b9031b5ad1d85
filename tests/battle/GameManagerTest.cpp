#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "tests/ui/GameUiFixture.h"

namespace {
class GameManagerTest : public GameUiFixture {
protected:
    bool ExitQuestionOpen() const { return holder->exit_popup_panel->activeSelf(); }
};
}  // namespace

TEST_F(GameManagerTest, DelayFrameActionRunsAfterItsCountOfFrames) {
    struct Case {
        int count;
        // Frames stepped before it ran; 0 inside the call.
        int ranAfter;
    };
    for (const Case c : {Case{-2, 0}, Case{0, 0}, Case{1, 1}, Case{3, 3}}) {
        int ran = -1;
        int frames = 0;
        GameManager::DelayFrameAction([&] { ran = frames; }, c.count);
        while (ran < 0 && frames < 10) {
            ++frames;
            Step();
        }
        EXPECT_EQ(ran, c.ranAfter) << "count " << c.count;
    }
}

TEST_F(GameManagerTest, ADelayedActionIsLostWithItsManager) {
    bool ran = false;
    GameManager::DelayFrameAction([&ran] { ran = true; }, 2);
    Object::Destroy(manager->gameObject());
    Step(3);
    EXPECT_FALSE(ran);

    GameManager::DelayFrameAction([&ran] { ran = true; }, 0);
    EXPECT_FALSE(ran) << "no manager, no routine to run it";
}

TEST_F(GameManagerTest, BackKeyPopsEntriesUntilOneHandlesTheKey) {
    std::vector<std::string> calls;
    auto entry = [&calls](const char* name, bool handled) {
        return [&calls, name, handled](bool isUserCommand) {
            calls.push_back(std::string(name) + (isUserCommand ? " by the user" : " by code"));
            return handled;
        };
    };
    GameManager::backKeyStack.push(entry("bottom", true));
    GameManager::backKeyStack.push(entry("middle", true));
    GameManager::backKeyStack.push(entry("stale", false));
    GameManager::backKeyStack.push(entry("top", false));

    GameManager::BackKeyAction(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"top by code", "stale by code", "middle by code"}));
    EXPECT_EQ(GameManager::backKeyStack.size(), 1u) << "popped entries are gone whatever they returned";
    EXPECT_FALSE(ExitQuestionOpen());
}

TEST_F(GameManagerTest, AnEmptyStackAsksToQuitInTheStageModesOnly) {
    for (int mode = 0; mode <= 10; ++mode) {
        holder->exit_popup_panel->SetActive(false);
        manager->currentGameMode = static_cast<GameManager::GAMEMODE>(mode);
        GameManager::BackKeyAction(true);
        EXPECT_EQ(ExitQuestionOpen(), mode <= 1) << "mode " << mode;
    }
}

TEST_F(GameManagerTest, AddBackKeyActionPushesInTheNextFrame) {
    GameManager::AddBackKeyAction([](bool) { return true; });
    EXPECT_TRUE(GameManager::backKeyStack.empty());
    Step();
    EXPECT_EQ(GameManager::backKeyStack.size(), 1u);
}
