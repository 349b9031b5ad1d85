/*
 * Checks the game manager's services around the frame loop: delayed actions, the back key stack,
 * and everything that runs on a clock, from saves and buffs to presents, review requests and mode
 * switches. The back key tests need the full game interface for the quit question; the clock tests
 * use the lighter manager fixture and move time with Step, 0.1 s a frame unless told otherwise.
 * Progress lives in the shared user data, which the tests set before a step and read back after
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "data/DateText.h"
#include "engine/core/Time.h"
#include "social/MailDate.h"
#include "tests/battle/ManagerFixture.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/Game_panel.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"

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
        // The action stores the number of frames stepped so far. A count of zero or less runs
        // inside the call and stores 0; a count of 3 runs during the third step, after frames was
        // raised to 3.
        GameManager::DelayFrameAction([&] { ran = frames; }, c.count);
        // The limit of ten frames makes an action that never runs fail the check instead of
        // hanging the test.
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
    // The pending action belongs to the manager's routine, so destroying the manager drops it, and
    // three frames are more than the two it was waiting for.
    Object::Destroy(manager->gameObject());
    Step(3);
    EXPECT_FALSE(ran);

    // With a manager a count of 0 would run at once, so this shows that even the immediate case
    // depends on one.
    GameManager::DelayFrameAction([&ran] { ran = true; }, 0);
    EXPECT_FALSE(ran) << "no manager, no routine to run it";
}

TEST_F(GameManagerTest, BackKeyPopsEntriesUntilOneHandlesTheKey) {
    std::vector<std::string> calls;
    // Builds a stack entry that logs its name and who sent the key, then returns the given answer;
    // false passes the key on to the entry below.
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

    // The key goes down from the last entry pushed: top and stale decline, middle handles it and
    // the search stops, so bottom is neither called nor popped. Because an entry took the key, the
    // quit question stays closed.
    GameManager::BackKeyAction(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"top by code", "stale by code", "middle by code"}));
    EXPECT_EQ(GameManager::backKeyStack.size(), 1u) << "popped entries are gone whatever they returned";
    EXPECT_FALSE(ExitQuestionOpen());
}

TEST_F(GameManagerTest, AnEmptyStackAsksToQuitInTheStageModesOnly) {
    for (int mode = 0; mode <= 10; ++mode) {
        // Closed again for each mode, or the question opened in mode 0 would still be showing in
        // the modes that must not ask.
        holder->exit_popup_panel->SetActive(false);
        manager->currentGameMode = static_cast<GameManager::GAMEMODE>(mode);
        GameManager::BackKeyAction(true);
        EXPECT_EQ(ExitQuestionOpen(), mode <= 1) << "mode " << mode;
    }
}

TEST_F(GameManagerTest, AddBackKeyActionPushesInTheNextFrame) {
    // The push waits for the next frame, so a back key handled in the current frame cannot pop the
    // entry just added.
    GameManager::AddBackKeyAction([](bool) { return true; });
    EXPECT_TRUE(GameManager::backKeyStack.empty());
    Step();
    EXPECT_EQ(GameManager::backKeyStack.size(), 1u);
}

namespace {
class ManagerClockTest : public ManagerFixture {
protected:
    NewUserInfo& user() { return Data::pbData.newUserInfo; }
};
}  // namespace

TEST_F(ManagerClockTest, TheBackendSaveGoesAtTheFirstFrameAndEvery180CountedSeconds) {
    Step();
    EXPECT_EQ(backend.publicSaves, 1) << "the first frame saves";
    // 179.9 more seconds: no save yet; the frame that reaches 180 saves.
    Step(1799);
    EXPECT_EQ(backend.publicSaves, 1);
    Step(2);
    EXPECT_EQ(backend.publicSaves, 2);
    // Tenths of a second summed in single precision drift a little; stop short of the next mark.
    Step(1800 * 6 - 20);
    EXPECT_EQ(backend.publicSaves, 7) << "the last mark repeats every 180 seconds";
    EXPECT_EQ(manager->saveTimeIndex, 6) << "the index stays past the end of the list";
}

TEST_F(ManagerClockTest, CountersFollowGameSpeedAboveOneAndRealTimeBelow) {
    Step();
    struct Case {
        float timescale;
        bool pause;
        float perRealSecond;
    };
    // The rate per real second is the larger of the game speed and 1, so slow motion does not hold
    // the counters back. A pause claim counts as slow: play time still gains a full second for
    // each real one.
    for (const Case c :
         {Case{1.5f, false, 1.5f}, Case{1.0f, false, 1.0f}, Case{0.3f, false, 1.0f}, Case{1.0f, true, 1.0f}}) {
        manager->timescale = c.timescale;
        arbiter->timescale = c.timescale;
        GameManager::ForcePause(c.pause);
        Step();  // the new scale reaches the engine at the end of this frame
        const float before = user().playTimeTotal;
        Step(10);
        EXPECT_NEAR(user().playTimeTotal - before, c.perRealSecond, 1e-4) << "scale " << c.timescale;
    }
}

TEST_F(ManagerClockTest, ThePauseClaimAllButStopsScaledTime) {
    expectErrors = false;
    Step();
    // The paused scale is tiny but not tied to zero here: the check allows less than 0.001 s of
    // scaled time over ten real seconds.
    GameManager::ForcePause(true);
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::PAUSED_TIME_SCALE);
    const double scaledBefore = Time::time();
    Step(100);
    EXPECT_LT(Time::time() - scaledBefore, 1e-3) << "ten real seconds move scaled time by almost nothing";
    GameManager::ForcePause(false);
    // The claim is released and a faster speed is set together; one frame is enough for the engine
    // to take the new scale.
    manager->timescale = 1.5f;
    arbiter->timescale = 1.5f;
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
}

TEST_F(ManagerClockTest, AdBuffTimersCountRealTimeAndExpireOnce) {
    // One slot of each kind: one that lands exactly on zero in the first frame, one that is empty,
    // and one that is still running throughout.
    user().adBuffTimeList = {0.5f, 0.0f, 2.0f};
    Step(1, 0.5);  // the start sequence copies the saved times, then the first frame takes 0.5 s
    EXPECT_FLOAT_EQ(manager->adBuffTimeArray[0], 1.0f) << "landing on exactly 0 goes round once more";
    EXPECT_FLOAT_EQ(manager->adBuffTimeArray[1], 0.0f) << "an empty slot stays empty";
    EXPECT_FLOAT_EQ(manager->adBuffTimeArray[2], 1.5f);
    GameManager::ForcePause(true);
    // Eleven steps take 1.1 s, which carries the first slot from 1.0 past zero and not onto it,
    // where it would go round again. The third goes from 1.5 to 0.4.
    Step(11, 0.1);
    EXPECT_FLOAT_EQ(manager->adBuffTimeArray[0], 0.0f) << "expired: the pause claim does not stop it";
    EXPECT_FLOAT_EQ(user().adBuffTimeList[0], 0.0f) << "the save follows the timer";
    EXPECT_NEAR(manager->adBuffTimeArray[2], 0.4f, 1e-4);
}

TEST_F(ManagerClockTest, TheAutoBuffHoldsEverySlotAtOne) {
    user().autoBuff = 1;
    // Mixed saved times show that the automatic buff overrides both empty and running slots, while
    // the 30 s in the save do not count down.
    user().adBuffTimeList = {0.0f, 30.0f, 0.0f};
    Step(20);
    EXPECT_EQ(manager->adBuffTimeArray, (std::vector<float>{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(user().adBuffTimeList, (std::vector<float>{0.0f, 30.0f, 0.0f})) << "the save is left alone";
}

TEST_F(ManagerClockTest, FirstDaysPresentsComeAtTheirPlayTimes) {
    struct Case {
        int64_t loginDay;
        float dayPlay;
        int32_t indexBefore;
        int32_t indexAfter;
    };
    // The rows test the edges: 299 s is too early and 300 s is enough for the first present, day 3
    // still pays but day 4 does not, and at index 6 no present is left however long the day's
    // play.
    for (const Case c : {Case{1, 299.0f, 0, 0}, Case{1, 300.0f, 0, 1}, Case{3, 1800.0f, 5, 6}, Case{4, 1800.0f, 2, 2},
                         Case{2, 5000.0f, 6, 6}}) {
        user().loginDay = c.loginDay;
        user().playTimeforThisDay = c.dayPlay;
        user().Day1MailPresentIndex = c.indexBefore;
        // Emptied for each case, so the list size equals the rise of the index and front() is the
        // present that this call sent.
        user().mailDataList.clear();
        manager->Day1MailPresent();
        EXPECT_EQ(user().Day1MailPresentIndex, c.indexAfter) << "day " << c.loginDay << " at " << c.dayPlay;
        ASSERT_EQ(user().mailDataList.size(), static_cast<size_t>(c.indexAfter - c.indexBefore));
        if (!user().mailDataList.empty()) {
            const MailData& mail = user().mailDataList.front();
            ASSERT_EQ(mail.items.size(), 1u);
            EXPECT_EQ(mail.items[0].itemType, 6);
            // The present is chosen by the index as it stood before the call; the call then moves
            // the index on.
            EXPECT_EQ(mail.items[0].itemIndex, manager->day1mailItemIndex[static_cast<size_t>(c.indexBefore)]);
            EXPECT_EQ(mail.items[0].itemCount, 10);
            EXPECT_EQ(mail.author, "GM");
            EXPECT_TRUE(mail.isNew);
        }
    }
}

// The server clock runs in the device's zone; the present's texts are UTC, so reading them back (as the mail box
// does) gives the same moments in any zone, and the present expires a day after it came.
TEST_F(ManagerClockTest, FirstDaysPresentWritesTheServerClockAsItsUtcTimesInEveryZone) {
    GameObject& server = GameObject::Create("ServerManager");
    ServerManager& clock = server.AddComponent<ServerManager>();
    clock.runsStartRoutine = false;
    const DateTime now(2024, 5, 10, 14, 0, 0);
    clock.servertime = now;
    // In these zone strings the number counts hours west of UTC, so KST-9 is nine hours ahead. The
    // second zone is in daylight time on 10 May, which also covers a shifted offset.
    for (const char* zone : {"KST-9", "EST5EDT,M3.2.0,M11.1.0", "UTC0"}) {
        SCOPED_TRACE(zone);
        ASSERT_TRUE(SystemClock::SetTimeZone(zone));
        user().loginDay = 1;
        user().playTimeforThisDay = 300.0f;
        user().Day1MailPresentIndex = 0;
        user().mailDataList.clear();
        manager->Day1MailPresent();
        ASSERT_EQ(user().mailDataList.size(), 1u);
        const MailData& mail = user().mailDataList.front();
        EXPECT_EQ(mail.inDate, "2024-05-10T14:00:00.000Z");
        EXPECT_EQ(mail.sentDate, "2024-05-10T14:00:00.000Z");
        EXPECT_EQ(mail.expirationDate, "2024-05-11T14:00:00.000Z");
        EXPECT_EQ(mail.receivableDate, "2024-05-11T14:00:00.000Z");
        // Reading the text back must give the server clock plus one day; a conversion by the zone
        // on only one of the two ways would show up here as an offset.
        EXPECT_EQ(MailDate::Parse(mail.expirationDate.value_or("")), now.AddDays(1));
    }
    SystemClock::Reset();
}

// While the game has no review pop-up a request leaves the save alone, so the pop-up is still asked for once it
// exists; a shown request is counted and stamped, and the fourth is the last.
TEST_F(ManagerClockTest, AReviewRequestCountsOnlyWhenItsPopupShows) {
    ServerManager& clock = GameObject::Create("ServerManager").AddComponent<ServerManager>();
    clock.runsStartRoutine = false;
    clock.servertime = DateTime(2024, 5, 10, 14, 0, 0);
    user().playTimeTotal = 3601.0f;
    struct Case {
        int32_t countBefore;
        bool registered;
        int32_t countAfter;
        bool isReview;
    };
    // The rows without a pop-up must come first, because once registered it stays registered until
    // the end of the test.
    const Case cases[] = {
        {0, false, 0, false},
        {3, false, 3, false},
        {0, true, 1, false},
        {3, true, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.countBefore << (c.registered ? " with" : " without") << " a pop-up");
        if (c.registered && !PopupRegistry::Find("reviewPop")) {
            ASSERT_TRUE(PopupRegistry::Register("reviewPop", [](GameObject& root) { root.AddComponent<Popups>(); }));
        }
        // A pop-up left open by the previous row would make the last check pass even if this
        // request showed nothing.
        if (Popups* shown = registry->Existing("reviewPop")) shown->Hide();
        user().reviewRequestCount = c.countBefore;
        user().review_requestTime = 0;
        user().isReview = false;
        GameManager::ReviewCheck();
        // Count, stamp and final flag are checked together: a request that shows nothing changes
        // none of them, and going from 3 to 4 also sets isReview, which ends the requests.
        EXPECT_EQ(user().reviewRequestCount, c.countAfter);
        EXPECT_EQ(user().review_requestTime, c.registered ? clock.servertime.Ticks() : 0);
        EXPECT_EQ(user().isReview, c.isReview);
        const Popups* review = registry->Existing("reviewPop");
        EXPECT_EQ(review && review->gameObject().activeSelf(), c.registered);
    }
    PopupRegistry::Unregister("reviewPop");
}

TEST_F(ManagerClockTest, ASwitchWithinThreeSecondsOfTheBossModeCancelsTheBoss) {
    Step();
    manager->ChangeGameMode(1);
    EXPECT_EQ(manager->currentPhase, 4);
    EXPECT_FALSE(manager->isLoop);
    EXPECT_EQ(PlayerPrefs::Instance().GetString("isLoop"), "false");
    // Counted after the switch, since the boss stage starts only later: any further restart must
    // come from the scheduled start.
    const int restarts = loop->Count("Restart_stage");
    Step(20);  // 2 s
    manager->ChangeGameMode(2);
    // Two more seconds bring the time since the boss switch to 4 s, past the 3 s at which the
    // cancelled start would have run.
    Step(20);
    EXPECT_EQ(loop->Count("Restart_stage"), restarts) << "the scheduled stage start never ran";

    manager->ChangeGameMode(1);
    // 31 frames are 3.1 s, just past the delay, so exactly one start is expected.
    Step(31);
    EXPECT_EQ(loop->Count("Restart_stage"), restarts + 1) << "left alone, the boss stage starts after 3 s";
}

TEST_F(ManagerClockTest, UnknownModesOnlyStoreAndRefill) {
    Step();
    manager->ChangeGameMode(2);
    auto process = manager->gameProcess;
    // The indexes lie below, between and above the known modes; each must leave the gold mode from
    // the earlier switch in place.
    for (int index : {-1, 7, 11}) {
        manager->ChangeGameMode(index);
        EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::GOLDMODE) << index;
    }
}

TEST_F(ManagerClockTest, LosingFocusSavesLocallyAndTheSaveHookRestartsTheStage) {
    Step();
    // The save version serves as the evidence of a local write: set to 0 here, it must have risen
    // after focus was lost.
    Data::pbData.version = 0;
    manager->OnApplicationFocus(false);
    manager->OnApplicationFocus(true);
    manager->OnApplicationFocus(false);
    EXPECT_GE(Data::pbData.version, 1) << "each focus loss writes the local save";
    const int restarts = loop->Count("Restart_stage");
    // An empty hook ends the test here instead of being called on the next line.
    ASSERT_TRUE(Data::restartStageHook);
    Data::restartStageHook();
    EXPECT_EQ(loop->Count("Restart_stage"), restarts + 1);
}

TEST_F(ManagerClockTest, TheStartingMissionsCountPlayTimeWhileTheirButtonIsShown) {
    Game_panel& hud = *GameObject::Instantiate(Game_panel::Template, &CanvasRef_Sort_5::inst()->gameObject())
                           .GetComponent<Game_panel>();
    GameObject& holder = *hud.newbieMissionButton->gameObject().parent();
    Step();
    for (const bool shown : {true, false}) {
        // The button's parent is switched, not the button itself, so the counting must follow
        // whether the button is really visible. Ten frames add one second while it is shown and
        // nothing while it is hidden.
        holder.SetActive(shown);
        const float before = user().userStartMissionData.playTime;
        Step(10);
        EXPECT_NEAR(user().userStartMissionData.playTime - before, shown ? 1.0f : 0.0f, 1e-4) << "shown " << shown;
    }
}
