/*
 * Checks which red and blue alarms a check raises for dungeons, mini games, the idle reward, the
 * shop, buffs, the first purchase and passes. A test writes the save through user(), opens
 * contents, runs Pass() and then reads AlarmRed's lists, either directly or through Red, Blue and
 * Count. The save and the unlocks outlive a single Pass(), so a table row starts from what the row
 * before it left, except for what the loop writes or resets.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shop/PassPopup.h"
#include "shop/PassQuestFunction.h"
#include "tests/ui/AlarmRedFixture.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/Game_panel.h"

namespace {
using U = UnlockContentType;

// Gives the red and blue lists as sets, so a row can demand exactly these alarms and no others.
// Order and repeats are lost that way; a test that cares about them uses Count or compares the
// list itself.
class AlarmRedContentTest : public AlarmRedFixture {
protected:
    static std::set<AlarmType> RedSet() { return {AlarmRed::alarmRedList.begin(), AlarmRed::alarmRedList.end()}; }
    static std::set<BlueAlarmType> BlueSet() {
        return {AlarmRed::alarmBlueList.begin(), AlarmRed::alarmBlueList.end()};
    }
};
}  // namespace

TEST_F(AlarmRedContentTest, TheGoldDungeonWantsItsFlagAndATicket) {
    struct Case {
        bool open, flag;
        int32_t tickets;
        bool raised;
    };
    // Each of the last three rows takes away one condition: no ticket, no flag, no unlock. The
    // other three dungeons keep their flag and 5 tickets throughout, so these rows also show that
    // only entry 0 feeds Dungeon_Mine.
    const Case cases[] = {
        {true, true, 1, true}, {true, true, 0, false}, {true, false, 3, false}, {false, true, 3, false}};
    for (const Case& c : cases) {
        // The last row needs the dungeon locked, but the rows before it unlocked it.
        UnlockPop::ResetForTests();
        if (c.open) Unlock({U::Dungeon});
        AlarmRed::dungeonBools = {c.flag, true, true, true};
        user().dungeonTicketList = {c.tickets, 5, 5, 5};
        Pass();
        EXPECT_EQ(Red(AlarmType::Dungeon_Mine), c.raised) << c.open << c.flag << c.tickets;
    }
}

TEST_F(AlarmRedContentTest, EachMiniGameNeedsTheUnlockBeforeIt) {
    struct Case {
        std::vector<U> unlocks;
        int32_t digs;
        std::set<AlarmType> raised;
    };
    using A = AlarmType;
    // The games form a chain of Ramble, ConcenGame, RecruitGame, SkillGame, and a gap silences
    // everything behind it. In the fourth row RecruitGame is missing, so SkillGame stays dark
    // although it is unlocked. Ramble also wants 10 digs: 9 are too few, and with 0 digs the later
    // games are still raised.
    const Case cases[] = {
        {{U::ConcenGame, U::RecruitGame, U::SkillGame}, 50, {}},
        {{U::Ramble}, 10, {A::Ramble}},
        {{U::Ramble}, 9, {}},
        {{U::Ramble, U::ConcenGame, U::SkillGame}, 10, {A::Ramble, A::ConcenGame}},
        {{U::Ramble, U::ConcenGame, U::RecruitGame, U::SkillGame}, 0, {A::ConcenGame, A::RecruitGame, A::SkillGame}},
    };
    user().concenGameCount = 1;
    user().recruitGameCount = 1;
    user().drawGameCount = 1;
    for (const Case& c : cases) {
        UnlockPop::ResetForTests();
        for (UnlockContentType type : c.unlocks) UnlockPop::UnlockForTests(type);
        user().digCount = c.digs;
        Pass();
        EXPECT_EQ(RedSet(), c.raised) << c.digs;
    }
}

TEST_F(AlarmRedContentTest, TheIdleRewardIsFullAfterThreeHours) {
    user().idlestartTime = Now.AddHours(-3).Ticks();
    Pass();
    EXPECT_TRUE(Red(AlarmType::IdleFull)) << "exactly three hours";
    // One second less than three hours has passed, so the bound is inclusive. The second pass must
    // also take away the alarm that the first one raised.
    user().idlestartTime = Now.AddHours(-3).AddSeconds(1).Ticks();
    Pass();
    EXPECT_FALSE(Red(AlarmType::IdleFull));
}

TEST_F(AlarmRedContentTest, TheShopShowsFreeDiamondsRedAndAdvertisedOnesBlue) {
    RegisterPanel("new_shop_Panel");
    struct Case {
        int32_t chapter, free, advertised;
        bool red, blue;
    };
    // Chapter 1 shows neither colour. From chapter 2 a free diamond wins over an advertised one,
    // so blue appears only when the free count is 0.
    const Case cases[] = {
        {1, 1, 1, false, false}, {2, 1, 1, true, false}, {2, 0, 1, false, true}, {2, 0, 0, false, false}};
    for (const Case& c : cases) {
        user().bestChapter = c.chapter;
        user().freeMeatCount = c.free;
        user().freeMeatAdCount = c.advertised;
        Pass();
        EXPECT_EQ(Red(AlarmType::ShopFreeMeat), c.red) << c.chapter << c.free << c.advertised;
        EXPECT_EQ(Blue(BlueAlarmType::MeatAD), c.blue) << c.chapter << c.free << c.advertised;
    }
}

TEST_F(AlarmRedContentTest, StoppedAdvertisementBuffsShowBlueUnlessTheyRunByThemselves) {
    using B = BlueAlarmType;
    struct Case {
        int32_t autoBuff;
        int64_t monthEnd;
        std::vector<float> timeLeft;
        std::set<B> raised;
    };
    // Entry i of timeLeft belongs to buff i + 1, and -1 counts as stopped just like 0. A set
    // autoBuff or a month end after Now silences all three; a month end already past does not, so
    // the last row still raises the third buff.
    const Case cases[] = {
        {0, 0, {0, 0, 0}, {B::BuffAD_1, B::BuffAD_2, B::BuffAD_3}},
        {0, 0, {0, 120, -1}, {B::BuffAD_1, B::BuffAD_3}},
        {1, 0, {0, 0, 0}, {}},
        {0, Now.AddDays(1).Ticks(), {0, 0, 0}, {}},
        {0, Now.AddDays(-1).Ticks(), {30, 30, 0}, {B::BuffAD_3}},
    };
    for (const Case& c : cases) {
        user().autoBuff = c.autoBuff;
        user().autobuffmonth = c.monthEnd;
        user().adBuffTimeList = c.timeLeft;
        Pass();
        EXPECT_EQ(BlueSet(), c.raised) << c.autoBuff;
    }
}

TEST_F(AlarmRedContentTest, FirstPurchaseRewardsComeOnePerLoginDay) {
    struct Case {
        int32_t offerState;
        int64_t loginDay;
        std::vector<int32_t> claimed;
        bool raised;
    };
    // Rewards open by login day, counted from firstPurchaseDay 4: on day 4 only the first is open,
    // so {1, 0, 0} leaves nothing to claim, while on day 5 the second opens and the same claims
    // raise the alarm.
    const Case cases[] = {
        {2, 4, {0, 0, 0}, true},  // bought today
        {2, 4, {1, 0, 0}, false}, {2, 5, {1, 0, 0}, true},
        {2, 9, {1, 1, 1}, false}, {1, 4, {0, 0, 0}, false},  // not bought
    };
    user().firstPurchaseDay = 4;
    for (const Case& c : cases) {
        user().packagePopList[0] = c.offerState;
        user().loginDay = c.loginDay;
        user().FP_state = c.claimed;
        Pass();
        EXPECT_EQ(Red(AlarmType::FirstPurchaseReward), c.raised) << c.loginDay;
    }
}

TEST_F(AlarmRedContentTest, APassWithAReachedStepLightsItsAlarmAndTheHudDot) {
    Game_panel* hud = GameObject::Instantiate(Game_panel::Template, &CanvasRef_Sort_5::inst()->gameObject())
                          .GetComponent<Game_panel>();
    PassPopup& pass = GameObject::Create("PassPopup").AddComponent<PassPopup>();
    pass.tapButtonList.resize(3);
    pass.stepListFree.resize(30);
    pass.stepListPremium.resize(30);
    using State = PassQuestFunction::PassListState;
    constexpr auto Pending = static_cast<int32_t>(State::PENDING);
    constexpr auto Complete = static_cast<int32_t>(State::COMPLETE);

    // Switched on by hand first, as a dot that began hidden could not show that the locked pass
    // leaves it alone.
    hud->passAlarm->gameObject().SetActive(true);
    user().passSaveList[0].nowStep = 3;
    Pass();
    EXPECT_TRUE(AlarmRed::alarmRedList.empty()) << "the pass is not open yet";
    EXPECT_TRUE(hud->passAlarm->gameObject().activeSelf()) << "and its dot is left alone";

    Unlock({U::Pass});
    Pass();
    EXPECT_EQ(Count(AlarmType::Pass1), 1) << "the premium track reads LOCK";
    EXPECT_EQ(AlarmRed::alarmRedList.size(), 1u);
    EXPECT_TRUE(hud->passAlarm->gameObject().activeSelf());
    EXPECT_EQ(hud->passButtonSkelUI->CurrentAnimationName(0), "alarm_1");
    // A reference into the save, so it has to be read before the assign calls further down
    // overwrite the states.
    const std::vector<int32_t>& free = user().passSaveList[0].freeState;
    ASSERT_EQ(free.size(), 30u);
    EXPECT_EQ(free[0], Pending) << "a reached step is marked pending in the save";
    EXPECT_EQ(free[1], static_cast<int32_t>(State::YET)) << "the check stops at the first pending step";
    EXPECT_TRUE(user().passSaveList[0].premiumState.empty());

    user().passSaveList[0].isPremium = true;
    Pass();
    EXPECT_EQ(Count(AlarmType::Pass1), 2) << "free and premium tracks each count";

    // With both tracks of the first pass claimed, only the third pass has something to give. It is
    // not premium, so it adds one entry, and comparing the whole list proves that Pass1 is gone.
    user().passSaveList[0].freeState.assign(30, Complete);
    user().passSaveList[0].premiumState.assign(30, Complete);
    user().passSaveList[2].nowStep = 2;
    Pass();
    EXPECT_EQ(AlarmRed::alarmRedList, std::vector<AlarmType>{AlarmType::Pass3});

    user().passSaveList[2].freeState.assign(30, Complete);
    Pass();
    EXPECT_TRUE(AlarmRed::alarmRedList.empty());
    EXPECT_FALSE(hud->passAlarm->gameObject().activeSelf()) << "nothing to claim hides the HUD dot";
}
