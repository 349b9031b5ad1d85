#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ScriptedPlayer.h"
#include "backend/EventSettings.h"
#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTable.h"
#include "growth/New_summon_object.h"
#include "growth/Upgrade_object.h"
#include "growth/Upgrade_panel.h"
#include "minigames/DronePopUp.h"
#include "social/ConfigPop.h"
#include "tests/tutorial/TutorialSceneFixture.h"
#include "tests/support/LayoutWalk.h"
#include "tests/support/LockCovers.h"
#include "ui/PopupRef.h"

namespace {
class TutorialWalkTest : public TutorialSceneFixture {
protected:
    static Upgrade_object* Row(int index) {
        for (const auto& row : Upgrade_panel::Instance()->upgradeObject)
            if (row->upgradeIndex == index) return row.Get();
        return nullptr;
    }
    static void OpenCoinEvent(bool on) {
        ServerManager::Instance()->servertime = DateTime(2026, 6, 1);
        EventSettings::SetData(on ? R"([{"eventname": "open_coin", "starttime": "2000-01-01T00:00:00Z",
                                          "endtime": "2999-01-01T00:00:00Z", "onoff": "on"}])"
                                  : "[]");
    }
};
}  // namespace

// Each segment the game starts, walked through the real screens by touching the hint or the next button: the steps
// it shows and the segments it records.
TEST_F(TutorialWalkTest, EachSegmentWalksItsStepsAndRecordsItsClear) {
    struct Case {
        const char* name;
        int first;
        std::vector<int> steps;
        std::vector<int> clears;
    };
    const Case cases[] = {
        {"StartMent", 63, {63, 64, 65, 66, 67, 74}, {63}},
        {"FirstQuest", 68, {68, 69, 70}, {68}},
        {"StatUpBone_Hp", 90, {90, 91, 92, 93}, {90}},
        {"StatUpBone", 0, {0, 1, 2, 3}, {1, 0}},
        {"SkillEquip", 12, {12, 89, 119, 13, 14}, {12}},
        {"StatUpProfile", 4, {4, 5, 6, 7}, {4}},
        {"SkillGocha", 18, {18, 19, 72, 73, 94, 20, 59}, {18}},
        {"DogGocha", 25, {25, 27, 60, 95, 96, 97, 98}, {25, 95}},
        {"EventCheck", 79, {79, 80, 81}, {79}},
        {"openEvent", 82, {82, 83, 84, 85}, {82}},
        {"monthlyEvent", 86, {86, 87, 88}, {86}},
        {"MineDungeon", 28, {28, 29, 30, 31}, {28}},
        {"EquipGocha", 38, {38, 40, 61}, {38}},
        {"BoneShop", 75, {75, 76, 77, 78}, {75}},
        {"Buff", 41, {41, 42, 43, 44}, {41}},
        {"NicknameChange", 55, {55, 56, 57}, {}},
        {"NicknameChangeComplete", 58, {58, 62}, {55}},
    };
    std::vector<int> open;
    for (const Case& c : cases) open.insert(open.end(), c.clears.begin(), c.clears.end());
    Build(open);
    OpenCoinEvent(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data::pbData.newUserInfo.upgradeAttackDamage = 9;
        Data::pbData.newUserInfo.upgradeLife = 0;
        const std::vector<int32_t> before = Cleared();
        // The nickname panel's closing comes under the pause the nickname lesson left.
        if (c.first == 58) GameManager::ForcePause(true);
        EXPECT_EQ(Walk(c.first), c.steps);
        std::vector<int32_t> added;
        for (int32_t segment : Cleared())
            if (std::find(before.begin(), before.end(), segment) == before.end()) added.push_back(segment);
        if (c.first == 58) {
            // Closing the profile over the nickname panel may already have run 58 and cleared the lesson.
            const std::vector<int32_t> after = Cleared();
            EXPECT_NE(std::find(after.begin(), after.end(), 55), after.end());
        } else {
            EXPECT_EQ(added, std::vector<int32_t>(c.clears.begin(), c.clears.end()));
        }
        // The nickname lesson hands over to the nickname panel under the pause, which 58 lifts; every other
        // segment leaves the game running.
        EXPECT_EQ(GameManager::pauseClaim, c.first == 55);
        GameManager::ForcePause(false);
        CloseEveryPopup();
    }
}

// The attack lesson presses the attack row once per round until its level passes 9: a player already there
// leaves after one press.
TEST_F(TutorialWalkTest, TheAttackLessonRepeatsUntilLevelTen) {
    struct Case {
        int level;
        std::vector<int> steps;
    };
    const Case cases[] = {{10, {0, 1, 2, 3}}, {9, {0, 1, 2, 3}}, {0, {0, 1, 2, 3}}};
    Build({0});
    NewUserInfo& user = Data::pbData.newUserInfo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        std::erase(user.tutorialClearList, 0);
        user.upgradeAttackDamage = c.level;
        EXPECT_EQ(Walk(0), c.steps);
        EXPECT_GT(user.upgradeAttackDamage, 9);
        EXPECT_TRUE(IsCleared(0));
        CloseEveryPopup();
    }
    // Without the bones for a press the lesson asks again: each touch on the attack row's hint runs 3, which shows
    // 2 again at once.
    std::erase(user.tutorialClearList, 0);
    user.gold = 0;
    user.upgradeAttackDamage = 0;
    EXPECT_EQ(Walk(0, 6), (std::vector<int>{0, 1, 2, 2, 2, 2}));
    EXPECT_EQ(user.upgradeAttackDamage, 0);
    EXPECT_FALSE(IsCleared(0));
    EXPECT_TRUE(TutorialManager::IsOverlayActive());
}

// Lessons that find their point already learned end at their first step.
TEST_F(TutorialWalkTest, ALessonAlreadyLearnedEndsAtOnce) {
    Build({90, 82});
    Data::pbData.newUserInfo.upgradeLife = 1;
    EXPECT_EQ(Walk(90), std::vector<int>{90});
    EXPECT_TRUE(IsCleared(90));
    OpenCoinEvent(false);
    const int coins = Data::pbData.openEventData.coinCount;
    EXPECT_EQ(Walk(82), std::vector<int>{82});
    EXPECT_TRUE(IsCleared(82));
    EXPECT_EQ(Data::pbData.openEventData.coinCount, coins) << "no coins without the coin event";
    EXPECT_FALSE(GameManager::pauseClaim);
}

// A lesson played again pays its grants only the first time: the bones of step 1 and the equipment tickets of
// steps 40 and 61.
TEST_F(TutorialWalkTest, GrantsArePaidOnceWhenALessonIsPlayedAgain) {
    Build({38});
    NewUserInfo& user = Data::pbData.newUserInfo;
    const int tickets = user.summonTicketList[2];
    EXPECT_EQ(Walk(38), (std::vector<int>{38, 40, 61}));
    EXPECT_EQ(user.summonTicketList[2], tickets + 10);
    CloseEveryPopup();
    EXPECT_EQ(Walk(38), (std::vector<int>{38, 40, 61}));
    EXPECT_EQ(user.summonTicketList[2], tickets + 10);
    EXPECT_EQ(std::count(user.tutorialClearList.begin(), user.tutorialClearList.end(), 38), 1);
}

// A lesson due while a summon result shows waits for it to close, then half a second of game time.
TEST_F(TutorialWalkTest, ALessonWaitsForTheSummonResultToClose) {
    Build({63});
    Data::pbData.newUserInfo.summonTicketList[0] = 10;
    UIManager::Instance()->OnClickShopPanel();
    Step();
    TutorialTouchAnim::SummonCard(0)->On_Click_summon(New_summon_object::TicketPull);
    for (int i = 0; i < 300 && !Summon_result_panel::IsOpen(); ++i) Step();
    ASSERT_TRUE(Summon_result_panel::IsOpen());
    Start(63);
    StepSeconds(2.0);
    EXPECT_FALSE(TutorialManager::IsOverlayActive()) << "not over the summon result";
    CloseSummonResult();
    ASSERT_FALSE(Summon_result_panel::IsOpen());
    const double closedAt = Time::time();
    while (!TutorialManager::IsOverlayActive() && Time::time() - closedAt < 2.0) Step();
    EXPECT_TRUE(TutorialManager::IsOverlayActive());
    EXPECT_NEAR(Time::time() - closedAt, TutorialManager::AfterSummonSeconds, 0.3);
}

// The drone's pop-up steps aside while the overlay shows and comes back, as it was, once it is gone.
TEST_F(TutorialWalkTest, TheDronePopupComesBackAfterTheLesson) {
    Build({63});
    auto* drone = PopupRef::inst()->Get<DronePopUp>(DronePopUp::PopupName);
    ASSERT_NE(drone, nullptr);
    drone->InitPanel(DroneType::BONE);
    Step();
    ASSERT_TRUE(drone->gameObject().activeInHierarchy());
    lastRuns = overlay->stepRuns;
    Start(63);
    ASSERT_TRUE(NextStepReady(lastRuns));
    EXPECT_FALSE(drone->gameObject().activeInHierarchy());
    EXPECT_TRUE(overlay->isDrone);
    EXPECT_EQ(Follow(), (std::vector<int>{63, 64, 65, 66, 67, 74}));
    EXPECT_TRUE(IsCleared(63));
    EXPECT_TRUE(drone->gameObject().activeInHierarchy());
    EXPECT_EQ(drone->state, PopupState::Show);
    EXPECT_FALSE(overlay->isDrone);
}

// After a language change the next steps speak the new language.
TEST_F(TutorialWalkTest, TheNextStepsSpeakTheNewLanguage) {
    Build({63});
    auto* config = PopupRef::inst()->Get<ConfigPop>("configPop");
    ASSERT_NE(config, nullptr);
    config->_OnClickLanguageButton(LanguageManager::Korean);
    const int before = overlay->stepRuns;
    Start(63);
    ASSERT_TRUE(NextStepReady(before));
    EXPECT_EQ(overlay->infoText->text, "안녕하세요! 저는 안내 강아지예요.");
}

// The touch hint sits on the control it teaches, and each step's overlay keeps the layout rules: its text fits
// its box, and the hint or the next button takes the touch.
TEST_F(TutorialWalkTest, EachStepShowsItsHintOnItsControlAndKeepsTheLayoutRules) {
    Build({0, 63});
    Data::pbData.newUserInfo.upgradeAttackDamage = 9;
    const RenderTable table = RenderTable::LoadBuiltIn().value_or(RenderTable{});
    const LayoutWalk walk(table, IsLockCover);
    const auto faults = [&](int step) {
        std::string report;
        for (const LayoutFault& fault : walk.Check("tutorial step " + std::to_string(step), overlay->gameObject()))
            report += "\n" + fault.ToString();
        return report;
    };
    Upgrade_panel* upgrades = Upgrade_panel::Instance();
    const Vector2 quantity = upgrades->uu_buttons[2]->rectTransform().WorldRect().center();
    const Vector2 attack = RectTransform::Of(*upgrades->atkTutoTarget).WorldRect().center();
    struct Case {
        int step;
        std::optional<Vector2> hint;
    };
    const Case cases[] = {{63, {}}, {64, {}}, {0, {}}, {1, quantity + Vector2{0.0f, -35.0f}}, {2, attack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        lastRuns = overlay->stepRuns;
        Start(c.step);
        ASSERT_TRUE(NextStepReady(lastRuns));
        ASSERT_EQ(overlay->runningStep, c.step);
        EXPECT_FALSE(overlay->infoText->text.empty());
        Vector2 point;
        EXPECT_EQ(TutorialManager::HintPoint(point), c.hint.has_value());
        if (c.hint) {
            EXPECT_NEAR(point.x, c.hint->x, 1.0f);
            EXPECT_NEAR(point.y, c.hint->y, 1.0f);
        }
        EXPECT_EQ(faults(c.step), "");
        overlay->Leave();
        Step();
    }
}

// While a step is being set up, a touch on the next button does nothing.
TEST_F(TutorialWalkTest, ATouchWhileAStepIsSetUpIsIgnored) {
    Build({55});
    lastRuns = overlay->stepRuns;
    Start(55);
    // The first step waits for the main panels to be made.
    for (int i = 0; i < 60 && overlay->stepRuns == lastRuns; ++i) Step();
    Step(2);
    ASSERT_TRUE(overlay->texting) << "55 waits a third of a second before it points";
    const int runs = overlay->stepRuns;
    UiInput::Tap(overlay->tutoButton->rectTransform().WorldRect().center());
    StepSeconds(1.0);
    EXPECT_EQ(overlay->stepRuns, runs);
    EXPECT_EQ(overlay->runningStep, 55);
    EXPECT_FALSE(overlay->texting);
}

// Each step shows the touch feedback where the finger last was, for 0.49 s of real time, while the game is paused.
TEST_F(TutorialWalkTest, TheTouchFeedbackShowsForUnderHalfASecond) {
    Build({63});
    lastRuns = overlay->stepRuns;
    Start(63);
    ASSERT_TRUE(NextStepReady(lastRuns));
    ASSERT_TRUE(TouchToGoOn());
    GameObject& feedback = *overlay->tutorialTouchAnimation;
    EXPECT_TRUE(feedback.activeInHierarchy());
    const Vector2 at = RectTransform::Of(feedback).position();
    const Vector2 touched = UiInput::pointerPosition();
    EXPECT_NEAR(at.x, touched.x, 1.0f);
    EXPECT_NEAR(at.y, touched.y, 1.0f);
    StepSeconds(0.45);
    EXPECT_TRUE(feedback.activeInHierarchy());
    StepSeconds(0.1);
    EXPECT_FALSE(feedback.activeInHierarchy());
    EXPECT_TRUE(GameManager::pauseClaim);
}

// The scripted player follows a lesson by its touches alone, printing each segment and step.
TEST_F(TutorialWalkTest, TheScriptedPlayerFollowsALessonToItsEnd) {
    Build({63});
    GameObject::Create("ScriptedPlayer").AddComponent<ScriptedPlayer>().buysUpgrades = false;
    testing::internal::CaptureStdout();
    Start(63);
    StepSeconds(8.0);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(IsCleared(63)) << printed;
    EXPECT_FALSE(TutorialManager::IsOverlayActive());
    std::size_t at = printed.find("tutorial segment 63");
    for (const char* line : {"tutorial step 63", "tapped UIManager/UiCanvas/tutorialPanel/tutoButton",
                             "tutorial step 64", "tutorial step 67", "tutorial step 74"}) {
        at = printed.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << "\n" << printed;
    }
}

// The lessons nothing in the game starts still walk to their end when started.
TEST_F(TutorialWalkTest, TheLessonsNothingStartsWalkToTheirEnd) {
    struct Case {
        const char* name;
        int first;
        std::vector<int> steps;
        std::vector<int> clears;
    };
    const Case cases[] = {
        {"Die", 8, {8, 9, 10, 11}, {8}},
        {"ChickenGet", 21, {21, 22, 23, 24}, {21}},
        {"GetEquip", 32, {32, 33, 34, 35, 37}, {32}},
        {"SecondSkill", 45, {45, 46, 71, 47}, {45}},
        {"Friend", 48, {48, 49, 50, 51, 52, 53, 54}, {48}},
        {"Personality", 99, {99, 100, 101, 102, 103, 104, 105, 106, 107, 108}, {99}},
        {"MateTuto", 109, {109, 110, 111, 112, 113, 114}, {109}},
        {"PlayTime", 115, {115, 116, 117, 118}, {115}},
        {"Alchemy", 120, {120, 121, 122, 123, 124, 125, 126}, {120}},
    };
    std::vector<int> open;
    for (const Case& c : cases) open.push_back(c.first);
    Build(open);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Walk(c.first), c.steps);
        EXPECT_TRUE(IsCleared(c.first));
        EXPECT_FALSE(GameManager::pauseClaim);
        CloseEveryPopup();
    }
}
