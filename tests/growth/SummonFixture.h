/*
 * Builds a small summon world on top of the battle scene: unit, equipment and skill tables, odds
 * that a test can replace, owned records for every entry, and a summon manager. The tables come
 * first, then the odds, then the owned records, then the manager. Boasts sent through the server
 * socket are caught in a list, and the socket is reset on both sides of a test so that no observer
 * outlives its fixture.
 */
#pragma once
#include <string>
#include <vector>

#include "backend/QuorServerSocket.h"
#include "data/NewUserPuppyInfo.h"
#include "data/UserAccessoryData.h"
#include "data/UserArmorData.h"
#include "data/UserMateData.h"
#include "data/UserSkillData.h"
#include "data/UserWeaponData.h"
#include "growth/Library_panel.h"
#include "growth/SummonManager.h"
#include "tests/support/BattleSceneFixture.h"

// A small table set: puppies and mates 0 (C), 100 (B), 200 (A), 300 and 301 (S); weapons 0 and 205, armor and
// accessories 0 and 206 (no twin of weapon 205); skills 0 and 1. One odds level per kind whose weights the test
// chooses; the owned lists completed with zero records, and a summon manager in the scene.
class SummonFixture : public BattleSceneFixture {
protected:
    // Tests address owned units by position in this list, not by id: 300 is record 3 and 301 is
    // record 4.
    static inline const std::vector<int> UnitIds = {0, 100, 200, 300, 301};

    void SetUp() override {
        BattleSceneFixture::SetUp();
        QuorServerSocket::ResetForTests();
        // Keeps only the text of public boasts; other events pass by unrecorded.
        QuorServerSocket::ObserveSendsForTests([this](const std::string& event, const std::string& text) {
            if (event == "publicbrag") sentBrags.push_back(text);
        });
        for (std::size_t i = 0; i < UnitIds.size(); ++i) {
            NewPuppyInfo puppy(UnitIds[i], static_cast<int32_t>(i + 1));
            // The hundreds give the grade: 200 is grade 2, and 300 and 301 are both grade 3.
            puppy.gradeIndex = UnitIds[i] / 100;
            // Runs 0, 1, 2, 0, 1 over the ids, so puppy 100 has personality 1 and puppy 300 has 0.
            puppy.personality = static_cast<int32_t>(i % 3);
            store->puppyInfoList.push_back(puppy);
            MateData mate;
            mate.index = UnitIds[i];
            mate.gradeIndex = puppy.gradeIndex;
            store->mateDataList.push_back(mate);
        }
        // Id 205 exists only as a weapon and 206 only as armor and accessory, so an id drawn for
        // the wrong equipment kind finds no table row.
        store->weaponList = {Weapon(0, 0), Weapon(205, 2)};
        for (int id : {0, 206}) {
            ArmorData armor;
            armor.index = id;
            store->armorList.push_back(armor);
            AccessoryData accessory;
            accessory.index = id;
            store->accessoryList.push_back(accessory);
        }
        for (int id : {0, 1}) {
            SkillData skill;
            skill.index = id;
            store->skillDataList.push_back(skill);
        }
        SetOdds({70, 20, 9, 1, 0});
        // Runs after the tables are filled, because the owned records are completed from them. The
        // callback has nothing to do here.
        for (auto complete : {NewUserPuppyInfo::SetDefault, UserMateData::SetDefault, UserWeaponData::SetDefault,
                              UserArmorData::SetDefault, UserAccessoryData::SetDefault, UserSkillData::SetDefault})
            complete([] {});
        summons = &GameObject::Create("SummonManager").AddComponent<SummonManager>();
    }

    static WeaponData Weapon(int id, int grade) {
        WeaponData weapon;
        weapon.index = id;
        weapon.gradeIndex = grade;
        return weapon;
    }

    // Level 1 of every kind with these grade weights; from grade A on equipment offers weapon 205, armor and
    // accessory 206.
    void SetOdds(const std::vector<float>& weights) {
        // Builds one table with an entry for each grade from 0 to 4. Both the weights and the id
        // lists are read at all five positions, so a shorter list would be read past its end.
        const auto Table = [&](std::vector<std::vector<int32_t>> ids) {
            SummonProbabilityTable table;
            for (int g = 0; g < 5; ++g) {
                table.levelList.push_back(1);
                table.gradeIndexList.push_back(g);
                table.probabilityList.push_back(weights[static_cast<std::size_t>(g)]);
                table.indexDoubleList.push_back(ids[static_cast<std::size_t>(g)]);
            }
            return std::vector<SummonProbabilityTable>{table};
        };
        // Grades 3 and 4 offer the same two units, so an id of 300 or 301 alone does not tell
        // which grade was rolled.
        const std::vector<std::vector<int32_t>> units = {{0}, {100}, {200}, {300, 301}, {300, 301}};
        // Each list is replaced and not extended, so a test may call this again to change the odds
        // halfway through.
        store->puppySummonDataList = Table(units);
        store->mateSummonDataList = Table(units);
        store->skillSummonDataList = Table({{0}, {0}, {1}, {1}, {1}});
        store->weaponSummonDataList = Table({{0}, {0}, {205}, {205}, {205}});
        store->armorSummonDataList = Table({{0}, {0}, {206}, {206}, {206}});
        store->accessorySummonDataList = Table({{0}, {0}, {206}, {206}, {206}});
    }

    SummonManager* summons = nullptr;
    void TearDown() override {
        // The observer points into this fixture, so it is dropped before anything else is torn
        // down.
        QuorServerSocket::ResetForTests();
        BattleSceneFixture::TearDown();
    }

    // The boasts sent, in order.
    std::vector<std::string> sentBrags;
};
