#include <gtest/gtest.h>

#include <string>

#include "app/ScriptedPlayer.h"
#include "events/EventRewardPop.h"
#include "growth/Summon_result_panel.h"
#include "tests/support/GameSceneFixture.h"

namespace {
// The game scene with the scripted player and a pop-up that something opened over the stage and left.
class ScriptedForgottenPopupTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Build(5, 1);
        GameObject::Create("ScriptedPlayer").AddComponent<ScriptedPlayer>();
        left = PopupRef::inst()->GetPopup("collectionPanel");
        ASSERT_NE(left, nullptr);
        left->Show(50);
        ASSERT_TRUE(Shown("collectionPanel"));
    }

    // Steps while capturing what the player printed, in coarse frames: minutes of the whole scene go by.
    static std::string Play(double seconds) {
        constexpr double CoarseFrame = 0.2;
        testing::internal::CaptureStdout();
        for (int i = 0; i < static_cast<int>(seconds / CoarseFrame + 0.5); ++i) Engine::Step(CoarseFrame);
        return testing::internal::GetCapturedStdout();
    }

    static bool QuitAsked() {
        UIManager* root = UIManager::Instance();
        GameObject* question = root ? root->exit_popup_panel() : nullptr;
        return question && question->activeInHierarchy();
    }

    Popups* left = nullptr;
};
}  // namespace

// Left on top, the pop-up goes with the back key two minutes on, whatever rounds ran meanwhile.
TEST_F(ScriptedForgottenPopupTest, APopupLeftOnTopIsClosedWithTheBackKeyAfterTwoMinutes) {
    std::string printed = Play(ScriptedPlayer::ForgottenPopupSeconds - 10.0);
    EXPECT_TRUE(Shown("collectionPanel")) << printed;
    printed = Play(30.0);
    EXPECT_FALSE(Shown("collectionPanel")) << printed;
    EXPECT_NE(printed.find("closed collectionPanel with the back key"), std::string::npos) << printed;
    EXPECT_FALSE(QuitAsked());
}

// Under a pop-up that has hidden but is still listed, the back key would act on the hidden one and ask whether to
// quit: the shown one is closed itself.
TEST_F(ScriptedForgottenPopupTest, UnderAHiddenListedPopupTheShownOneIsClosedWithoutAskingToQuit) {
    Popups* hidden = PopupRef::inst()->GetPopup("rankPop");
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(hidden->state, PopupState::Show);
    Popups::activeList.emplace_back(hidden);
    const std::string printed = Play(ScriptedPlayer::ForgottenPopupSeconds + 20.0);
    EXPECT_FALSE(Shown("collectionPanel")) << printed;
    EXPECT_NE(printed.find("closed collectionPanel under a hidden pop-up"), std::string::npos) << printed;
    EXPECT_FALSE(QuitAsked());
}

// The attendance reminder that opens over a summon result is closed at once, though the summon result keeps a
// round busy: the result's own close lies under it.
TEST_F(ScriptedForgottenPopupTest, TheAttendanceReminderOverASummonResultIsClosed) {
    left->Hide();
    Summon_result_panel* result = Summon_result_panel::Instance();
    ASSERT_NE(result, nullptr);
    result->gameObject().SetActive(true);
    ASSERT_TRUE(Summon_result_panel::IsOpen());
    Popups* reminder = PopupRef::inst()->GetPopup(EventRewardPop::PopupName);
    ASSERT_NE(reminder, nullptr);
    reminder->Show(60);
    const std::string printed = Play(5.0);
    EXPECT_FALSE(Shown(EventRewardPop::PopupName)) << printed;
    EXPECT_NE(printed.find("closed the attendance reminder"), std::string::npos) << printed;
}

// A pop-up that has hidden but is still listed keeps no round from its visit: the friend round opens the friend
// pop-up instead of waiting for it to close.
TEST_F(ScriptedForgottenPopupTest, AHiddenListedPopupDoesNotHoldTheFriendRound) {
    left->Hide();
    Popups* hidden = PopupRef::inst()->GetPopup("rankPop");
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(hidden->state, PopupState::Show);
    Popups::activeList.emplace_back(hidden);
    const std::string printed = Play(20.0);
    EXPECT_EQ(printed.find("friends: waiting for rankPop"), std::string::npos) << printed;
    EXPECT_NE(printed.find("tapped Menu_Hamberg/menuPanel/friendButton"), std::string::npos) << printed;
}
