/*
 * Tests the summon manager in its stages: rolling a batch, marking new items, putting the best
 * pull in front, granting and boasting. Create_item is called with hand-made entries to test
 * granting alone, Roll to look at a batch without granting it, and Set_SummonData for the whole
 * path. Results are read from the save, the boasts caught by the fixture and the logged errors.
 * Most tests put all the weight on one grade, so that only the choice within that grade is left to
 * chance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/QuorServer.h"
#include "engine/core/Debug.h"
#include "tests/growth/SummonFixture.h"

namespace {
// The errors logged while it lives.
class LoggedErrors {
public:
    // The handler keeps a pointer to this object, so an instance has to stay where it was made;
    // the destructor takes the handler away again.
    LoggedErrors() {
        handler = Debug::AddHandler([this](const std::string& condition, const std::string&, LogType type) {
            if (type == LogType::Error) texts.push_back(condition);
        });
    }
    ~LoggedErrors() { Debug::RemoveHandler(handler); }
    std::vector<std::string> texts;

private:
    int handler = 0;
};

Summon_item_info Entry(int id, int64_t value = 1, int equipmentType = 0) {
    Summon_item_info item;
    item.itemIndex = id;
    item.value = value;
    item.equipmentType = equipmentType;
    return item;
}

using SummonManagerTest = SummonFixture;

TEST_F(SummonManagerTest, GrantsCountEveryCopyAndOpenTheFirstAtLevelOne) {
    PublicData& save = Data::pbData;
    // Record 3 is puppy 300, and record 1 below is puppy 100.
    save.userPuppyInfoList[3].level = 4;
    save.userPuppyInfoList[3].exp = 2;
    // Two copies of puppy 100 never owned, one of 300 owned at level 4.
    summons->Create_item(SummonManager::Puppy, {Entry(100), Entry(100), Entry(300)}, ItemRoute::Mail);
    const NewUserPuppyInfo& fresh = save.userPuppyInfoList[1];
    // The first copy opens the puppy at level 1 and is counted as well, so two copies leave exp at
    // 2 and not 1.
    EXPECT_EQ(fresh.level, 1);
    EXPECT_EQ(fresh.exp, 2);
    // One point for the first copy only, placed at once by the puppy's personality (1: life).
    EXPECT_EQ(fresh.statPoint, 0);
    EXPECT_EQ(fresh.statValueList, (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(save.userPuppyInfoList[3].level, 4);
    EXPECT_EQ(save.userPuppyInfoList[3].exp, 3);
    EXPECT_TRUE(summons->isNewItemExist);

    // Cleared by hand, so the check after the skills shows that this second grant raises the flag
    // by itself.
    summons->isNewItemExist = false;
    // Skills count in stock and by value: the entry with value 3 adds 3, where a puppy entry adds
    // one copy.
    summons->Create_item(SummonManager::Skill, {Entry(1, 1), Entry(0, 3)}, ItemRoute::Mail);
    EXPECT_EQ(save.userSkillDataList[1].level, 1);
    EXPECT_EQ(save.userSkillDataList[1].isActivated, 1);
    EXPECT_EQ(save.userSkillDataList[1].stock, 1);
    EXPECT_EQ(save.userSkillDataList[0].stock, 3) << "a skill adds its value";
    EXPECT_TRUE(summons->isNewItemExist);

    // The third number picks the list: 0 for weapons, 1 for armor, 2 for accessories. Id 206 is
    // therefore granted twice, once in each of the last two.
    summons->Create_item(SummonManager::Equipment, {Entry(205, 1, 0), Entry(206, 1, 1), Entry(206, 1, 2)},
                         ItemRoute::Mail);
    EXPECT_EQ(save.userWeaponList[1].level, 1);
    EXPECT_EQ(save.userArmorList[1].exp, 1);
    EXPECT_EQ(save.userAccessoryList[1].exp, 1);
    summons->Create_item(SummonManager::Mate, {Entry(301)}, ItemRoute::Mail);
    EXPECT_EQ(save.userMateList[4].level, 1);
    EXPECT_EQ(save.userMateList[4].exp, 1);
}

TEST_F(SummonManagerTest, AnIdWithoutARecordIsLoggedAndSkippedAndTheRestGranted) {
    LoggedErrors errors;
    // Takes away the owned record of mate 301 but leaves its table row, which gives two different
    // failures: 999 has no row, and 301 has row 4 but no record. Mate 200 comes last to show that
    // the batch goes on after both.
    Data::pbData.userMateList.pop_back();
    summons->Create_item(SummonManager::Mate, {Entry(999), Entry(301), Entry(200)}, ItemRoute::Mail);
    // Id 205 is a weapon, so asking for it as armor finds no row and grants nothing.
    summons->Create_item(SummonManager::Equipment, {Entry(205, 1, 1)}, ItemRoute::Mail);
    EXPECT_EQ(Data::pbData.userMateList[2].exp, 1);
    EXPECT_EQ(Data::pbData.userArmorList[0].exp + Data::pbData.userArmorList[1].exp, 0);
    // Each message gives the table position, or -1 if there is none, and then the id.
    EXPECT_EQ(errors.texts,
              (std::vector<std::string>{"mateIndex : -1 / 999", "mateIndex : 4 / 301", "armorIndex : -1 / 205"}));
}

TEST_F(SummonManagerTest, ABatchJudgesNewBeforeGrantingAndBoastsOncePerSPull) {
    QuorServer::userNickname = "Bori";
    QuorServer::userUUID = "u-1";
    Data::pbData.newUserInfo.profileImageIndex = 3;
    // All the weight is on grade 3, so each of the six pulls is an S and must boast.
    SetOdds({0, 0, 0, 1, 0});
    ASSERT_TRUE(summons->Set_SummonData(SummonManager::Puppy, 1, 6, false, -1, 1));
    EXPECT_EQ(summons->current_summon_index, 0);
    ASSERT_EQ(sentBrags.size(), 6u);
    // The chat field holds the kind, the id and the equipment type, which is -1 for a puppy. The
    // draw between 300 and 301 is random, so either text is accepted.
    const std::string first = sentBrags[0];
    EXPECT_TRUE(first == R"({"chat":"0,300,-1","nick":"Bori","fromUUID":"u-1","toUUID":"","profile":3,"rank":""})" ||
                first == R"({"chat":"0,301,-1","nick":"Bori","fromUUID":"u-1","toUUID":"","profile":3,"rank":""})")
        << first;
    const int copies = Data::pbData.userPuppyInfoList[3].exp + Data::pbData.userPuppyInfoList[4].exp;
    EXPECT_EQ(copies, 6);

    // Equipment boasts name the item's own kind.
    sentBrags.clear();
    // A fixed seed makes the mix of equipment kinds the same on each run.
    Random::InitState(3);
    ASSERT_TRUE(summons->Set_SummonData(SummonManager::Equipment, 1, 30, false, -1, 1));
    ASSERT_EQ(sentBrags.size(), 30u);
    for (const std::string& brag : sentBrags)
        EXPECT_TRUE(brag.find(R"("chat":"2,205,0")") != std::string::npos ||
                    brag.find(R"("chat":"2,206,1")") != std::string::npos ||
                    brag.find(R"("chat":"2,206,2")") != std::string::npos)
            << brag;
}

TEST_F(SummonManagerTest, EveryCopyOfAFirstPuppyInOneBatchShowsAsNew) {
    SetOdds({0, 1, 0, 0, 0});
    // New is judged against the save as it stood before the batch, so all three copies are new and
    // not just the first.
    const std::optional<SummonManager::Batch> batch = summons->Roll(SummonManager::Puppy, 3, false, -1, 1);
    ASSERT_TRUE(batch);
    for (const Summon_item_info& item : batch->items) {
        EXPECT_EQ(item.itemIndex, 100);
        EXPECT_TRUE(item.isNew);
        EXPECT_EQ(item.personalityIndex, 1);
        EXPECT_EQ(item.equipmentType, -1);
    }
    // Roll grants nothing, so the test opens the puppy by hand; with level 1 in the save the next
    // pull is no longer new.
    Data::pbData.userPuppyInfoList[1].level = 1;
    EXPECT_FALSE(summons->Roll(SummonManager::Puppy, 1, false, -1, 1)->items[0].isNew);
}

TEST_F(SummonManagerTest, EveryEquipmentPullTakesItsIdFromItsOwnKindSoAllAreGranted) {
    LoggedErrors errors;
    // All pulls are grade 2, where weapons offer 205 and the other two kinds 206. An id taken from
    // another kind's list would find no record, log an error and leave the sum below 300.
    SetOdds({0, 0, 1, 0, 0});
    ASSERT_TRUE(summons->Set_SummonData(SummonManager::Equipment, 1, 300, false, -1, 1));
    const PublicData& save = Data::pbData;
    EXPECT_EQ(save.userWeaponList[1].exp + save.userArmorList[1].exp + save.userAccessoryList[1].exp, 300);
    EXPECT_GT(save.userArmorList[1].exp, 0);
    EXPECT_GT(save.userWeaponList[1].exp, 0);
    // The message is built only when the check fails, so front() is not reached with an empty
    // list.
    EXPECT_TRUE(errors.texts.empty()) << errors.texts.front();
}

TEST_F(SummonManagerTest, AKindOutsideTheFourFailsBeforeRollingAnything) {
    LoggedErrors errors;
    // The kinds run from 0 to 3, so 4 is the first number outside them.
    EXPECT_FALSE(summons->Set_SummonData(4, 1, 10, false, -1, 1));
    EXPECT_EQ(errors.texts,
              (std::vector<std::string>{"Summon index data error !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!"}));
    for (const NewUserPuppyInfo& puppy : Data::pbData.userPuppyInfoList) EXPECT_EQ(puppy.exp, 0);
}

TEST_F(SummonManagerTest, TheEarliestBestPullLeadsTheBatch) {
    struct Case {
        std::vector<int> grades;
        std::vector<int> order;
    };
    // The best pull trades places with the first and the rest stay put. In {1, 0, 3, 2, 3} the
    // first 3 stands at position 2, so items 2 and 0 swap to give {2, 1, 0, 3, 4}; the later 3
    // does not move. In {1, 0, 1, 0} the best already leads.
    const Case cases[] = {
        {{1, 0, 1, 0}, {0, 1, 2, 3}},
        {{1, 0, 3, 2, 3}, {2, 1, 0, 3, 4}},
        {{0, 0, 2}, {2, 1, 0}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<Summon_item_info> batch;
        // Each item carries its starting position as its id, so the ids read afterwards show where
        // every pull went.
        for (std::size_t i = 0; i < c.grades.size(); ++i)
            batch.emplace_back(0, -1, c.grades[i], static_cast<int>(i), false, 1, 0);
        SummonManager::Find_top_grade_item(batch);
        std::vector<int> order;
        for (const Summon_item_info& item : batch) order.push_back(item.itemIndex);
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(SummonManagerTest, APickupBatchGivesTheFeaturedPuppyForAboutHalfItsSPulls) {
    SetOdds({0, 0, 0, 1, 0});
    const std::optional<SummonManager::Batch> batch = summons->Roll(SummonManager::Puppy, 4000, true, 300, 1);
    ASSERT_TRUE(batch);
    // One standard deviation is sqrt(4000 * 0.75 * 0.25), about 27.4, so the check accepts roughly
    // 2863 to 3137 hits.
    int featured = 0;
    for (const Summon_item_info& item : batch->items) featured += item.itemIndex == 300;
    // Half by the coin, then half of the other half by the even draw over both S puppies: 3/4.
    EXPECT_NEAR(featured, 3000, 5 * 27.4);
}
}  // namespace
