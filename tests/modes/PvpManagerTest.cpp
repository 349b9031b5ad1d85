/*
 * Runs PvP pinata matches on a built scene with a fixed clock and checks the season window, the
 * set-up costs, the hit count, the pay-out, the items and the wind. SetUp opens a season and gives
 * the match a generated rival; GameSetting then starts the match and has to come after a test has
 * written the tickets, items and season it reads. Some tests step whole frames, others call
 * BreakPinataGame once to measure a single race step. The match, its two pinatas and the user data
 * are shared state that the looped cases set again before each round.
 */
#include <gtest/gtest.h>

#include "backend/ServerManager.h"
#include "battle/Main_Character.h"
#include "modes/PvpResultPop.h"
#include "tests/modes/PvpFixture.h"
#include "ui/PopupRef.h"

namespace {
const DateTime Now(2026, 12, 1, 12, 0, 0);

class PvpManagerTest : public PvpFixture {
protected:
    // Builds everything a match needs but does not start one; each test calls GameSetting itself
    // when its data is ready. The season runs from 60 seconds before Now to 60 after, so it is
    // open unless a test replaces it.
    void SetUp() override {
        PvpFixture::SetUp();
        GameObject& clock = GameObject::Create("ServerManager");
        server = &clock.AddComponent<ServerManager>();
        server->runsStartRoutine = false;
        server->servertime = Now;
        store->pvpSeasonInfoList = {{Now.AddSeconds(-60), Now.AddSeconds(60), PvpSeason::Pinata}};
        BuildMatchScene();
        manager->currentGameMode = GameManager::GAMEMODE::PVP;
        PublicUserInfoData data = PvpPop::MakeGeneratedOpponent();
        rival->SetRival(data);
    }

    // Steps until the end routine has shown the result pop-up.
    PvpResultPop* StepToResult() {
        // The limit of 600 frames turns a result that does not come into a null return instead of
        // an endless loop. The pop-up must also be active, so one that was closed in an earlier
        // case is not taken for the new result.
        for (int i = 0; i < 600; ++i) {
            Step();
            PopupRef* registry = PopupRef::inst();
            Popups* shown = registry ? registry->Existing(PvpResultPop::PopupName) : nullptr;
            if (shown && shown->gameObject().activeInHierarchy()) return static_cast<PvpResultPop*>(shown);
        }
        return nullptr;
    }

    // The damage of 12345 is far above a pinata's 100 lives, so a count that used it would break
    // the pinata on the first hit.
    static void Hit(PvpPinataObject* pinata, int times) {
        for (int i = 0; i < times; ++i) pinata->TakeDamage(12345.0, -1, false);
    }

    ServerManager* server = nullptr;
};
}  // namespace

TEST_F(PvpManagerTest, SeasonWindowsAreStrictAtBothEnds) {
    struct Case {
        const char* what;
        double fromStart, toEnd;
        PvpSeason season;
    };
    // The offsets are seconds from Now. A start of 0 or an end of 0 puts Now exactly on the edge,
    // where the season counts as closed.
    const Case cases[] = {
        {"open", -1, 1, PvpSeason::Pinata},
        {"opens exactly now", 0, 60, PvpSeason::None},
        {"closes exactly now", -60, 0, PvpSeason::None},
    };
    for (const Case& c : cases) {
        store->pvpSeasonInfoList = {{Now.AddSeconds(c.fromStart), Now.AddSeconds(c.toEnd), PvpSeason::Pinata}};
        EXPECT_EQ(pvp->CurrentSeasonCheck(), c.season) << c.what;
    }
}

TEST_F(PvpManagerTest, SetUpSpendsTheTicketAndOwnedItemsOnlyInAnOpenSeason) {
    auto& user = Data::pbData.newUserInfo;
    user.sportsTicket = 3;
    user.pvpItemDict = {{"0", 2}};
    // Slot 0 holds an item owned twice and slot 1 one that is not owned, so one set-up shows both
    // the spending and the dropping.
    pvp->pvpItemIndexList = {0, 1000};
    store->pvpSeasonInfoList.clear();
    pvp->GameSetting();
    EXPECT_FALSE(pvp->isPlaying);
    EXPECT_EQ(user.sportsTicket, 3) << "no season: nothing spent";
    EXPECT_EQ(user.pvpItemDict["0"], 2);

    store->pvpSeasonInfoList = {{Now.AddSeconds(-60), Now.AddSeconds(60), PvpSeason::Pinata}};
    pvp->GameSetting();
    EXPECT_TRUE(pvp->isPlaying);
    EXPECT_FALSE(pvp->isEnd);
    EXPECT_EQ(user.sportsTicket, 2);
    EXPECT_EQ(user.pvpItemDict["0"], 1);
    EXPECT_EQ(pvp->pvpItemIndexList, (std::vector<int>{0, -1})) << "an item not owned is dropped";
    EXPECT_TRUE(pvp->pvpItemCoverImageList[1]->activeSelf()) << "and shows as used up";
    EXPECT_FALSE(pvp->pvpItemCoverImageList[0]->activeSelf());
    EXPECT_EQ(mine->currentHp, 100);
    EXPECT_FLOAT_EQ(mine->gameObject().position().x, PvpPinataObject::StartX);
    EXPECT_EQ(pvp->skillManager->slotIndexList, (std::vector<int>{0, 1, 2, -1, -1})) << "the record's skills";
}

TEST_F(PvpManagerTest, EveryHitTakesOneLifeTwoDuringAStoneThrowAndLateHitsAreIgnored) {
    pvp->GameSetting();
    Hit(mine, 10);
    EXPECT_EQ(mine->currentHp, 90) << "damage plays no part";
    pvp->stoneThrowTime = 1.0f;
    // Five hits at two lives each take 10, from 90 to 80.
    Hit(mine, 5);
    EXPECT_EQ(mine->currentHp, 80);
    Hit(theirs, 5);
    EXPECT_EQ(theirs->currentHp, 95) << "the stone throw helps only the player's pinata";
    pvp->stoneThrowTime = 0.0f;
    // 79 single hits leave one life, so the next one must be the hit that breaks it.
    Hit(mine, 79);
    EXPECT_FALSE(mine->isDead);
    Hit(mine, 1);
    EXPECT_TRUE(mine->isDead) << "the 100th counted hit breaks it";
    // The break becomes a result only when a frame runs; the hits on the other pinata after this
    // step come too late.
    Step();
    EXPECT_TRUE(pvp->isEnd);
    EXPECT_EQ(pvp->winner, 0);
    Hit(theirs, 100);
    EXPECT_EQ(theirs->currentHp, 95) << "a hit after the break was reported does not count";
}

TEST_F(PvpManagerTest, TheOutcomePaysScoreAndStarlight) {
    struct Case {
        const char* what;
        int before;
        bool mineBreaks, theirsBreaks;
        int winner, after, starlight;
    };
    // A win adds 200 to the score, 900 to 1100. A loss at 150 stops at 0 rather than going
    // negative, and still pays 200 starlight, while a draw pays none and leaves the score alone.
    const Case cases[] = {
        {"a win", 900, true, false, 0, 1100, 200},
        {"a loss at 150", 150, false, true, 1, 0, 200},
        {"both break in one frame", 500, true, true, 2, 500, 0},
    };
    for (const Case& c : cases) {
        auto& user = Data::pbData.newUserInfo;
        user.sportsScore = c.before;
        user.starlight = 0;
        // GameSetting spends a ticket for each match, so the tickets are filled up again before
        // every case.
        user.sportsTicket = 3;
        pvp->GameSetting();
        // No frame runs between the two lots of hits, so in the draw case both pinatas are broken
        // before the match looks at either.
        if (c.mineBreaks) Hit(mine, 100);
        if (c.theirsBreaks) Hit(theirs, 100);
        PvpResultPop* result = StepToResult();
        ASSERT_NE(result, nullptr) << c.what;
        EXPECT_EQ(pvp->winner, c.winner) << c.what;
        EXPECT_EQ(user.sportsScore, c.after) << c.what;
        EXPECT_EQ(user.starlight, c.starlight) << c.what;
        // rfind with position 0 can match only at the start, so this checks that the line begins
        // with the outcome word.
        EXPECT_EQ(PvpManager::lastMatchLine.rfind(c.winner == 0 ? "Win" : c.winner == 1 ? "Lose" : "Draw", 0), 0u);
        result->OnClickCloseButton();
        StepSeconds(1.0);
        EXPECT_FALSE(pvp->isPlaying) << c.what << ": closing the result ends the match";
        EXPECT_FALSE(rival->gameObject().activeSelf());
    }
}

TEST_F(PvpManagerTest, TheWindShieldKeepsThePlayerInPlaceButNotTheRival) {
    struct Case {
        const char* what;
        float wind;
        bool shield;
        float playerPush;
    };
    // The player's move speed is 5: a shielded tailwind of 4 gives no push, one of 7 pushes by 2.
    const Case cases[] = {
        {"headwind", -3.0f, false, -3.0f},
        {"shielded headwind", -3.0f, true, 0.0f},
        {"shielded tailwind of 4", 4.0f, true, 0.0f},
        {"shielded tailwind of 7", 7.0f, true, 2.0f},
    };
    for (const Case& c : cases) {
        pvp->GameSetting();
        // With the direction already at its target and ten seconds left, the wind stays constant
        // during the measured step.
        pvp->windDir = pvp->windTarget = c.wind;
        pvp->windTime = 10.0f;
        pvp->windShieldTime = c.shield ? 1.0f : 0.0f;
        Step();  // a frame time for the race step below
        const float rivalBefore = rival->gameObject().position().x;
        const float pinataBefore = mine->gameObject().position().x;
        const float dt = static_cast<float>(Frame);
        pvp->BreakPinataGame();
        // The player's push shows as the pinata moving the other way. With the shielded tailwind
        // of 7 the pinata comes nearer at 2 units a second and the rival gains 7 - 2 = 5.
        EXPECT_NEAR(pinataBefore - mine->gameObject().position().x, c.playerPush * dt, 1e-4) << c.what;
        // The world scroll takes the player's push off the rival; the wind then moves it by its full strength.
        EXPECT_NEAR(rival->gameObject().position().x - rivalBefore, (c.wind - c.playerPush) * dt, 1e-4) << c.what;
    }
}

TEST_F(PvpManagerTest, PushBackMovesTheRivalFiveUnitsEvenWhileAttacking) {
    auto& user = Data::pbData.newUserInfo;
    user.pvpItemDict = {{"1001", 1}};
    pvp->pvpItemIndexList = {-1, 1001};
    pvp->GameSetting();
    // Attack mode is switched on first to show that it does not hold the rival against the push.
    rival->mainCharacter->SetAttackMode(true);
    const float before = rival->gameObject().position().x;
    pvp->_OnClickItemSlot(1);
    EXPECT_FLOAT_EQ(rival->gameObject().position().x, before - 5.0f);
    EXPECT_FALSE(pvp->pvpItemButtonList[1]->interactable);
    EXPECT_TRUE(pvp->pvpItemCoverImageList[1]->activeSelf());
}

TEST_F(PvpManagerTest, TheWindTurnsFromCalmToWindOrAGustOnTheSeededSource) {
    pvp->GameSetting();
    Step();
    struct Case {
        const char* what;
        std::vector<float> draws;        // value() draws behind the float ranges: r in [0, 10], then time and power
        float time, target, dir, speed;  // speed: the change rate of the first frame
    };
    // For the gust, 0.05 becomes r = 0.5, and the wind jumps to -15 and then eases toward its
    // target. For the wind, 0.5 becomes r = 5, and the next draws pick the shortest time, 0.5, and
    // the greatest power, 5.
    const Case cases[] = {
        {"a gust", {0.05f}, 0.5f, -5.0f, -15.0f, 10.0f},
        {"a wind", {0.5f, 0.0f, 1.0f}, 0.5f, 5.0f, 0.0f, 2.0f},
    };
    for (const Case& c : cases) {
        // A time of 0 makes the next race step draw a new wind; the other fields are put back to
        // calm so that the gust does not carry into the second case.
        pvp->windTime = 0.0f;
        pvp->windTarget = 0.0f;
        pvp->windDir = 0.0f;
        pvp->windChangeSpeed = 2.0f;
        Random::SetNextValuesForTests(c.draws);
        pvp->BreakPinataGame();
        const float dt = static_cast<float>(Frame);
        EXPECT_NEAR(pvp->windTime, c.time - dt, 1e-4) << c.what;
        // Only the size of the target is compared; its sign is read back below to tell which way
        // the direction must move.
        EXPECT_NEAR(std::fabs(pvp->windTarget), std::fabs(c.target), 1e-4) << c.what;
        // One frame of change toward the target: 10 a second after a gust, 2 otherwise.
        const float toward = pvp->windTarget > c.dir ? 1.0f : -1.0f;
        EXPECT_NEAR(pvp->windDir, c.dir + toward * c.speed * dt, 1e-4) << c.what;
    }
}

TEST_F(PvpManagerTest, BoneThrowWithoutRivalSubsOnlyFliesTheBoneAndMarksTheItemUsed) {
    PvpPlayerStatInfo record = *PvpPop::MakeGeneratedOpponent().playerStatInfo;
    // Only the first puppy slot is filled, which leaves the rival without subs for the bone to act
    // on.
    record.puppyIndexList = std::vector<int32_t>{0, -1, -1};
    PublicUserInfoData data;
    data.playerStatInfo = record;
    rival->SetRival(data);
    Data::pbData.newUserInfo.pvpItemDict = {{"1000", 1}};
    pvp->pvpItemIndexList = {-1, 1000};
    pvp->GameSetting();
    pvp->_OnClickItemSlot(1);
    EXPECT_TRUE(pvp->flyingBone->activeSelf()) << "the bone flies";
    EXPECT_TRUE(pvp->pvpItemCoverImageList[1]->activeSelf()) << "the item shows as used";
    EXPECT_FALSE(pvp->pvpItemOnImageList[1]->activeSelf());
    StepSeconds(3.0);
    EXPECT_FALSE(pvp->flyingBone->activeSelf()) << "and lands";
}
