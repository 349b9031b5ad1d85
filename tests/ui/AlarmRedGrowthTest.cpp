/*
 * Drives the alarm pass over hand-made saves and checks which growth alarms land in the red list,
 * from merging and equipment to collections, summons, tutorials and alchemy. The usual test is a
 * table of rows: a loop writes table data to store and records to the save, opens content through
 * UnlockPop, runs Pass and compares Red or Count with the row. State written for one row is still
 * there for the next, so the loops overwrite or reset whatever a row depends on. The last test
 * covers the opposite outcome, a pass that stops early because save and tables do not match.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ui/AlarmRedFixture.h"
#include "ui/CanvasRef_Sort_5.h"

namespace {
// The library, mate and skill panels and the collection pop-up exist, so their groups run.
class AlarmRedGrowthTest : public AlarmRedFixture {
protected:
    // The base has to run first. It sets the game's own collectionPanel entry aside, and
    // RegisterPopup does nothing while a name is still registered. The other way round, the game's
    // entry would be kept here and then removed by the base, leaving the collection group without
    // its pop-up.
    void SetUp() override {
        AlarmRedFixture::SetUp();
        RegisterPanel("libraryPanel");
        RegisterPanel("matePanel");
        RegisterPanel("skill_select_panel");
        RegisterPopup("collectionPanel");
    }

    // Builds a weapon row that gains 10 percent of mountValue per level, so a base of 100 is worth
    // 110 at level 1 and 130 at level 3. The index is the row's id, which need not be its position
    // in weaponList.
    static WeaponData Weapon(int32_t index, int64_t mountValue) {
        WeaponData row;
        row.index = index;
        row.mountValue = mountValue;
        row.mountPerLevel = 10.0f;
        return row;
    }
};
}  // namespace

// Runs the same level and duplicate rows through four kinds of unit. Each own function replaces
// that kind's table and save record together; the kinds tested earlier keep their last values,
// which does no harm because the count looks at one alarm type at a time.
TEST_F(AlarmRedGrowthTest, UnitsLevelWithTheirDuplicates) {
    struct Kind {
        const char* name;
        AlarmType member;
        std::function<void(int32_t level, int32_t duplicates)> own;
    };
    const Kind kinds[] = {
        {"puppy", AlarmType::PuppyMerge,
         [this](int32_t level, int32_t duplicates) {
             // Table and save both get exactly one puppy. A table row without a save record would
             // end the pass with an error before it finished.
             store->puppyInfoList.resize(1);
             save().userPuppyInfoList = {NewUserPuppyInfo(0, level, duplicates, 0, 0, {0, 0, 0})};
         }},
        {"mate", AlarmType::MateMerge,
         [this](int32_t level, int32_t duplicates) {
             store->mateDataList.resize(1);
             save().userMateList = {UserMateData(0, level, duplicates, 0, 0)};
         }},
        {"skill", AlarmType::SkillMerge,
         [this](int32_t level, int32_t duplicates) {
             store->skillDataList.resize(1);
             save().userSkillDataList = {UserSkillData(0, level, duplicates, 0)};
         }},
        {"armor", AlarmType::EquipMerge,
         [this](int32_t level, int32_t duplicates) {
             store->armorList.resize(1);
             save().userArmorList = {UserArmorData(0, level, duplicates)};
         }},
    };
    struct Case {
        int32_t level, duplicates;
        bool raised;
    };
    // The rows fit a need of level + 2 duplicates: at level 5, 6 are too few and 7 are enough, and
    // level 99 is still raised with 101. Level 100 is the cap, where even 5000 duplicates raise
    // nothing.
    const Case cases[] = {{99, 101, true}, {100, 5000, false}, {5, 6, false}, {5, 7, true}, {1, 3, true}};
    // Needed for the armor rows, since equipment merges stay silent while Equip is locked. The
    // other three kinds do not depend on it.
    Unlock({UnlockContentType::Equip});
    for (const Kind& kind : kinds) {
        for (const Case& c : cases) {
            kind.own(c.level, c.duplicates);
            Pass();
            EXPECT_EQ(Count(kind.member), c.raised ? 1 : 0) << kind.name << " level " << c.level;
        }
    }
}

// Weapon and armor have no duplicates, so the accessory at level 1 with 3 duplicates is the sole
// reason for the alarm. The same save is passed twice, and unlocking Equip is the one thing that
// changes between the two.
TEST_F(AlarmRedGrowthTest, EquipmentMergesOnlyOnceEquipmentIsOpen) {
    store->weaponList.resize(1);
    store->armorList.resize(1);
    store->accessoryList.resize(1);
    save().userWeaponList = {UserWeaponData(0, 1, 0)};
    save().userArmorList = {UserArmorData(0, 1, 0)};
    save().userAccessoryList = {UserAccessoryData(0, 1, 3)};
    Pass();
    EXPECT_FALSE(Red(AlarmType::EquipMerge));
    Unlock({UnlockContentType::Equip});
    Pass();
    EXPECT_EQ(Count(AlarmType::EquipMerge), 1) << "found in the last of the three lists";
}

// The status is mountValue increased by mountPerLevel percent for each level. The weapon gives 100
// * (1 + 0.10 * 3) = 130 and the armor 50 * (1 + 0.04 * 10) = 70.
TEST_F(AlarmRedGrowthTest, EquipStatusGrowsByLevel) {
    store->weaponList = {Weapon(10, 100), Weapon(11, 200)};
    store->armorList.resize(1);
    store->armorList[0].mountValue = 50;
    store->armorList[0].mountPerLevel = 4.0f;
    // The second weapon has a record at level 0, which counts as not owned, so its status is 0 and
    // not its base of 200.
    save().userWeaponList = {UserWeaponData(10, 3, 0), UserWeaponData(11, 0, 0)};
    save().userArmorList = {UserArmorData(0, 10, 0)};
    struct Case {
        EQUIPMENT_TYPE type;
        int index;
        float value;
    };
    // The index argument is a position in the table, not the row's id: position 0 finds the weapon
    // with id 10. Position -1, meaning nothing equipped, and the type NONE both give 0 instead of
    // failing.
    const Case cases[] = {
        {EQUIPMENT_TYPE::WEAPON, 0, 130.0f}, {EQUIPMENT_TYPE::WEAPON, 1, 0.0f}, {EQUIPMENT_TYPE::WEAPON, -1, 0.0f},
        {EQUIPMENT_TYPE::ARMOR, 0, 70.0f},   {EQUIPMENT_TYPE::NONE, 0, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Library_panel::CalculateEquipStatus(c.type, c.index), c.value) << c.index;
    // Just past the two weapons. Unlike -1, a position beyond the table is an error and throws.
    EXPECT_THROW(Library_panel::CalculateEquipStatus(EQUIPMENT_TYPE::WEAPON, 2), std::out_of_range);
}

// Counts entries rather than asking Red, because the comparison adds one entry for each owned
// weapon that is stronger than the equipped one. Merging, by contrast, adds a single entry for the
// whole group.
TEST_F(AlarmRedGrowthTest, OwnedEquipmentThatBeatsTheEquippedOne) {
    store->weaponList = {Weapon(10, 100), Weapon(11, 200)};
    struct Case {
        int32_t equipped;
        int32_t ownedLevels[2];
        bool slotOpen;
        int entries;
    };
    // With both weapons at level 1 their values are 110 and 220. Wearing id 10 therefore leaves
    // one better weapon, and wearing id 11 leaves none. In the last row id 11 is at level 0, so
    // its higher base does not count.
    const Case cases[] = {
        {-1, {1, 0}, true, 1},                          // nothing equipped: any owned weapon beats it
        {-1, {1, 1}, true, 2},                          // one entry per better weapon
        {-1, {1, 0}, false, 0}, {11, {1, 1}, true, 0},  // the better one is worn
        {10, {1, 1}, true, 1},  {10, {5, 0}, true, 0},  // the worn one is the only one owned
    };
    Unlock({UnlockContentType::Equip});
    for (const Case& c : cases) {
        // Rows with an open slot leave Equip1 unlocked, so it is locked again before each row
        // decides. Equip itself stays open throughout, which makes Equip1 the gate under test.
        UnlockPop::LockForTests(UnlockContentType::Equip1);
        if (c.slotOpen) Unlock({UnlockContentType::Equip1});
        // Entry 0 is the weapon slot. It holds the id of the row, 10 or 11, or -1 when nothing is
        // equipped.
        user().selectEquipmentList[0] = c.equipped;
        save().userWeaponList = {UserWeaponData(10, c.ownedLevels[0], 0), UserWeaponData(11, c.ownedLevels[1], 0)};
        Pass();
        EXPECT_EQ(Count(AlarmType::WeaponCompare), c.entries) << "equipped " << c.equipped;
    }
}

// The armor comparison needs a puppy in the first sub slot, and the accessory comparison needs one
// in both. The weapon comparison needs none and works even without a party.
TEST_F(AlarmRedGrowthTest, ArmorAndAccessoryNeedTheSubPuppiesBeforeThem) {
    store->weaponList = {Weapon(0, 100)};
    store->armorList.resize(1);
    store->armorList[0].mountValue = 100;
    store->accessoryList.resize(1);
    store->accessoryList[0].mountValue = 100;
    save().userWeaponList = {UserWeaponData(0, 1, 0)};
    save().userArmorList = {UserArmorData(0, 1, 0)};
    save().userAccessoryList = {UserAccessoryData(0, 1, 0)};
    // Equipment and its three slots are open from the start, so the differences between the rows
    // come from the sub puppies alone.
    Unlock({UnlockContentType::Equip, UnlockContentType::Equip1, UnlockContentType::Equip2, UnlockContentType::Equip3});

    Pass();
    EXPECT_TRUE(Red(AlarmType::WeaponCompare)) << "without a party the weapon is still compared";
    EXPECT_FALSE(Red(AlarmType::ArmorCompare));

    struct Case {
        bool holding[2];
        bool armor, accessory;
    };
    // In the first row the second slot is filled but the first is empty. That raises neither
    // alarm, which shows that the accessory depends on both slots and not just on the second.
    const Case cases[] = {{{false, true}, false, false}, {{true, false}, true, false}, {{true, true}, true, true}};
    for (const Case& c : cases) {
        BuildParty({c.holding[0], c.holding[1]});
        Pass();
        EXPECT_TRUE(Red(AlarmType::WeaponCompare));
        EXPECT_EQ(Red(AlarmType::ArmorCompare), c.armor);
        EXPECT_EQ(Red(AlarmType::AccessoryCompare), c.accessory);
    }
}

// Sub slots are judged in order, and a locked slot hides the ones behind it. Without a party the
// alarm stays off.
TEST_F(AlarmRedGrowthTest, AnEmptySubSlotCountsWhenItAndEverySlotBeforeItAreOpen) {
    struct Case {
        bool unlocked[2];
        bool holding[2];
        bool raised;
    };
    // In the first row the second slot is open and empty, but the locked first slot blocks it. In
    // the third the first slot is filled and the open second one is empty, so the alarm is raised.
    // In the fourth the only empty slot is still locked.
    const Case cases[] = {
        {{false, true}, {false, false}, false}, {{true, false}, {false, false}, true},
        {{true, true}, {true, false}, true},    {{true, false}, {true, false}, false},
        {{true, true}, {true, true}, false},
    };
    Pass();
    EXPECT_FALSE(Red(AlarmType::PuppySlot)) << "no party";
    for (const Case& c : cases) {
        user().subSlotUnlockList = {c.unlocked[0], c.unlocked[1]};
        BuildParty({c.holding[0], c.holding[1]});
        Pass();
        EXPECT_EQ(Red(AlarmType::PuppySlot), c.raised)
            << c.unlocked[0] << c.unlocked[1] << c.holding[0] << c.holding[1];
    }
}

// An empty slot is stored as -1 and raises the alarm once both the content, such as Mate, and the
// slot's own unlock, such as Mate1, are open.
TEST_F(AlarmRedGrowthTest, PresetSlotsCountOnceTheirUnlockIsReached) {
    struct Case {
        std::vector<UnlockContentType> unlocks;
        std::vector<int32_t> mates;
        std::vector<int32_t> skills;
        bool mateSlot, skillSlot;
    };
    using U = UnlockContentType;
    // The fourth row shows where the two kinds differ. Mate2 without Mate1 is enough to report the
    // empty second mate slot, while Skill2 without Skill1 reports nothing. The last row adds
    // Skill1, and the same skill list then raises the alarm.
    const Case cases[] = {
        {{U::Mate1, U::Skill1}, {-1, -1, -1}, {-1, -1, -1, -1, -1}, false, false},  // neither content open
        {{U::Mate, U::Mate1, U::Skill, U::Skill1}, {-1, -1, -1}, {-1, -1, -1, -1, -1}, true, true},
        {{U::Mate, U::Mate1, U::Skill, U::Skill1}, {3, -1, -1}, {2, -1, -1, -1, -1}, false, false},
        {{U::Mate, U::Mate2, U::Skill, U::Skill2}, {3, -1, -1}, {2, -1, -1, -1, -1}, true, false},
        {{U::Mate, U::Mate1, U::Skill, U::Skill1, U::Skill2}, {3, 4, 5}, {2, -1, -1, -1, -1}, false, true},
    };
    // The lists below are written to preset 2, so the rows also prove that the pass reads the
    // preset named by currentPresetIndex and not simply the first one.
    user().currentPresetIndex = 2;
    for (const Case& c : cases) {
        // Unlocks add up, so without this reset the first row's Mate1 would still be open in the
        // row that unlocks Mate2 alone.
        UnlockPop::ResetForTests();
        for (UnlockContentType type : c.unlocks) UnlockPop::UnlockForTests(type);
        user().presetInfoList[2].mateIndexList = c.mates;
        user().presetInfoList[2].skillIndexList = c.skills;
        Pass();
        EXPECT_EQ(Red(AlarmType::MateSlot), c.mateSlot);
        EXPECT_EQ(Red(AlarmType::SkillSlot), c.skillSlot);
    }
}

// A set is ready when each member's level is strictly greater than the set's own level. For
// equipment, types runs parallel to members and says in which save list a member is looked up:
// here 0 finds the weapon and 2 the accessory.
TEST_F(AlarmRedGrowthTest, ASetIsReadyWhenEveryMemberStandsAboveItsLevel) {
    save().userPuppyInfoList = {NewUserPuppyInfo(3, 3, 0, 0, 0, {}), NewUserPuppyInfo(4, 3, 0, 0, 0, {})};
    save().userWeaponList = {UserWeaponData(7, 3, 0)};
    save().userAccessoryList = {UserAccessoryData(8, 2, 0)};
    struct Case {
        std::vector<int32_t> members;
        std::vector<int32_t> types;
        bool equipment;
        int32_t setLevel;
        bool ready;
    };
    // The equipment set has a weapon at level 3 and an accessory at level 2. Set level 1 is below
    // both and the set is ready; set level 2 equals the accessory's level and blocks it. A set
    // without members has nothing to block it, even at level 9.
    const Case cases[] = {
        {{3, 4}, {}, false, 2, true},    {{3, 4}, {}, false, 3, false},  // a member equal to the set level blocks it
        {{}, {}, false, 9, true},                                        // a set without members
        {{7, 8}, {0, 2}, true, 1, true}, {{7, 8}, {0, 2}, true, 2, false},
        {{7}, {5}, true, 0, false},  // a member of no equipment type
    };
    Unlock({UnlockContentType::Collection});
    for (const Case& c : cases) {
        // The same set is stored twice, with one level per copy in the save. Both copies are ready
        // together, yet the expected count is 1, so a group adds a single entry however many of
        // its sets are ready.
        const CollectionData set{0, "Set", 0, 1.0f, 1.0f, c.types, c.members};
        // Both tables are emptied first, so a set left from the previous row cannot raise an alarm
        // for the other kind.
        store->puppyCollectionDataList.clear();
        store->equipmentCollectionDataList.clear();
        (c.equipment ? store->equipmentCollectionDataList : store->puppyCollectionDataList) = {set, set};
        save().userCollectionData = UserCollectionData({c.setLevel, c.setLevel}, {}, {c.setLevel, c.setLevel}, {});
        Pass();
        const AlarmType member = c.equipment ? AlarmType::Collection_Equip : AlarmType::Collection_Puppy;
        EXPECT_EQ(Count(member), c.ready ? 1 : 0) << "level " << c.setLevel;
    }
    // Closes the collection again while the tables and the save stay as the last row left them.
    UnlockPop::ResetForTests();
    Pass();
    EXPECT_FALSE(Red(AlarmType::Collection_Equip)) << "not before the collection opens";
}

// The flags form one flat list with ten per kind, so kind k owns the entries from 10 * k to 10 * k
// + 9. A reward counts when its position is below the kind's level and its flag is 0, with one
// entry for each such reward.
TEST_F(AlarmRedGrowthTest, SummonLevelRewardsBelowTheLevelAreClaimable) {
    struct Case {
        int kind;
        int32_t level;
        std::vector<int32_t> claimed;
        AlarmType member;
        int entries;
    };
    // At level 3 the positions 0 to 2 are reached; two are claimed, which leaves one entry. At
    // level 10 with nothing claimed there are nine entries instead of ten, since the last position
    // is left out.
    const Case cases[] = {
        {0, 3, {1, 1, 0}, AlarmType::SummonGift_Puppy, 1},
        {0, 10, {}, AlarmType::SummonGift_Puppy, 9},  // the tenth reward never counts
        {0, 1, {1}, AlarmType::SummonGift_Puppy, 0},
        {2, 2, {1, 0}, AlarmType::SummonGift_Equip, 1},
        {3, 4, {0, 1, 1, 1}, AlarmType::SummonGift_Skill, 1},
    };
    for (const Case& c : cases) {
        user().summonLevelList = {1, 10, 1, 1};  // the mate kind raises nothing
        // Everything starts as claimed. Then the mate block, positions 10 to 19, and the block of
        // the tested kind are cleared, and the row's claims are copied over the front of the
        // latter. The order matters, because each step overwrites part of the one before.
        user().summonRewardCheckList.assign(40, 1);
        std::fill_n(user().summonRewardCheckList.begin() + 10, 10, 0);
        std::fill_n(user().summonRewardCheckList.begin() + 10 * c.kind, 10, 0);
        std::copy(c.claimed.begin(), c.claimed.end(), user().summonRewardCheckList.begin() + 10 * c.kind);
        user().summonLevelList[static_cast<std::size_t>(c.kind)] = c.level;
        Pass();
        EXPECT_EQ(Count(c.member), c.entries) << "kind " << c.kind << " level " << c.level;
        // The sum over the three alarm types proves that no other kind added an entry, including
        // the mate kind with its level of 10 and its unclaimed flags.
        EXPECT_EQ(Count(AlarmType::SummonGift_Puppy) + Count(AlarmType::SummonGift_Equip) +
                      Count(AlarmType::SummonGift_Skill),
                  c.entries);
    }
}

// The lists are ordered puppy, mate, equipment, skill. A ticket alarm needs ten tickets; a pull
// alarm needs the flag in gochaBools and enough diamonds for the second cost in the row.
TEST_F(AlarmRedGrowthTest, TenTicketsAndAffordableLargePulls) {
    user().summonTicketList = {9, 10, 10, 12};
    store->summonDataList.resize(4);
    for (SummonData& row : store->summonDataList) row.diamondCostList = {30, 300};
    store->summonDataList[2].diamondCostList = {30, 301};
    // 200 and 100 make 300, which pays for the puppy pull exactly and misses the equipment pull at
    // 301 by one.
    user().diamond = 200;
    user().paidDiamond = 100;
    AlarmRed::gochaBools = {true, true, true, false};
    Pass();
    EXPECT_FALSE(Red(AlarmType::SummonTicketPuppy)) << "nine tickets";
    EXPECT_TRUE(Red(AlarmType::SummonTicketEquip));
    EXPECT_TRUE(Red(AlarmType::SummonTicketSkill));
    EXPECT_TRUE(Red(AlarmType::GochaPuppy)) << "free and paid diamonds together";
    EXPECT_FALSE(Red(AlarmType::GochaEquip)) << "one diamond short";
    EXPECT_FALSE(Red(AlarmType::GochaSkill)) << "not flagged";
    // The three entries are two ticket alarms and one pull alarm. The mate kind has ten tickets,
    // its flag and an affordable price, so it would show up here if it were counted.
    EXPECT_EQ(AlarmRed::alarmRedList.size(), 3u) << "the mate kind adds nothing";
}

// Three conditions must hold together: tutorial 4 is cleared, at least one stat point is unspent
// and tutoIndex has reached 8. Each of the false rows fails exactly one of them.
TEST_F(AlarmRedGrowthTest, ProfilePointsAfterTheProfileTutorial) {
    struct Case {
        std::vector<int32_t> cleared;
        int32_t points, tutorial;
        bool raised;
    };
    const Case cases[] = {
        {{0, 4}, 1, 8, true},
        {{0}, 1, 8, false},
        {{4}, 0, 8, false},
        {{4}, 1, 7, false},
    };
    for (const Case& c : cases) {
        user().tutorialClearList = c.cleared;
        user().userStatPoint = c.points;
        UIManager::tutoIndex = c.tutorial;
        Pass();
        EXPECT_EQ(Red(AlarmType::Profile), c.raised) << c.points << " " << c.tutorial;
    }
}

// Quest 1 is current and stands in both the life and the attack speed list, so one quest raises
// two alarms. Quest 0 stands in the critical percent list and must raise none.
TEST_F(AlarmRedGrowthTest, UpgradeTutorialQuestsWhileTheirPanelShows) {
    GameObject& questPanel = GameObject::Create("tutorialQuestPanel", &root->gameObject());
    CanvasRef_Sort_5::inst()->tutorialQuestPanel = &questPanel;
    store->tutorialDataList = {TutorialData{0, "", "", 1, 0, 0, 0}, TutorialData{1, "", "", 20, 0, 0, 0}};
    TutorialQuestManager::upgradeLifeList = {1};
    TutorialQuestManager::upgradeAttackSpeedList = {1};
    TutorialQuestManager::upgradeCriticalPercentList = {0};
    struct Case {
        int32_t chapter, stage, progress;
        bool shown;
        bool raised;
    };
    // Best progress is chapter * 100 + stage, so chapter 1 stage 3 gives 103 and passes, while 102
    // does not. The target is 20: progress 19 still needs an upgrade, 20 does not.
    const Case cases[] = {
        {1, 3, 19, true, true},
        {1, 2, 19, true, false},  // best progress 102
        {1, 3, 20, true, false},  // the quest's target is reached
        {1, 3, 19, false, false},
    };
    for (const Case& c : cases) {
        user().bestChapter = c.chapter;
        user().bestStage = c.stage;
        save().userTutorialData = UserTutorialData(1, {0, c.progress}, {0, 0});
        questPanel.SetActive(c.shown);
        Pass();
        EXPECT_EQ(Red(AlarmType::Tuto_Hpup), c.raised);
        EXPECT_EQ(Red(AlarmType::Tuto_Atsup), c.raised);
        EXPECT_FALSE(Red(AlarmType::Tuto_crup)) << "another quest's list";
    }
}

// The alarm is raised while at least one entry is both open and not yet cleared. An entry with the
// unlock type None is always open.
TEST_F(AlarmRedGrowthTest, TheTutorialMenuOffersItsOpenEntries) {
    store->tutorialMenuInfoList = {TutorialMenuInfo{4, "Profile", 0, 0, UnlockContentType::None},
                                   TutorialMenuInfo{12, "Skills", 0, 0, UnlockContentType::Skill}};
    struct Case {
        std::vector<int32_t> cleared;
        bool skillOpen;
        bool raised;
    };
    // With nothing cleared, Profile alone is enough. Once 4 is cleared only Skills is left, which
    // counts when its content is open, until 12 is cleared as well.
    const Case cases[] = {{{}, false, true}, {{4}, false, false}, {{4}, true, true}, {{4, 12}, true, false}};
    for (const Case& c : cases) {
        user().tutorialClearList = c.cleared;
        UnlockPop::ResetForTests();
        if (c.skillOpen) Unlock({UnlockContentType::Skill});
        Pass();
        EXPECT_EQ(Red(AlarmType::TutorialMenu), c.raised);
    }
}

// A slot is finished when its start time plus the whole seconds of totalTime is not later than the
// server clock, which stands still at Now.
TEST_F(AlarmRedGrowthTest, AlchemyFinishesAtItsEndTime) {
    struct Case {
        int32_t puppy;
        int startedSecondsAgo;
        double totalTime;
        bool raised;
    };
    // A start 60 seconds ago with 60.9 seconds to run is cut to 60 and ends exactly now, which
    // already counts. With 59 seconds elapsed of 60, one second is missing.
    const Case cases[] = {
        {0, 60, 60.9, true},  // the fraction is dropped: the end is exactly now
        {0, 59, 60.0, false},
        {2, 3600, 60.0, true},
        {-1, 3600, 60.0, false},  // an empty slot
    };
    for (const Case& c : cases) {
        AlchemySlotInfo slot;
        slot.puppyIndex = c.puppy;
        slot.startTime = Now.AddSeconds(-c.startedSecondsAgo);
        slot.totalTime = c.totalTime;
        // The slot under test comes second, behind a default one, so the pass must look beyond the
        // first slot and the default one must raise nothing by itself.
        user().alchemySlotList = {AlchemySlotInfo{}, slot};
        Pass();
        EXPECT_EQ(Red(AlarmType::Alchemy), c.raised) << c.startedSecondsAgo << " " << c.totalTime;
    }
}

// Each row breaks one assumption about the save, and the pass must then stop, log a single error
// and leave alarmChange unset.
TEST_F(AlarmRedGrowthTest, ASaveShorterThanItsTablesEndsThePass) {
    expectErrors = true;
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    // The flags are cut to 39, one short of four kinds with ten each. The skill row fills six
    // slots although the unlocks stop at Skill5. The last two rows refer to a mate and a puppy
    // that the save has no record of.
    const Case cases[] = {
        {"summon reward flags", [] { user().summonRewardCheckList.resize(39); }},
        {"a sixth skill slot",
         [] {
             Unlock({UnlockContentType::Skill, UnlockContentType::Skill1, UnlockContentType::Skill2,
                     UnlockContentType::Skill3, UnlockContentType::Skill4, UnlockContentType::Skill5});
             user().presetInfoList[0].skillIndexList = {1, 2, 3, 4, 5, 6};
         }},
        {"a collection member without a record",
         [this] {
             Unlock({UnlockContentType::Collection});
             store->mateCollectionDataList = {CollectionData{0, "Set", 0, 1.0f, 1.0f, {}, {42}}};
             save().userCollectionData.mateLevelList = {0};
         }},
        {"stat points of a puppy without a record", [this] { store->puppyInfoList.resize(1); }},
    };
    for (const Case& c : cases) {
        // Undoes the previous row's damage: a fresh save, no unlocks, and the two tables that the
        // rows fill emptied again.
        Data::pbData = PublicData{};
        UnlockPop::ResetForTests();
        store->puppyInfoList.clear();
        store->mateCollectionDataList.clear();
        Pass();
        // A control pass shows that the state is sound before it is spoiled; otherwise a failure
        // left over from an earlier row could be taken for this one's.
        ASSERT_TRUE(AlarmRed::alarmChange) << c.name << ": the sound save passes";
        // The sound pass has just set the flag. Unless it is cleared, the check after the spoiled
        // pass would see the old value.
        AlarmRed::alarmChange = false;
        errors.clear();
        c.spoil();
        Pass();
        EXPECT_FALSE(AlarmRed::alarmChange) << c.name;
        EXPECT_EQ(errors.size(), 1u) << c.name;
    }
}
