#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Damage_text.h"
#include "battle/EnemyHooks.h"
#include "battle/GameManager.h"
#include "battle/GoldDrop.h"
#include "battle/Heal_text.h"
#include "battle/HitEffect.h"
#include "battle/Monster.h"
#include "battle/MonsterDeadEffect.h"
#include "battle/MonsterLifeBarObject.h"
#include "battle/ObjectpoolManager.h"
#include "data/Data.h"
#include "data/MonsterStatInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/random/Random.h"

// A clean world with a game manager, the pools built from the real templates, the clips read from content/, a
// fixed seed, two fixture chapters of monster stats and hooks that record what the enemies pay and strike.
class EnemyFixture : public testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    void SetUp() override {
        Debug::SetConsole(false);
        Engine::Reset();
        EnemyHooks::Reset();
        Resources::SetRoot(GAME_CONTENT_DIR);
        Random::InitState(7);
        Data::pbData = PublicData{};
        MonsterStatInfo::list = {
            {10.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5.0f, 3.7f, 4.0f},
            {20.0f, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, 9.0f, 4.0f, 5.0f},
        };
        manager = &GameObject::Create("GameManager").AddComponent<GameManager>();
        GameObject& poolObject = GameObject::Create("ObjectpoolManager");
        pools = &poolObject.AddComponent<ObjectpoolManager>();
        pools->gold.prefab = Gold_piece::Template;
        pools->damage.prefab = Damage_text::Template;
        pools->heal.prefab = Heal_text::Template;
        pools->monster.prefab = Monster::Template;
        pools->monsterLifeBar.prefab = MonsterLifeBarObject::Template;
        pools->monsterDeadEffect.prefab = MonsterDeadEffect::Template;
        EnemyHooks::userGetGold = [this](int64_t gold) { paidGold += gold; };
        EnemyHooks::userGetExp = [this](int64_t exp) { paidExp += exp; };
        EnemyHooks::unitTakeDamage = [this](GameObject&, double damage, bool) { strikes.push_back(damage); };
        EnemyHooks::addKillCount = [this] { ++kills; };
        Engine::Step(Frame);
    }
    void TearDown() override {
        EnemyHooks::Reset();
        Engine::Reset();
        MonsterStatInfo::ResetForTests();
        Debug::ResetForTests();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(Frame);
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / Frame + 0.5)); }

    Monster& Spawn(Vector3 at, bool boss = false) {
        GameObject& object = pools->Get_monster(at);
        Monster& monster = *object.GetComponent<Monster>();
        monster.isBoss = boss;
        monster.MonsterInit();
        return monster;
    }
    // A party unit's collider on "Player".
    GameObject& Unit(Vector3 at) {
        GameObject& unit = GameObject::Create("unit");
        unit.layer = LayerMask::NameToLayer("Player");
        unit.SetPosition(at);
        unit.AddComponent<BoxCollider2D>().size = {0.3f, 0.6f};
        return unit;
    }

    GameManager* manager = nullptr;
    ObjectpoolManager* pools = nullptr;
    int64_t paidGold = 0;
    int64_t paidExp = 0;
    int kills = 0;
    std::vector<double> strikes;
};
