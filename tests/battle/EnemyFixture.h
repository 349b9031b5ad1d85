#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "battle/Character.h"
#include "battle/GoldDrop.h"
#include "battle/HitEffect.h"
#include "battle/Main_Character.h"
#include "battle/Monster.h"
#include "battle/MonsterDeadEffect.h"
#include "battle/MonsterLifeBarObject.h"
#include "data/MonsterStatInfo.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "tests/support/BattleSceneFixture.h"

// A party unit that only records the blows it takes.
class StruckUnit final : public Character {
public:
    std::vector<double>* strikes = nullptr;
    int GetSlotIndex() const override { return 0; }
    void TakeDamage(double damage, GameObject* /*target*/, bool /*isCritical*/) override {
        if (strikes) strikes->push_back(damage);
    }
};

// The enemies' part of the game scene: a running game manager, the HUD, the pools built from the real templates
// and the quest services, with two fixture chapters of monster stats.
class EnemyFixture : public BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        MonsterStatInfo::list = {
            {10.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5.0f, 3.7f, 4.0f},
            {20.0f, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, 9.0f, 4.0f, 5.0f},
        };
        BuildManager();
        BuildHud();
        BuildPools();
        BuildServices();
        Step();
    }
    void TearDown() override {
        BattleSceneFixture::TearDown();
        MonsterStatInfo::ResetForTests();
    }

    Monster& Spawn(Vector3 at, bool boss = false) {
        GameObject& object = pools->Get_monster(at);
        Monster& monster = *object.GetComponent<Monster>();
        monster.isBoss = boss;
        monster.MonsterInit();
        return monster;
    }
    // A party unit's collider on "Player", whose blows land in strikes.
    GameObject& Unit(Vector3 at) {
        GameObject& unit = GameObject::Create("unit");
        unit.layer = LayerMask::NameToLayer("Player");
        unit.SetPosition(at);
        unit.AddComponent<BoxCollider2D>().size = {0.3f, 0.6f};
        unit.AddComponent<StruckUnit>().strikes = &strikes;
        return unit;
    }
    // A party held in attack mode whose main puppy takes every blow and never falls; its frame loop is off.
    static constexpr double FighterLife = 1e18;
    void FighterInAttackMode() {
        Player& fighter = BuildParty();
        fighter.gameObject().SetActive(false);
        fighter.mainCharacter->SetIsAlive(true);
        fighter.mainCharacter->SetAttackMode(true);
        fighter.currentPlayerHp = FighterLife;
    }
    // Where the flying gold goes.
    void PlaceGoldIcon(Vector3 at) { top->userGoldIcon->gameObject().SetPosition(at); }

    std::vector<double> strikes;
};
