/*
 * Checks the user's currencies, tickets and upgrade counters, and the side effects of changing
 * them: item logs when diamonds are spent and mission progress when gold is. The methods act on
 * the live record in Data::pbData whichever object they are called on, so most tests work through
 * a reference to it. The recording item log and missions from DataFixture collect the calls, and
 * they have to be cleared between the rows of a table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "data/Data.h"
#include "data/NewUserInfo.h"
#include "engine/json/Json.h"

namespace {

using Log = RecordingItemLog::Log;
using Progress = RecordingMissions::Progress;

class NewUserInfoTest : public DataFixture {};

}  // namespace

TEST_F(NewUserInfoTest, JsonOfANewRecordHasDiamondFirstWithZeroAndAFortyEntrySummonRewardCheckList) {
    const std::string json = ToJson(NewUserInfo());
    EXPECT_EQ(json.rfind(R"({"Diamond":0,"signintime":0,)", 0), 0u) << json.substr(0, 60);
    // Forty entries in four runs of ten; each run starts with 1, so entries 0, 10, 20 and 30 are
    // set and the rest are 0.
    EXPECT_NE(json.find(R"("summonRewardCheckList":[1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,)"
                        R"(1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0],)"),
              std::string::npos);
}

TEST_F(NewUserInfoTest, DiamondIsPaidPlusFreeAndIsDroppedOnReading) {
    NewUserInfo info;
    info.paidDiamond = 30;
    info.diamond = 500;
    EXPECT_EQ(info.Diamond(), 530);
    EXPECT_EQ(ToJson(info).rfind(R"({"Diamond":530,)", 0), 0u);

    NewUserInfo read;
    // Diamond is a computed sum that is written but not read back: 999 is ignored, and the total
    // is 0 paid + 4 free.
    ASSERT_TRUE(FromJson(R"({"Diamond":999,"diamond":4})", read));
    EXPECT_EQ(read.paidDiamond, 0);
    EXPECT_EQ(read.diamond, 4);
    EXPECT_EQ(read.Diamond(), 4);
}

TEST_F(NewUserInfoTest, UseDiamondSpendsPaidFirstAndLogsEachKind) {
    struct Case {
        int64_t paid, free, price, paidLeft, freeLeft;
        std::vector<Log> logs;
    };
    const ItemRoute route = ItemRoute::SummonPuppy;
    // Paid diamonds go first and the free ones cover the rest: with 30 paid and a price of 100, 30
    // are logged as MeatPaid, then 70 as Meat. A kind that gives nothing gets no log, so an exact
    // 100 paid leaves a single entry.
    const Case cases[] = {
        {30, 500, 100, 0, 430, {{ItemInfoType::MeatPaid, 30, route}, {ItemInfoType::Meat, 70, route}}},
        {0, 500, 100, 0, 400, {{ItemInfoType::Meat, 100, route}}},
        {100, 500, 100, 0, 500, {{ItemInfoType::MeatPaid, 100, route}}},
        {150, 0, 100, 50, 0, {{ItemInfoType::MeatPaid, 100, route}}},
        // Not produced by the game: a negative paid balance sends the whole spend to the free diamonds.
        {-5, 500, 100, -5, 400, {{ItemInfoType::Meat, 100, route}}},
        // Nothing checks that the amount is owned.
        {10, 20, 100, 0, -70, {{ItemInfoType::MeatPaid, 10, route}, {ItemInfoType::Meat, 90, route}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "paid " << c.paid << ", free " << c.free << ", price " << c.price);
        itemLog.taken.clear();
        // UseDiamond works on the live record, so the balances are set there.
        NewUserInfo& u = Data::pbData.newUserInfo;
        u.paidDiamond = c.paid;
        u.diamond = c.free;
        u.UseDiamond(c.price, route);
        EXPECT_EQ(u.paidDiamond, c.paidLeft);
        EXPECT_EQ(u.diamond, c.freeLeft);
        EXPECT_EQ(itemLog.taken, c.logs);
    }
    // The logs carry no item index and nobody waits for their replies.
    EXPECT_EQ(itemLog.withIndex, std::vector<bool>(itemLog.withIndex.size(), false));
    EXPECT_EQ(itemLog.withCallbacks, std::vector<bool>(itemLog.withCallbacks.size(), false));
}

TEST_F(NewUserInfoTest, UseDiamondWithoutAnItemLogStillSpends) {
    // Without a sink the log calls have nowhere to go; the spend must still happen and must not
    // crash: 50 - 20 leaves 30.
    ItemLogSink::Install(nullptr);
    Data::pbData.newUserInfo.diamond = 50;
    Data::pbData.newUserInfo.UseDiamond(20, ItemRoute::None);
    EXPECT_EQ(Data::pbData.newUserInfo.diamond, 30);
}

TEST_F(NewUserInfoTest, SpendingGoldCountsAsGoldSpentMissionProgressWithin32Bits) {
    struct Case {
        int64_t value;
        std::vector<Progress> progress;
    };
    // Progress is reported for negative values down to the 32-bit minimum, with the sign turned:
    // -500 counts as 500. The minimum itself gives 2147483648, which needs more than 32 bits. One
    // below it reports nothing.
    constexpr int64_t int32Min = std::numeric_limits<int32_t>::min();
    const Case cases[] = {
        {-500, {{19, 500}}},
        {500, {}},
        {0, {}},
        {int32Min, {{19, 2147483648}}},
        {int32Min - 1, {}},
        {std::numeric_limits<int64_t>::min() + 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        missions.added.clear();
        NewUserInfo& u = Data::pbData.newUserInfo;
        u.gold = 1000;
        u.GetGold(c.value);
        // The balance changes by the full value in every row, including those too wide to count as
        // progress.
        EXPECT_EQ(u.gold, 1000 + c.value);
        EXPECT_EQ(missions.added, c.progress);
    }
}

// Every adder changes its own member of the live record, even when called on another record, and only that one.
TEST_F(NewUserInfoTest, AddersChangeOnlyTheirMemberOfTheLiveRecord) {
    struct Case {
        const char* name;
        std::function<void(NewUserInfo&)> add;
        std::function<void(NewUserInfo&)> expect;
    };
    // Each row pairs a call with the same change made by hand on a new record. UsePaidDiamond
    // subtracts without a floor, so 7 taken from 0 leaves -7.
    const Case cases[] = {
        {"GetGold", [](NewUserInfo& u) { u.GetGold(7); }, [](NewUserInfo& u) { u.gold = 7; }},
        {"GetPaidDiamond", [](NewUserInfo& u) { u.GetPaidDiamond(7); }, [](NewUserInfo& u) { u.paidDiamond = 7; }},
        {"GetDiamond", [](NewUserInfo& u) { u.GetDiamond(7); }, [](NewUserInfo& u) { u.diamond = 7; }},
        {"UsePaidDiamond", [](NewUserInfo& u) { u.UsePaidDiamond(7); }, [](NewUserInfo& u) { u.paidDiamond = -7; }},
        {"GetMysteryPiece", [](NewUserInfo& u) { u.GetMysteryPiece(7); }, [](NewUserInfo& u) { u.mysteryPiece = 7; }},
        {"GetSummonTicket", [](NewUserInfo& u) { u.GetSummonTicket(2, -1); },
         [](NewUserInfo& u) {
             // The arguments are index and amount; tickets start at 0 and may go below it, so
             // entry 2 becomes -1.
             u.summonTicketList = {0, 0, -1, 0};
         }},
        {"GetDungeonTicket", [](NewUserInfo& u) { u.GetDungeonTicket(3, 5); },
         [](NewUserInfo& u) {
             // Dungeon tickets start at 2 each, so adding 5 to entry 3 gives 7.
             u.dungeonTicketList = {2, 2, 2, 7};
         }},
        {"GetUserStatAttackDamage", [](NewUserInfo& u) { u.GetUserStatAttackDamage(7); },
         [](NewUserInfo& u) { u.userStatAttackDamage = 7; }},
        {"GetUserStatCriticalDamage", [](NewUserInfo& u) { u.GetUserStatCriticalDamage(7); },
         [](NewUserInfo& u) { u.userStatCriticalDamage = 7; }},
        {"GetUserStatLife", [](NewUserInfo& u) { u.GetUserStatLife(7); }, [](NewUserInfo& u) { u.userStatLife = 7; }},
        {"GetUserStatCooldown", [](NewUserInfo& u) { u.GetUserStatCooldown(7); },
         [](NewUserInfo& u) { u.userStatCooldown = 7; }},
        {"GetUserStatMoveSpeed", [](NewUserInfo& u) { u.GetUserStatMoveSpeed(7); },
         [](NewUserInfo& u) { u.userStatMoveSpeed = 7; }},
        {"GetUpgradeAttackDamage", [](NewUserInfo& u) { u.GetUpgradeAttackDamage(7); },
         [](NewUserInfo& u) { u.upgradeAttackDamage = 7; }},
        {"GetUpgradeAttackSpeed", [](NewUserInfo& u) { u.GetUpgradeAttackSpeed(7); },
         [](NewUserInfo& u) { u.upgradeAttackSpeed = 7; }},
        {"GetUpgradeCriticalDamage", [](NewUserInfo& u) { u.GetUpgradeCriticalDamage(7); },
         [](NewUserInfo& u) { u.upgradeCriticalDamage = 7; }},
        {"GetUpgradeCriticalPercent", [](NewUserInfo& u) { u.GetUpgradeCriticalPercent(7); },
         [](NewUserInfo& u) { u.upgradeCriticalPercent = 7; }},
        {"GetUpgradeLife", [](NewUserInfo& u) { u.GetUpgradeLife(7); }, [](NewUserInfo& u) { u.upgradeLife = 7; }},
        {"GetUpgradeAttackDamagePlus", [](NewUserInfo& u) { u.GetUpgradeAttackDamagePlus(7); },
         [](NewUserInfo& u) { u.upgradeAttackDamagePlus = 7; }},
        {"GetUpgradeLifePlus", [](NewUserInfo& u) { u.GetUpgradeLifePlus(7); },
         [](NewUserInfo& u) { u.upgradeLifePlus = 7; }},
    };
    const std::string untouched = ToJson(NewUserInfo());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the live record back to its defaults; without this the changes of earlier rows
        // would add up.
        Data::Reset();
        NewUserInfo other;
        c.add(other);
        // The call was made on this record, yet it must stay as new because the change goes to the
        // live one.
        EXPECT_EQ(ToJson(other), untouched);
        NewUserInfo expected;
        c.expect(expected);
        // Comparing the whole JSON text also catches a change to a member the row does not name.
        EXPECT_EQ(ToJson(Data::pbData.newUserInfo), ToJson(expected));
    }
    // Logs come from UseDiamond and progress from negative gold; the plain adders and
    // UsePaidDiamond cause neither.
    EXPECT_TRUE(itemLog.taken.empty());
    EXPECT_TRUE(missions.added.empty());
}

TEST_F(NewUserInfoTest, ATicketIndexOutsideTheListChangesNothingAndIsLogged) {
    LoggedErrors errors;
    NewUserInfo& u = Data::pbData.newUserInfo;
    // The lists have four entries, so 4 is the first index past the end and -1 lies just before
    // the start. Both calls return without touching the list, and each logs one error.
    u.GetSummonTicket(4, 1);
    u.GetDungeonTicket(-1, 1);
    EXPECT_EQ(u.summonTicketList, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(u.dungeonTicketList, (std::vector<int32_t>{2, 2, 2, 2}));
    ASSERT_EQ(errors.texts.size(), 2u);
    EXPECT_EQ(errors.texts[0], "GetSummonTicket: no entry 4 among 4");
}

// Signed overflow is undefined behaviour in C++, so the additions have to wrap on purpose: the
// maximum plus 1 becomes the minimum, for 64-bit gold and 32-bit upgrades alike.
TEST_F(NewUserInfoTest, CountersWrapInsteadOfOverflowing) {
    NewUserInfo& u = Data::pbData.newUserInfo;
    u.gold = std::numeric_limits<int64_t>::max();
    u.GetGold(1);
    EXPECT_EQ(u.gold, std::numeric_limits<int64_t>::min());
    u.upgradeLife = std::numeric_limits<int32_t>::max();
    u.GetUpgradeLife(1);
    EXPECT_EQ(u.upgradeLife, std::numeric_limits<int32_t>::min());
    u.paidDiamond = std::numeric_limits<int64_t>::max();
    u.diamond = 1;
    // The sum of the two balances wraps as well, though neither balance is out of range by itself.
    EXPECT_EQ(u.Diamond(), std::numeric_limits<int64_t>::min());
}
