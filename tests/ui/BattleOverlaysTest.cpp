/*
 * Drives the overlays that come up over a battle, plus one string helper, on the HUD that
 * GamePanelFixture builds. Each test calls a component directly, lets frames or seconds pass, then
 * reads back what shows: active flags, animation names, widths and texts. Steps within a test
 * build on each other, so moving a wait or a check changes what it proves. The last test calls a
 * static function and needs no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/StageDeadPanel.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiInput.h"
#include "tests/ui/GamePanelFixture.h"
#include "ui/EnterStageBossPanel.h"
#include "ui/GameSystem.h"
#include "ui/PowerSavePop.h"
#include "ui/ScreenBreakPanel.h"
#include "ui/SpeechBubble.h"
#include "ui/StageBarObject.h"

namespace {
class BattleOverlaysTest : public GamePanelFixture {
protected:
    // The shared ResetAll list does not include DeviceInfo, so without this reset the battery
    // level set by the power-save test would carry over into later tests.
    void TearDown() override {
        GamePanelFixture::TearDown();
        DeviceInfo::ResetForTests();
    }
    EnterStageBossPanel& Banner() { return *hud->enterStageBossPanel->GetComponent<EnterStageBossPanel>(); }
};
}  // namespace

TEST_F(BattleOverlaysTest, BossBannerDarkensToHalfAndStaysThreePointTwoSeconds) {
    EnterStageBossPanel& banner = Banner();
    banner.On();
    // The waits bracket the closing time: 0.25 + 2.9 = 3.15 seconds still shows the banner, and
    // 0.1 more makes 3.25 and hides it.
    Seconds(0.25);
    EXPECT_NEAR(banner.coverImage->color.a, 0.5f, 1e-4);
    Seconds(2.9);
    EXPECT_TRUE(banner.gameObject().activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(banner.gameObject().activeSelf());

    GameObject& area = *banner.gameObject().parent();
    area.SetActive(false);
    banner.On();
    EXPECT_FALSE(banner.gameObject().activeSelf()) << "a hidden parent hides the banner at once";
}

TEST_F(BattleOverlaysTest, CrackedScreenFollowsThePartysLifeOnceEach) {
    GameObject& screen = GameObject::Instantiate(ScreenBreakPanel::Template, &CanvasRef_Sort_5::inst()->gameObject());
    ScreenBreakPanel& panel = *screen.GetComponent<ScreenBreakPanel>();
    StageDeadPanel* dead = registry->Get<StageDeadPanel>("stageDeadPanel");
    ASSERT_NE(dead, nullptr);
    struct Case {
        double hp;
        std::string animation;
        bool firstBreak;
        bool deadShown;
    };
    // The cases run in order on one panel and are not independent. Life rising from 0.5 to 0.95
    // keeps "hit_1", so damage marks do not go back when the party heals.
    const Case cases[] = {
        {1.0, "None", false, false},  {0.8, "None", true, false},  {0.5, "hit_1", true, false},
        {0.95, "hit_1", true, false}, {0.2, "hit_2", true, false}, {0.0, "hit_3", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        panel.UpdateSpine(c.hp);
        EXPECT_EQ(panel.animationName, c.animation);
        EXPECT_EQ(panel.firstBreakImage->activeSelf(), c.firstBreak);
        EXPECT_EQ(dead->state == PopupState::Show, c.deadShown);
    }
    // Counted after the 0.0 case has already opened the defeat panel, so an unchanged size at -0.1
    // means no second opening.
    const std::size_t shows = Popups::activeList.size();
    panel.UpdateSpine(-0.1);
    EXPECT_EQ(Popups::activeList.size(), shows) << "the defeat opens once";
    panel.InitPanel();
    EXPECT_EQ(panel.animationName, "None");
    EXPECT_FALSE(screen.activeSelf());
}

TEST_F(BattleOverlaysTest, StageBarGrowsBetweenItsCaps) {
    StageBarObject& bar = *hud->stageBarObject;
    Frames(1);
    const float room = bar.fullSizeWidth() - bar.leftSizeWidth() - bar.rightSizeWidth();
    // With no room between the caps every expected width would be 0 and the loop below would prove
    // nothing.
    ASSERT_GT(room, 0.0f);
    // The width is the gauge's share of the room left between the caps: with a room of 400, 0.25
    // gives 100.
    for (double g : {0.0, 0.25, 0.75, 1.0}) {
        hud->SetStageGuage(static_cast<float>(g));
        EXPECT_FLOAT_EQ(bar.stageRect->sizeDelta.x, static_cast<float>(g * room)) << g;
    }
}

TEST_F(BattleOverlaysTest, SpeechBubbleClosesFiveRealSecondsAfterItOpensEvenPaused) {
    GameObject& bubble = GameObject::Create("bubble", &hud->gameObject());
    // Adding the component is enough to open the bubble; the five seconds count from here.
    bubble.AddComponent<SpeechBubble>();
    Pause(true);
    Seconds(4.9);
    EXPECT_TRUE(bubble.activeSelf());
    EXPECT_TRUE(bubble.GetComponent<SpeechBubble>()->isActivate);
    Seconds(0.2);
    EXPECT_FALSE(bubble.GetComponent<SpeechBubble>()->isActivate);
    // The flag has already dropped during the pause at about 5.1 seconds; the object itself is
    // only checked once the game runs again.
    Pause(false);
    Seconds(2);
    EXPECT_FALSE(bubble.activeSelf());
}

TEST_F(BattleOverlaysTest, PowerSaveLeavesOnlyWhenTheSliderIsLetGoAtNinetyFivePercent) {
    DeviceInfo::SetBatteryLevel(0.42f);
    GameObject& object = GameObject::Instantiate(PowerSavePop::Template, &registry->hideRect->gameObject());
    PowerSavePop& pop = *object.GetComponent<PowerSavePop>();
    // The pop-up is created under hideRect, and showing it moves it under topRect. The chapter and
    // stage are set after this call, so the expected "Stage 3-7" also proves that the text is read
    // later than Show.
    pop.Show(32000);
    user().userChapter = 3;
    user().userStage = 7;
    Frames(1);
    EXPECT_EQ(Application::targetFrameRate(), 10);
    EXPECT_EQ(pop.stageTxt->text, "Stage 3-7");
    EXPECT_EQ(pop.batteryTxt->text, "42%") << "the device's level";
    EXPECT_EQ(object.parent(), &registry->topRect->gameObject());

    // Just below the limit: the slider falls back to 0 and the pop-up stays. The tap raises the
    // frame rate to 60 for one frame, after which it drops to 10 again.
    pop.slider->SetValue(0.94f);
    UiInput::Tap({10.0f, 10.0f});
    Frames(1);
    EXPECT_EQ(Application::targetFrameRate(), 60) << "a finger on the screen";
    Frames(1);
    EXPECT_FLOAT_EQ(pop.slider->value(), 0.0f);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(Application::targetFrameRate(), 10);
    // No finger is down here, so the slider counts as let go and the next frame closes the pop-up
    // and restores 60.
    pop.slider->SetValue(0.95f);
    Frames(1);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(Application::targetFrameRate(), 60);

    // A negative level reads as a full battery instead of a negative percentage.
    const std::pair<float, std::string> battery[] = {{0.5f, "50%"}, {1.0f, "100%"}, {-1.0f, "100%"}};
    for (const auto& [level, text] : battery) EXPECT_EQ(PowerSavePop::BatteryText(level), text);
}

TEST(GameSystem, ExtracNumberKeepsTheDigitsInOrder) {
    // Separate runs of digits are joined without a gap: 1, 2, 34 and 5 become "12345".
    EXPECT_EQ(GameSystem::ExtracNumber("v1.2 [build 34] (x5)"), "12345");
    EXPECT_EQ(GameSystem::ExtracNumber("none"), "");
}
