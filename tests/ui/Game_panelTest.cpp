/*
 * Plays the part of the stage loop and the player against the game HUD, then checks the captions,
 * icons, timers and user data that come out. Content is opened first with Unlock and the shortcuts
 * follow from the unlock check inside ClearStage, so a test that expects a new button needs both,
 * in that order. Unlock state, the x2 flag and the RankPop counters are static and don't belong to
 * the hud object. Time-dependent checks either set the server time by hand or count frames.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "engine/ui/UiInput.h"
#include "guide/UnlockLine.h"
#include "social/RankPop.h"
#include "tests/ui/GamePanelFixture.h"

namespace {
using U = UnlockContentType;

class Game_panelTest : public GamePanelFixture {
protected:
    // What the stage loop does after a clear: the caption of the next stage, then the unlock check.
    void ClearStage(int chapter, int stage) {
        // The progress is stored before the HUD calls, so that user data and the arguments agree
        // while the unlock check runs.
        user().userChapter = chapter;
        user().userStage = stage;
        hud->StageTextUpdate(chapter, stage);
        hud->CheckSystemUnlocked(chapter, stage);
        Frames(1);
    }
    // Collects the object names of the visible shortcuts into a set, so a test compares the whole
    // row at once and a button that should be hidden fails it just like a missing one. The first
    // seven are judged through HolderShown, the last three by their own active flag.
    std::set<std::string> Shortcuts() const {
        std::set<std::string> shown;
        for (const Component* held : std::initializer_list<const Component*>{
                 hud->dailyQuestButton.Get(), hud->collectionButton.Get(), hud->idleButton.Get(), hud->passButton.Get(),
                 hud->newbieMissionButton.Get(), hud->rankingBtn.Get(), hud->PlaytimeButton.Get()}) {
            if (HolderShown(held)) shown.insert(held->gameObject().name);
        }
        for (const Component* own : std::initializer_list<const Component*>{hud->vipButton.Get(), hud->x2Button.Get()})
            if (own->gameObject().activeSelf()) shown.insert(own->gameObject().name);
        if (hud->adBuffIcon->activeSelf()) shown.insert("adBuffIcon");
        return shown;
    }
};
}  // namespace

TEST_F(Game_panelTest, StageClearShowsTheCaptionAndTheShortcutsItsProgressOpened) {
    struct Case {
        std::vector<U> open;
        std::set<std::string> shown;
    };
    // The third case no longer opens Pass, Collection and IdleGift and expects their buttons gone,
    // so the check has to hide shortcuts as well as show them. The daily quest button is expected
    // even with nothing open.
    const Case cases[] = {
        {{}, {"dailyQuestButton"}},
        {{U::Pass, U::Collection, U::IdleGift}, {"dailyQuestButton", "passButton", "collectionButton", "idleButton"}},
        {{U::Ranking, U::PlayTimeReward, U::VIP, U::X2Speed, U::AdBuff, U::NewbieMission},
         {"dailyQuestButton", "rankingBtn", "PlaytimeButton", "vipButton", "x2Button", "adBuffIcon",
          "newbieMissionButton"}},
    };
    int stage = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(stage);
        // Drops what the previous case opened; otherwise the sets would add up from case to case.
        UnlockPop::ResetForTests();
        for (U type : c.open) Unlock({type});
        // The increment comes first, so the three cases clear stages 2, 3 and 4 and the first
        // caption is "STAGE 2-2".
        ClearStage(2, ++stage);
        EXPECT_EQ(hud->stageText->text->text, "STAGE 2-" + std::to_string(stage));
        EXPECT_EQ(Shortcuts(), c.shown);
    }
    EXPECT_TRUE(hud->adBuffAlarm->activeSelf()) << "the buff icon opens with its alarm";
}

TEST_F(Game_panelTest, IdleButtonStartsTheIdleClockOnceAndStartingMissionsLastFifteenDays) {
    Unlock({U::IdleGift, U::NewbieMission});
    // Read before ClearStage, whose frame may move the server clock on; the idle start must equal
    // this exact tick count.
    const DateTime now = ServerManager::ServerTime();
    ClearStage(1, 5);
    const int64_t started = user().idlestartTime;
    EXPECT_EQ(started, now.Ticks());
    // The missions count from midnight of the first day, not from the moment they opened.
    EXPECT_EQ(user().userStartMissionData.startTime, ServerNow.Date());
    EXPECT_TRUE(HolderShown(hud->newbieMissionButton.Get()));

    // Fourteen days later at the same time of day is day 15, the last one on which the missions
    // show.
    server->servertime = ServerNow.AddDays(14);
    ClearStage(1, 6);
    EXPECT_EQ(user().idlestartTime, started) << "a running idle clock is kept";
    EXPECT_TRUE(HolderShown(hud->newbieMissionButton.Get()));
    // Midnight fifteen days after the first date is the earliest moment of day 16. Counting from
    // the opening time instead of from midnight would still show the button here.
    server->servertime = ServerNow.Date().AddDays(15);
    ClearStage(1, 7);
    EXPECT_FALSE(HolderShown(hud->newbieMissionButton.Get())) << "day 16 from the first day";
}

TEST_F(Game_panelTest, BossTimerShowsTwoDecimals) {
    // The text is rounded, not cut: 59.999 becomes "60.00". 9.125 is exact in binary and so a true
    // tie; it must go up to "9.13", where a formatter that rounds ties to even would give "9.12".
    const std::pair<float, std::string> cases[] = {
        {60.0f, "60.00"}, {3.5f, "3.50"}, {0.004f, "0.00"}, {59.999f, "60.00"}, {9.125f, "9.13"}};
    for (const auto& [seconds, text] : cases) {
        hud->SetBossTimer(seconds);
        EXPECT_EQ(hud->bossTimerText->text, text) << seconds;
    }
    // The boss button starts the fight, which shows the full limit.
    hud->bossEnterButton->gameObject().SetActive(true);
    // A finger reaches it: a tap at its centre lands on the button, not past it.
    const Vector2 centre = hud->bossEnterButton->rectTransform().WorldRect().center();
    EXPECT_EQ(UiInput::TapTarget(centre), &hud->bossEnterButton->gameObject());
    ASSERT_TRUE(UiInput::TapButton("game_panel/bossEnterButton"));
    Frames(1);
    EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::STAGEBOSSMODE);
    EXPECT_TRUE(hud->bossTimerImage->gameObject().activeSelf());
    EXPECT_EQ(hud->bossTimerText->text, "20.00");
}

TEST_F(Game_panelTest, AdBuffShowsTheLongestRemainingTimeAboutOnceASecond) {
    struct Case {
        std::vector<float> times;
        std::string text;
        std::vector<bool> offShown;
        bool textShown;
    };
    // The largest of the three times is shown, with the fraction dropped: 299.5 seconds give
    // "04:59". Minutes don't roll over into hours, so 3600.5 reads "60:00". An off icon shows
    // where its time is zero, and with all three at zero the text is hidden although it still
    // holds "00:00".
    const Case cases[] = {
        {{0, 0, 59.9f}, "00:59", {true, true, false}, true},
        {{3600.5f, 0, 0}, "60:00", {false, true, true}, true},
        {{299.5f, 12, 0}, "04:59", {false, false, true}, true},
        {{0, 0, 0}, "00:00", {true, true, true}, false},
    };
    Unlock({U::AdBuff});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        manager->adBuffTimeArray = c.times;
        // Makes the refresh due at once, so a single frame is enough for each case.
        hud->checkBuffTime = 0;
        Frames(1);
        EXPECT_EQ(hud->adBuffText->text->text, c.text);
        EXPECT_EQ(hud->adBuffText->gameObject().activeSelf(), c.textShown);
        for (std::size_t i = 0; i < c.offShown.size(); ++i)
            EXPECT_EQ(hud->adBuffOffIcon[i]->gameObject().activeSelf(), c.offShown[i]) << i;
    }
    manager->adBuffTimeArray = {30.5f, 0, 0};
    // Half a second at a hundredth a frame, counted from the refresh of the last case, whose
    // "00:00" must still stand.
    Frames(50);
    EXPECT_EQ(hud->adBuffText->text->text, "00:00") << "no refresh within the second";
    // Now 1.1 seconds have passed. The buff itself has run down from 30.5 to about 29.5 meanwhile,
    // hence "00:29" and not "00:30".
    Frames(60);
    EXPECT_EQ(hud->adBuffText->text->text, "00:29") << "refreshed once the second has passed";

    // Locks the buff again. The alarm is switched on by hand so that its going off can be seen,
    // and two seconds of frames leave room for more than one refresh.
    UnlockPop::ResetForTests();
    hud->adBuffAlarm->SetActive(true);
    user().buffUpgrade = 1;
    Frames(200);
    EXPECT_FALSE(hud->adBuffAlarm->activeSelf());
    EXPECT_FALSE(hud->buffUpgradeSpine->activeSelf()) << "a locked buff leaves the upgrade mark as it was";
}

TEST_F(Game_panelTest, X2ButtonCountsDownAndEndsWithThePeriod) {
    Unlock({U::X2Speed});
    ClearStage(1, 2);
    Game_panel::isX2 = true;
    // One hour, five minutes and seven seconds ahead. No frame runs before the update, so the
    // remaining time is exact.
    user().x2endtime = (server->servertime + TimeSpan(1, 5, 7)).Ticks();
    hud->UpdateX2State();
    EXPECT_EQ(hud->x2ButtonText->text->text, "05:07") << "hours are not shown";
    EXPECT_EQ(hud->x2Button->sprite, "x2_on");

    // With the end time at zero the period is over, and club membership alone has to keep the
    // flag; the countdown text goes empty.
    user().isPuppyclub = true;
    user().x2endtime = 0;
    hud->UpdateX2State();
    EXPECT_EQ(hud->x2ButtonText->text->text, "");
    EXPECT_TRUE(Game_panel::isX2) << "a club member keeps x2 past the end";

    user().isPuppyclub = false;
    hud->UpdateX2State();
    EXPECT_EQ(hud->x2ButtonText->text->text, "");
    EXPECT_FALSE(Game_panel::isX2);
    hud->UpdateX2State();
    EXPECT_EQ(hud->x2Button->sprite, "x2_off");
}

TEST_F(Game_panelTest, RankBeforeItOpensNamesTheOpeningStage) {
    // Sets the opening stage that the notice must name, so the expected text doesn't depend on the
    // real unlock table.
    UnlockData::SetRowForTests(U::Ranking, 3, 5);
    hud->_OnClickRank();
    Frames(1);
    EXPECT_EQ(Notice(), "This content opens after STAGE 3 - 5");
    EXPECT_EQ(RankPop::setups, 0);
    UnlockPop::UnlockForTests(U::Ranking);
    hud->_OnClickRank();
    EXPECT_EQ(RankPop::setups, 1);
    EXPECT_EQ(RankPop::lastSetupType, RankPop::RTYPE_POWER_RANKING) << "the button opens the power ranking";
}

static UnlockData Row(U type, const std::string& desEn) {
    UnlockData row;
    row.type = type;
    row.desEn = desEn;
    return row;
}

TEST_F(Game_panelTest, UnlockLinesCloseOnTapOrWhenTheirContentOpensAndAreReused) {
    hud->ShowUnlockNotice(Row(U::Ranking, "Ranking"));
    hud->ShowUnlockNotice(Row(U::PlayTimeReward, "Play time reward"));
    Frames(1);
    // Lines are children in the order they were announced: ranking at index 0, play time at index
    // 1.
    RectTransform& lines = *hud->unlockLineAlign;
    ASSERT_EQ(lines.gameObject().childCount(), 2);
    GameObject& first = *lines.gameObject().GetChild(0);
    GameObject& second = *lines.gameObject().GetChild(1);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());

    // The play-time button has to be on screen before it can be tapped, which takes the unlock and
    // a stage clear.
    Unlock({U::PlayTimeReward});
    ClearStage(1, 3);
    ASSERT_TRUE(UiInput::TapButton("PlaytimeButton"));
    EXPECT_FALSE(second.activeSelf()) << "opening the play-time reward closes its line";
    // The play-time line is already closed, so the line tapped here is the ranking one. It enters
    // the pool second, which is what makes the order check below meaningful.
    ASSERT_TRUE(UiInput::TapButton("unlockLineAlign/unlockLine"));
    EXPECT_FALSE(first.activeSelf());

    hud->ShowUnlockNotice(Row(U::VIP, "VIP"));
    EXPECT_EQ(lines.gameObject().childCount(), 2) << "a pooled line is taken again";
    EXPECT_TRUE(second.activeSelf()) << "the oldest pooled line first";
    EXPECT_EQ(lines.gameObject().GetChild(1), &second);
}
