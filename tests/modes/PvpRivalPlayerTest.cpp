#include <gtest/gtest.h>

#include "battle/Main_Character.h"
#include "battle/Sub_Character.h"
#include "tests/modes/PvpFixture.h"

namespace {
class PvpRivalPlayerTest : public PvpFixture {
protected:
    void SetUp() override {
        PvpFixture::SetUp();
        BuildMatchScene();
    }

    // The match set-up's sequence for the rival party.
    void Rebuild(const PvpPlayerStatInfo& record) {
        PublicUserInfoData data;
        data.nickname = "rival";
        data.playerStatInfo = record;
        rival->SetRival(data);
        rival->gameObject().SetActive(true);
        rival->SetMountDefault();
        rival->InitializeSkeletonData();
        rival->PlayerInit();
        rival->CharacterInit();
        rival->PlayerInit();
    }

    static PvpPlayerStatInfo Generated() { return *PvpPop::MakeGeneratedOpponent().playerStatInfo; }
};
}  // namespace

// The generated opponent from the game's rows: upgrades 150 attack, 0.1 speed, 10 critical damage, 5 critical
// chance, 500 life; Choco, Biscuit and Bori at 10 attack points each with their own mates (buddies, so each
// mate's 10 doubles to 20 and grows to 21 at level 1); Biscuit's slot-1 passive adds 0.05 to the attack rate.
// Attack: (170·1.61 + 161)·1.26 = 547.7, (176·1.61 + 161)·1.26 = 559.9, (160·1.61 + 161)·1.05 = 439.5 → 548 + 560
// + 440 = 1548. Critical damage: 52·1.1 + 52.8·1.1 + 53.2·1.1 = 173.8. Life: 337·0.01·550·1.21 + 550 = 2792.735.
// N = 1548·1.05 + 1548·2.1·10 + 173.8·1.1·100 + 173.8·5·100 + 2792.735 + 2792.735·1.21·10 = 176736.23 → 176736;
// power 176736 / 3 = 58912.
TEST_F(PvpRivalPlayerTest, TheGeneratedOpponentsPowerFollowsTheGameRows) {
    Rebuild(Generated());
    EXPECT_DOUBLE_EQ(rival->playerAttackDamage, 1548.0);
    EXPECT_NEAR(rival->playerCriticalDamage, 173.8f, 1e-3);
    EXPECT_NEAR(rival->playerHp, 2792.735, 1e-3);
    EXPECT_FLOAT_EQ(rival->playerAttackSpeed, 2.1f);
    EXPECT_EQ(rival->power, 58912);
}

TEST_F(PvpRivalPlayerTest, MateBonusesCountLevelOneAndTheBuddyRules) {
    struct Case {
        const char* what;
        int puppy;
        int relation;
        float mount;
        float heal;
    };
    // Mate 0 (attack, mount 10, 5 per level, buddy value 20, heal 0.2) in slot 0 beside puppy 3 or its own Choco.
    const Case cases[] = {
        {"another puppy's slot", 3, 10, 10.5f, 0.0f},
        {"its buddy below 5", 0, 4, 21.0f, 0.0f},
        {"its buddy at 5 heals", 0, 5, 21.0f, 0.2f},
        {"its buddy at 10 takes the buddy value", 0, 10, 42.0f, 0.2f},
    };
    for (const Case& c : cases) {
        PvpPlayerStatInfo record = Generated();
        (*record.puppyIndexList)[0] = c.puppy;
        (*record.mateRelationLevelList)[0] = c.relation;
        Rebuild(record);
        EXPECT_FLOAT_EQ(rival->mateTotalMountList[0][0], c.mount) << c.what;
        EXPECT_FLOAT_EQ(rival->buddyHpRecoveryTotalValue, c.heal) << c.what;
    }
}

TEST_F(PvpRivalPlayerTest, StatValuesComeFromTheRecordNeverTheLocalSave) {
    PvpPlayerStatInfo record = Generated();
    record.puppyIndexList = std::vector<int32_t>{0, 0, -1};
    record.puppyStatusList = std::vector<int32_t>{10, 0, 0, 0, 0, 0, 0, 0, 0};
    Rebuild(record);
    const double main = rival->mainCharacter->TotalAttackDamage();
    const double sub = rival->subCharacterArray[0]->TotalAttackDamage();
    EXPECT_GT(main / 1.26, sub / 1.26 + 1.0) << "the same puppy with 10 points more hits harder";
    EXPECT_EQ(rival->subCharacterArray[1]->UnitLife, 0.0) << "an empty slot counts nothing";

    auto& puppies = Data::pbData.userPuppyInfoList;
    puppies.assign(store->puppyInfoList.size(), NewUserPuppyInfo(0, 5, 0, 0, 0, std::vector<int32_t>{90, 90, 90}));
    Rebuild(record);
    EXPECT_DOUBLE_EQ(rival->mainCharacter->TotalAttackDamage(), main) << "the local puppy records play no part";
}

TEST_F(PvpRivalPlayerTest, ThePlayersRunningAdvertisementBuffsNeverReachTheRival) {
    Rebuild(Generated());
    const int64_t power = rival->power;
    const float gold = rival->playerGoldIncrease;
    const float exp = rival->playerExpIncrease;
    manager->adBuffTimeArray = {60.0f, 60.0f, 60.0f};
    Data::pbData.newUserInfo.buffUpgrade = 4;
    Rebuild(Generated());
    EXPECT_EQ(rival->power, power);
    EXPECT_EQ(rival->playerGoldIncrease, gold);
    EXPECT_EQ(rival->playerExpIncrease, exp);
}

TEST_F(PvpRivalPlayerTest, CooldownFloorAndNoAdvertisementBuff) {
    PvpPlayerStatInfo record = Generated();
    record.userStatCooldown = 100000;
    record.buffUpgrade = 40;
    Rebuild(record);
    EXPECT_FLOAT_EQ(rival->playerCoolDown, 0.5f);
    EXPECT_FALSE(rival->AdBuffCheck());
    EXPECT_EQ(rival->power, 58912) << "neither the cooldown points nor the buff level change the power";
}

// Each side swings at its own party's pace, so the rival's attack speed upgrades count in the race.
TEST_F(PvpRivalPlayerTest, TheRivalAttacksAtItsOwnPace) {
    Rebuild(Generated());
    party->attackDelay = 0.25f;
    EXPECT_FLOAT_EQ(rival->attackDelay, 1.0f / 2.1f);
    EXPECT_FLOAT_EQ(rival->mainCharacter->GetAttackDelay(), rival->attackDelay);
    EXPECT_FLOAT_EQ(party->mainCharacter->GetAttackDelay(), 0.25f);
}
