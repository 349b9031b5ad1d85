/*
 * Tests the quest rules behind the panels: adding progress, claiming one quest and claiming all. A
 * QuestList works on the saved progress and claim lists beside the quest table, and a claim
 * returns a QuestPay with the entries to show and the item logs to send. Gold and diamonds go
 * straight into the save. The tests set the saved lists, run one operation and compare the save
 * and the returned pay.
 */
#include <gtest/gtest.h>

#include <vector>

#include "events/QuestList.h"
#include "tests/events/QuestFixture.h"

namespace {
using QuestListTest = QuestFixture;

// The defaulted comparison lets a test compare whole vectors of entries.
struct Entry {
    int itemType;
    int64_t value;
    bool operator==(const Entry&) const = default;
};

// Keeps the order of the shown rewards, so a comparison also checks which type comes first.
std::vector<Entry> Entries(const QuestPay& pay) {
    std::vector<Entry> entries;
    for (const ItemObjectInfo& info : pay.shown) entries.push_back({info.itemType, info.value});
    return entries;
}

struct Logged {
    ItemInfoType type;
    int64_t count;
    std::string route;
    bool operator==(const Logged&) const = default;
};

// The same reduction for the item logs, to the three fields the tests compare.
std::vector<Logged> Logs(const QuestPay& pay) {
    std::vector<Logged> logs;
    for (const ItemLogData& log : pay.logs) logs.push_back({log.type, log.count, log.route});
    return logs;
}
}  // namespace

TEST_F(QuestListTest, ReportsAddWholeUntilTargetOrClaimAndIgnoreUnknownIds) {
    struct Case {
        const char* what;
        int progress, claimed, index, value;
        bool counts;
        int after;
    };
    // The target is tested before the addition, not after. With a target of 5, progress 4 plus 10
    // is stored as 14, while progress 5 takes nothing more.
    const Case cases[] = {
        {"the last increment is kept whole", 4, 0, 0, 10, true, 14},
        {"a quest at its target takes no more", 5, 0, 0, 1, false, 5},
        {"past its target too", 14, 0, 0, 1, false, 14},
        {"a claimed quest waits for the reset", 0, 1, 0, 3, false, 0},
        {"below zero", 0, 0, -1, 1, false, 0},
        {"past the table", 0, 0, 4, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        daily().dailyValueList = {0, 0, 0, 0};
        daily().dailyIsRewarded = {0, 0, 0, 0};
        // Ids -1 and 4 lie outside the four entries, so the setup must not index with them.
        if (c.index >= 0 && c.index < 4) {
            daily().dailyValueList[c.index] = c.progress;
            daily().dailyIsRewarded[c.index] = c.claimed;
        }
        QuestList list = QuestList::Daily();
        EXPECT_EQ(list.Add(c.index, c.value), c.counts);
        if (c.index >= 0 && c.index < 4) EXPECT_EQ(daily().dailyValueList[c.index], c.after);
        EXPECT_EQ(daily().dailyValueList.size(), 4u) << "no list grows";
    }

    // A save list shorter than the table (an old save before the start pads it) ignores the ids it lacks.
    daily().dailyValueList = {0, 0};
    // Id 3 has a row in the table but no entry here, so the bound has to come from the save list
    // as well.
    daily().dailyIsRewarded = {0, 0};
    EXPECT_FALSE(QuestList::Daily().Add(3, 1));
    EXPECT_EQ(daily().dailyValueList, (std::vector<int32_t>{0, 0}));
}

TEST_F(QuestListTest, OneClaimPaysItsTypeAndLogsOnlyMeat) {
    struct Case {
        const char* what;
        int index;
        int64_t gold, diamond;
        std::vector<Entry> shown;
        std::vector<Logged> logs;
        bool claimed;
    };
    const Case cases[] = {
        {"bones go unlogged", 0, 1000, 0, {{0, 1000}}, {}, true},
        {"meat is logged", 1, 0, 20, {{1, 20}}, {{ItemInfoType::Meat, 20, "DailyQuest"}}, true},
        {"another type is claimed and pays nothing", 3, 0, 0, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user().gold = 0;
        user().diamond = 0;
        // Each quest stands exactly at its target, which is enough to claim.
        daily().dailyValueList = {5, 3, 2, 4};
        daily().dailyIsRewarded = {0, 0, 0, 0};
        QuestList list = QuestList::Daily();
        const QuestPay pay = list.Claim(c.index);
        EXPECT_EQ(user().gold, c.gold);
        EXPECT_EQ(user().diamond, c.diamond);
        EXPECT_EQ(Entries(pay), c.shown);
        EXPECT_EQ(Logs(pay), c.logs);
        EXPECT_EQ(daily().dailyIsRewarded[c.index], c.claimed ? 1 : 0);
        // The same list object must see the claim flag its first call set.
        EXPECT_TRUE(Entries(list.Claim(c.index)).empty()) << "a second claim pays nothing";
    }

    // Progress 4 against a target of 5: a refused claim must also leave the flag at 0, or the
    // quest could not be claimed later.
    daily().dailyValueList = {4, 0, 0, 0};
    daily().dailyIsRewarded = {0, 0, 0, 0};
    user().gold = 0;
    EXPECT_FALSE(QuestList::Daily().Claim(0).Any()) << "below target";
    EXPECT_EQ(daily().dailyIsRewarded[0], 0);
    EXPECT_EQ(user().gold, 0);
}

TEST_F(QuestListTest, ClaimAllSumsPerTypeWithOneMeatLog) {
    // One bones quest and two meat quests finished, the fourth still running.
    daily().dailyValueList = {5, 3, 9, 1};
    user().gold = 0;
    user().diamond = 0;
    // Progress 9 against a target of 2 still counts as finished. The two meat rewards, 20 and 30,
    // merge into one entry and one log of 50.
    const QuestPay pay = QuestList::Daily().ClaimAll();
    EXPECT_EQ(user().gold, 1000);
    EXPECT_EQ(user().diamond, 50);
    EXPECT_EQ(Entries(pay), (std::vector<Entry>{{0, 1000}, {1, 50}})) << "bones first";
    EXPECT_EQ(Logs(pay), (std::vector<Logged>{{ItemInfoType::Meat, 50, "DailyQuest"}}));
    EXPECT_EQ(daily().dailyIsRewarded, (std::vector<int32_t>{1, 1, 1, 0}));
    EXPECT_FALSE(QuestList::Daily().ClaimAll().Any()) << "nothing left";

    // The weekly list pays its inactive quests too, though they have no row.
    weekly().weeklyValueList = {0, 0, 2, 4};
    // Row 2 pays 70 meat and row 3 pays 900 bones, yet bones come first in the result, so the
    // order goes by type and not by row. The weekly log carries the same route as the daily one.
    const QuestPay week = QuestList::Weekly().ClaimAll();
    EXPECT_EQ(Entries(week), (std::vector<Entry>{{0, 900}, {1, 70}}));
    EXPECT_EQ(Logs(week), (std::vector<Logged>{{ItemInfoType::Meat, 70, "DailyQuest"}}));
    EXPECT_EQ(weekly().weeklyIsRewarded, (std::vector<int32_t>{0, 0, 1, 1}));
}

TEST_F(QuestListTest, SetDefaultPadsEachListToTheTableAndKeepsProgress) {
    daily().dailyValueList = {7};
    daily().dailyIsRewarded = {};
    bool done = false;
    // The flag is read right after the call with no frame stepped, so the callback must run before
    // SetDefault returns.
    daily().SetDefault([&] { done = true; });
    EXPECT_TRUE(done);
    // The saved 7 is above the target of 5 and is kept as it is.
    EXPECT_EQ(daily().dailyValueList, (std::vector<int32_t>{7, 0, 0, 0}));
    EXPECT_EQ(daily().dailyIsRewarded, (std::vector<int32_t>{0, 0, 0, 0}));
    // Five entries for four rows: the list is filled up when short but not cut when long.
    weekly().weeklyValueList = {1, 2, 3, 4, 5};
    weekly().SetDefault({});
    EXPECT_EQ(weekly().weeklyValueList.size(), 5u) << "a longer list keeps its entries";
}
