/*
 * Checks the party's derived stats, heals, slot changes and attack ranges against numbers worked
 * by hand. FillTablesAndSave writes the data tables and the save, BuildParty makes the party from
 * them, and InitializeSkeletonData followed by PlayerInit turns them into totals per slot and then
 * into the party's stats. The tables and the save are shared global state, so a test alters them
 * before it builds the party, and a later change to the slots needs another PlayerInit before the
 * totals are read.
 */
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "skills/buff/Rage.h"
#include "tests/battle/PartyFixture.h"

namespace {
// The per-level values are multiplied by the puppy's own stat points, in the order attack,
// critical damage, life. Puppy 10 with points 3, 2, 1 gets 100 + 10*3 = 130, 50 + 5*2 = 60 and 200
// + 20*1 = 220.
NewPuppyInfo Puppy(int id, double attack, double criticalDamage, double hp, float attackPer, float criticalPer,
                   float hpPer) {
    NewPuppyInfo row(id, id);
    row.attack = attack;
    row.criticalDamage = criticalDamage;
    row.hp = hp;
    row.attackPerLevel = attackPer;
    row.criticalDamagePerLevel = criticalPer;
    row.hpPerLevel = hpPer;
    return row;
}

// Personality picks the stat a mounted mate feeds: 0 attack, 1 life, 2 critical damage. It is the
// first index of mateTotalMountList, with the party slot as the second. Both per-level values are
// percentages of the base value: a retention of 4 with 50 at level 2 gives 4 + 50*4*2*0.01 = 8.
MateData MateRow(int id, int personality, int64_t mountValue, float mountPer, int retention, float retentionPer,
                 float buddyValue, float relationshipValue) {
    MateData row;
    row.index = id;
    row.personality = personality;
    row.mountValue = mountValue;
    row.mountPerLevel = mountPer;
    row.retentionValue = retention;
    row.retentionPerLevel = retentionPer;
    row.buddyValue = buddyValue;
    row.relationshipValue = relationshipValue;
    return row;
}

// The mount part grows by a percentage, but the retention part grows by plain addition, unlike a
// mate's: weapon 500 at level 4 gives 0.5*4 + 3 = 5. The row type cannot be deduced from the
// arguments, so each call names it.
template <typename Row>
Row Item(int id, int type, int64_t mountValue, float mountPer, int retention, float retentionPer) {
    Row row;
    row.index = id;
    row.type = type;
    row.mountValue = mountValue;
    row.mountPerLevel = mountPer;
    row.retentionValue = retention;
    row.retentionPerLevel = retentionPer;
    return row;
}

// The ability type chooses the stat: 0 attack, 1 life, 2 attack speed, 3 critical chance, 4
// critical damage. The last argument is a percentage of the value per collection level, so 20 with
// 25 at level 2 gives 20 + 20*25*2*0.01 = 30.
CollectionData Set(int type, float value, float per) {
    CollectionData row;
    row.abilityType = type;
    row.abilityValue = value;
    row.abilityValuePer = per;
    return row;
}

class PlayerFrameTest : public PartyFixture {
protected:
    // Three puppies (ids 10 to 12) with their mates, one item of each kind, two skills, collections of every kind,
    // and a save that has raised all of them.
    void FillTablesAndSave() {
        UpgradeCostInfo& cost = store->upgradeCostInfo;
        cost.adInterval = 2;
        cost.asInterval = 0.25f;
        cost.crdInterval = 0.5f;
        cost.crpInterval = 0.25f;
        cost.lifeInterval = 10;
        cost.adPlusInterval = 4;
        cost.lifePlusInterval = 20;
        store->puppyInfoList = {Puppy(10, 100, 50, 200, 10, 5, 20), Puppy(11, 50, 20, 100, 2, 1, 4),
                                Puppy(12, 20, 10, 50, 1, 1, 1)};
        store->mateDataList = {MateRow(10, 0, 20, 10, 4, 50, 30, 2), MateRow(11, 1, 40, 5, 2, 100, 60, 1),
                               MateRow(12, 2, 50, 20, 0, 0, 100, 4)};
        // Weapon 501 stays at level 0 in the save and carries a retention of 100, so counting it
        // by mistake would push the item total of 8 far off. The second skill below is set up the
        // same way.
        store->weaponList = {Item<WeaponData>(500, 0, 10, 50, 3, 0.5f), Item<WeaponData>(501, 0, 10, 50, 100, 1)};
        store->armorList = {Item<ArmorData>(600, 1, 20, 25, 1, 1)};
        store->accessoryList = {Item<AccessoryData>(700, 2, 100, 10, 0, 0)};
        SkillData owned;
        owned.retentionValue = 1.5f;
        owned.retentionPerLevel = 0.5f;
        SkillData unowned;
        unowned.retentionValue = 100;
        store->skillDataList = {owned, unowned};
        store->puppyCollectionDataList = {Set(0, 2, 50)};
        store->mateCollectionDataList = {Set(1, 10, 10)};
        store->equipmentCollectionDataList = {Set(2, 20, 25)};
        // Kind 7 has a value of 1000 so that feeding it into any checked stat would show.
        store->skillCollectionDataList = {Set(3, 5, 20), Set(4, 8, 50), Set(7, 1000, 0)};

        PublicData& save = Data::pbData;
        NewUserInfo& u = save.newUserInfo;
        u.upgradeAttackDamage = 10;
        u.upgradeAttackDamagePlus = 5;
        u.userStatAttackDamage = 2;
        u.upgradeAttackSpeed = 4;
        u.upgradeCriticalDamage = 6;
        u.userStatCriticalDamage = 20;
        u.upgradeCriticalPercent = 8;
        u.upgradeLife = 3;
        u.upgradeLifePlus = 2;
        u.userStatLife = 1;
        // A cooldown point is worth 0.001, so 100 points take the factor from 1 to 0.9. Move speed
        // uses the same scale before its base of 5: (200*0.001 + 1)*5 = 6.
        u.userStatCooldown = 100;
        u.userStatMoveSpeed = 200;
        u.buffUpgrade = 2;
        // Slot 0 pairs puppy 10 with its own mate (a buddy); slots 1 and 2 hold the other two mates crosswise.
        u.presetInfoList[0].puppyIndexList = {10, 11, 12};
        // Crossing the last two mates keeps slot and id apart: mate 12 must feed slot 1 and mate
        // 11 slot 2. Mixing up the two would move the mount values to other cells.
        u.presetInfoList[0].mateIndexList = {10, 12, 11};
        u.selectEquipmentList = {500, 600, 700};
        u.selectEquipmentTypeList = {0, 1, 2};
        save.userPuppyInfoList = {
            {10, 1, 0, 0, 0, {3, 2, 1}}, {11, 1, 0, 0, 0, {0, 0, 0}}, {12, 1, 0, 0, 0, {5, 5, 5}}};
        // The second number is the mate's level and the fourth its relationship level. Mate 10 is
        // at level 2 with relationship 10, which is what earns it the buddy value.
        save.userMateList = {{10, 2, 0, 10, 0}, {11, 4, 0, 5, 0}, {12, 5, 0, 0, 0}};
        save.userWeaponList = {{500, 4, 0}, {501, 0, 0}};
        save.userArmorList = {{600, 2, 0}};
        save.userAccessoryList = {{700, 1, 0}};
        save.userSkillDataList = {{0, 3, 0, false}, {1, 0, 0, false}};
        // The four lists hold the collection levels of puppies, mates, equipment and skills, each
        // in the order of its table.
        save.userCollectionData = {{2}, {1}, {2}, {1, 1, 1}};
    }
};
}  // namespace

// Every number worked by hand from the formulas:
//   upgrades: attack 2*10 + 4*5 + 5*2 = 50; speed 0.25*4 = 1; crit damage 0.5*6 + 0.05*20 = 4; crit chance
//   0.25*8 = 2; life 10*3 + 20*2 + 5*1 = 75.
//   puppies' own values: 10 -> 130, 60, 220; 11 -> 50, 20, 100; 12 -> 25, 15, 55.
//   mates: slot 0 buddy at relationship 10 takes buddyValue 30, doubled 60: [0][0] = 60 + 10*(60*2)*0.01 = 72;
//   slot 1 (crit kind) 50*0.01 = 0.5: [2][1] = 0.5 + 20*(0.5*5)*0.01 = 1; slot 2 (life) [1][2] = 40 + 5*160*0.01
//   = 48. Buddy heal: slot 0 only, 2 % a second.
//   equipment: [0][0] = 50*(10*4)*0.01 + 10 = 30; [1][1] = 25*(20*2)*0.01 + 20 = 30; the accessory's kind 2 feeds
//   nothing.
//   owned: mates 50*4*2*0.01 + 4 = 8 and 100*2*4*0.01 + 2 = 10; skill 1.5 + 0.5*3 = 3; items 0.5*4 + 3 = 5 and
//   1*2 + 1 = 3; level-0 rows count nothing: 29 in all.
//   collections: attack 2 + 2*50*2*0.01 = 4; life 11; attack speed 20 + 20*25*2*0.01 = 30; crit chance 6; crit
//   damage 12; kind 7 nothing.
//   rates: attack (29 + 4)*0.01 + 1 = 1.33; crit damage (4 + 12)*0.01 + 1 = 1.16; life (48 + 30 + 11)*0.01 + 1
//   = 1.89; attack ad buff 1.5 + 0.25*2 = 2; gold buff 1 + 0.5 + 0.5 = 2.
//   bases: attack 50 + 1 + 2 = 53; crit damage 4 + 30 + 20 = 54; life 75 + 50 + 1 = 126.
//   main: rate 2*(1.33 + (72 + 30)*0.01) = 4.7 -> (130*53*0.01 + 53)*4.7 = 572.93; crit (60*54*0.01 + 54)*1.16
//   = 100.224. sub 1: 79.5*1.33 = 105.735; crit 64.8*(1.16 + 0.01) = 75.816. sub 2: 66.25*1.33 = 88.1125;
//   crit 62.1*1.16 = 72.036.
//   attack 573 + 106 + 88 = 767; crit damage 248.076; speed 3 + 3*30*0.01 = 3.9; chance 2 + 6 = 8;
//   life 375*0.01*126*1.89 + 126 = 1019.025; cooldown 1 - 0.1 = 0.9; move (0.2 + 1)*5 = 6.
//   power: 767*1.33 + 767*39 + (248.076*116 + 248.076*800) + 1019.025 + 1019.025*18.9 = 278449.3235 -> 278449
//   / 3 = 92816.
TEST_F(PlayerFrameTest, PlayerInitMatchesHandWorkedNumbers) {
    FillTablesAndSave();
    Player& party = BuildParty();
    // The first two timers are running and the third is at 0, so the attack and gold buffs apply
    // while the experience rate stays at 1.
    manager->adBuffTimeArray = {10.0f, 10.0f, 0.0f};
    party.InitializeSkeletonData();
    party.PlayerInit();
    // A rage of 1 % (its cap) on the first row: 572.93 * 0.01 gives 6; its cast recomputes the party.
    store->skillDataList[0].maxTarget = 1;
    store->skillDataList[0].baseDamage = 100;
    SkillManager& withRage = GameObject::Create("RageSkills").AddComponent<SkillManager>();
    // The row's factory has to be set before InitializeSkill, since the rage object used below
    // comes out of that call. The manager is then pointed at these skills before the cast, so that
    // the recomputed party sees them.
    withRage.classRows[0].Make = &MakeSkill<Rage>;
    withRage.InitializeSkill();
    manager->skillManager = &withRage;
    withRage.rage->SkillReady();

    EXPECT_FLOAT_EQ(party.upgradeAttackDamage, 50.0f);
    EXPECT_FLOAT_EQ(party.upgradeCriticalDamage, 4.0f);
    EXPECT_FLOAT_EQ(party.upgradeHp, 75.0f);
    EXPECT_FLOAT_EQ(party.mateTotalMountList[0][0], 72.0f);
    EXPECT_FLOAT_EQ(party.mateTotalMountList[2][1], 1.0f);
    EXPECT_FLOAT_EQ(party.mateTotalMountList[1][2], 48.0f);
    EXPECT_FLOAT_EQ(party.equipmentTotalMountList[0][0], 30.0f);
    EXPECT_FLOAT_EQ(party.equipmentTotalMountList[1][1], 30.0f);
    // The accessory's cell is still filled, 100 + 10*(100*1)*0.01 = 110, though no party stat
    // draws on it.
    EXPECT_FLOAT_EQ(party.equipmentTotalMountList[2][2], 110.0f);
    EXPECT_FLOAT_EQ(party.buddyHpRecoveryTotalValue, 2.0f);
    EXPECT_FLOAT_EQ(party.mateRetentionTotalAttackPerValue, 18.0f);
    EXPECT_FLOAT_EQ(party.skillRetentionTotalAttackPerValue, 3.0f);
    EXPECT_FLOAT_EQ(party.equipmentRetentionTotalAttackPerValue, 8.0f);
    EXPECT_FLOAT_EQ(party.collectionAttackSpeedPerValue, 30.0f);
    EXPECT_FLOAT_EQ(party.collectionCriticalDamagePerValue, 12.0f);

    EXPECT_NEAR(party.mainCharacter->TotalAttackDamage(), 572.93, 1e-3);
    EXPECT_NEAR(party.subCharacterArray[0]->TotalAttackDamage(), 105.735, 1e-3);
    EXPECT_NEAR(party.subCharacterArray[1]->TotalAttackDamage(), 88.1125, 1e-3);
    EXPECT_NEAR(party.mainCharacter->TotalCriticalDamage(), 100.224f, 1e-3);
    EXPECT_NEAR(party.subCharacterArray[0]->TotalCriticalDamage(), 75.816f, 1e-3);

    // Each character's attack is rounded before the sum, 573 + 106 + 88, while critical damage is
    // added unrounded. The rage value of 6 is kept in its own field and is not part of the 767.
    EXPECT_DOUBLE_EQ(party.playerAttackDamage, 767.0);
    EXPECT_NEAR(party.playerCriticalDamage, 248.076f, 1e-3);
    EXPECT_FLOAT_EQ(party.playerAttackSpeed, 3.9f);
    EXPECT_FLOAT_EQ(party.attackDelay, 1.0f / 3.9f);
    EXPECT_FLOAT_EQ(party.playerCriticalPercent, 8.0f);
    EXPECT_NEAR(party.playerHp, 1019.025, 1e-3);
    EXPECT_FLOAT_EQ(party.playerCoolDown, 0.9f);
    EXPECT_FLOAT_EQ(party.playerMoveSpeed, 6.0f);
    EXPECT_FLOAT_EQ(party.playerGoldIncrease, 2.0f);
    EXPECT_FLOAT_EQ(party.playerExpIncrease, 1.0f);
    EXPECT_EQ(party.rageBuffValue, 6);
    // In the power sum 39 is the attack speed times 10, 116 the critical damage rate times 100,
    // 800 the critical chance times 100, and 18.9 the life rate times 10. The third of the total
    // is cut to a whole number.
    EXPECT_EQ(party.power, 92816);
    EXPECT_DOUBLE_EQ(party.currentPlayerHp, 0.0) << "the calculation leaves the life pool alone";
}

// One puppy (12, no points) and nothing else: base attack 1, crit damage 30, life 50, speed 2.
//   attack (20*1*0.01 + 1)*1 = 1.2 -> 1; crit (10*30*0.01 + 30) = 33; life 50*0.01*50 + 50 = 75;
//   power 1 + 1*2*10 + 33*100 + 0 + 75 + 75*10 = 4146 -> 1382. Cooldown points past 500 stay at the floor.
TEST_F(PlayerFrameTest, ALonePuppyWithNothingRaisedFightsOnTheBaseValues) {
    FillTablesAndSave();
    PublicData& save = Data::pbData;
    // Wiping the user info also clears the presets and the chosen equipment, so the cooldown
    // points and the single puppy have to be written after it.
    save.newUserInfo = NewUserInfo{};
    // 600 points would give 1 - 0.6 = 0.4, which the floor lifts to 0.5.
    save.newUserInfo.userStatCooldown = 600;
    save.newUserInfo.presetInfoList[0].puppyIndexList = {12, -1, -1};
    save.newUserInfo.presetInfoList[0].mateIndexList = {-1, -1, -1};
    save.userPuppyInfoList[2].statValueList = {0, 0, 0};
    // The rows stay in the save at level 0, which covers entries that exist but must add nothing.
    for (auto& mate : save.userMateList) mate.level = 0;
    for (auto& item : save.userWeaponList) item.level = 0;
    save.userArmorList[0].level = 0;
    save.userAccessoryList[0].level = 0;
    save.userSkillDataList[0].level = 0;
    save.userCollectionData = {};
    Player& party = BuildParty();
    party.InitializeSkeletonData();
    party.PlayerInit();

    EXPECT_DOUBLE_EQ(party.playerAttackDamage, 1.0);
    EXPECT_FLOAT_EQ(party.playerCriticalDamage, 33.0f);
    EXPECT_DOUBLE_EQ(party.playerHp, 75.0);
    EXPECT_FLOAT_EQ(party.playerAttackSpeed, 2.0f);
    EXPECT_FLOAT_EQ(party.attackDelay, 0.5f);
    EXPECT_FLOAT_EQ(party.playerCoolDown, 0.5f);
    EXPECT_FLOAT_EQ(party.playerMoveSpeed, 5.0f);
    EXPECT_EQ(party.power, 1382);
    EXPECT_FALSE(party.subCharacterArray[0]->gameObject().activeSelf()) << "an empty sub slot is hidden";
}

TEST_F(PlayerFrameTest, BuddyRelationshipDecidesHealAndMountValue) {
    // Puppy 10 with its own mate: level 4 no heal and mountValue; 5 to 9 heal with mountValue; 10 buddyValue.
    // Mount m = value*2 (a buddy) and [0][0] = m + 10*(m*2)*0.01 = 1.2*m.
    struct Case {
        int relationship;
        float heal;
        float mount;
    };
    for (const Case c : {Case{4, 0, 48}, Case{5, 2, 48}, Case{9, 2, 48}, Case{10, 2, 72}}) {
        // Refilling undoes the previous row's relationship level, and the party is built only
        // after the new one is in the save.
        FillTablesAndSave();
        Data::pbData.userMateList[0].relationShipLevel = c.relationship;
        Player& party = BuildParty();
        party.InitializeSkeletonData();
        party.PlayerInit();
        EXPECT_FLOAT_EQ(party.buddyHpRecoveryTotalValue, c.heal) << "relationship " << c.relationship;
        EXPECT_FLOAT_EQ(party.mateTotalMountList[0][0], c.mount) << "relationship " << c.relationship;
        // The buddy effect depends on the mate belonging to the puppy and not on the relationship
        // level: it shows even at 4, where there is no heal yet.
        EXPECT_TRUE(party.mateArray[0]->buddyEffectSpine->gameObject().activeSelf());
        EXPECT_FALSE(party.mateArray[1]->buddyEffectSpine->gameObject().activeSelf());
        // The party goes and a step runs before the next row builds another.
        Object::Destroy(party.gameObject());
        Step();
    }
}

TEST_F(PlayerFrameTest, HealsStopAtTheMaximumAndShowOnlyWhenLifeRises) {
    FillTablesAndSave();
    Player& party = BuildParty();
    party.InitializeSkeletonData();
    party.PlayerInit();
    struct Case {
        double before;
        long heal;
        double after;
        // The heal number shown, none when empty.
        std::string shown;
    };
    const double full = party.playerHp;
    const Case cases[] = {
        {full, 100, full, ""},
        {full - 10, 100, full, "+10"},
        {500, 100, 600, "+100"},
    };
    // With 10 points missing, a heal of 100 shows "+10": the number is the life gained and not the
    // heal asked for. At full life nothing is gained, so neither number nor effect appears.
    for (const Case& c : cases) {
        // Numbers left from an earlier row go back to the pool first, or ShownNumbers would report
        // them again. The effect is switched off for the same reason.
        for (Heal_text* number : Object::FindObjectsOfType<Heal_text>()) pools->Enqueue_heal(number->gameObject());
        party.currentPlayerHp = c.before;
        party.healEffectFront->gameObject().SetActive(false);
        party.RecoveryPlayerLife(c.heal);
        EXPECT_DOUBLE_EQ(party.currentPlayerHp, c.after);
        EXPECT_EQ(ShownNumbers<Heal_text>(),
                  c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown});
        EXPECT_EQ(party.healEffectFront->gameObject().activeSelf(), !c.shown.empty());
    }
    // The buddy heal: 1019.025 * 2 * 0.01 = 20.38 -> 20 a second.
    party.currentPlayerHp = 100;
    party.RecoveryPlayerLifePerSecondByMate();
    EXPECT_DOUBLE_EQ(party.currentPlayerHp, 120.0);
    // The heal is cut to whole points and not rounded, as 0.917 would otherwise heal 1.
    party.buddyHpRecoveryTotalValue = 0.09f;  // 0.917 of a point: nothing
    party.RecoveryPlayerLifePerSecondByMate();
    EXPECT_DOUBLE_EQ(party.currentPlayerHp, 120.0);
}

TEST_F(PlayerFrameTest, EmptyingSubSlotTwoAlsoEmptiesItsMateAndItemAndSavesThem) {
    FillTablesAndSave();
    Player& party = BuildParty();
    party.InitializeSkeletonData();
    party.PlayerInit();
    // An index of -1 empties the slot. The party's arrays and the save must both lose the mate and
    // the item, or the two would disagree about what slot 2 holds.
    party.ChangePuppy(-1, 2, false);
    const NewUserInfo& u = Data::pbData.newUserInfo;
    EXPECT_EQ(u.presetInfoList[0].puppyIndexList, (std::vector<int32_t>{10, 11, -1}));
    EXPECT_EQ(u.presetInfoList[0].mateIndexList, (std::vector<int32_t>{10, 12, -1}));
    EXPECT_EQ(u.selectEquipmentList[2], -1);
    EXPECT_EQ(u.supportEquipmentIndexList[2], -1);
    EXPECT_EQ(party.equipmentArray[2], -1);
    EXPECT_EQ(party.mateArray[2]->unitIndex, -1);
    // The remaining puppies have 220 + 100 = 320 life. The rate falls from 1.89 to 1.41 because
    // the mate's 48 is gone, while the armour's 30 and the collections' 11 remain.
    party.PlayerInit();
    // Life loses puppy 12's 55 and the life mount of mate 11: 320*0.01*126*1.41 + 126.
    EXPECT_NEAR(party.playerHp, 3.2 * 126 * 1.41 + 126, 1e-3);
}

TEST_F(PlayerFrameTest, AttackRangesFollowTheGameMode) {
    FillTablesAndSave();
    // This local hides the fixture's member of the same name, so the loop sets the mode on the
    // manager made here.
    GameManager& manager = GameObject::Create("GameManager").AddComponent<GameManager>();
    Player& party = BuildParty();
    struct Case {
        GameManager::GAMEMODE mode;
        float main;
        float sub;
    };
    for (const Case c :
         {Case{GameManager::GAMEMODE::BOSSMODE, 2.0f, 3.0f}, Case{GameManager::GAMEMODE::STAGEMODE, 2.5f, 3.5f},
          Case{GameManager::GAMEMODE::GOLDMODE, 2.0f, 3.0f}, Case{GameManager::GAMEMODE::PVP, 2.5f, 3.5f}}) {
        manager.currentGameMode = c.mode;
        // The range is set per mode and does not build on the last one: the rows go from 2 to 2.5
        // and back to 2. Subs reach 1 further than the main character in every row.
        party.ChangeAttackRange();
        EXPECT_FLOAT_EQ(party.mainCharacter->attackRange, c.main);
        EXPECT_FLOAT_EQ(party.subCharacterArray[0]->attackRange, c.sub);
        EXPECT_FLOAT_EQ(party.subCharacterArray[1]->attackRange, c.sub);
    }
}
