#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/Main_Character.h"
#include "battle/Mate.h"
#include "battle/NewEnemy.h"
#include "battle/Player.h"
#include "battle/PlayerLifeBarObject.h"
#include "battle/Sub_Character.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "tests/support/BattleSceneFixture.h"

// A monster stand-in on the "Monster" layer: it records each hit it takes and, once its life is gone, hides and
// pays its kill through the party, as a monster's death does.
class TargetDummy final : public NewEnemy {
public:
    struct Hit {
        double damage;
        int skillIndex;
        bool isCritical;
        const GameObject* target;
    };
    double life = 1e18;
    int64_t gold = 0;
    int64_t exp = 0;
    std::vector<Hit>* hits = nullptr;

    void TakeDamage(double damage, int skillIndex, bool isCritical) override {
        if (hits) hits->push_back({damage, skillIndex, isCritical, &gameObject()});
        life -= damage;
        if (life > 0) return;
        gameObject().SetActive(false);
        if (Player* party = Player::Instance()) {
            party->UserGetGold(static_cast<long>(gold));
            party->UserGetExp(exp);
        }
    }
    void Recovery(float) override {}
    void Recovery(double) override {}
};

// The party's part of the game scene: a dormant game manager with the skill manager, the HUD and the pools; each
// test builds the party itself, after the tables, since the party copies the upgrade intervals when it is made.
class PartyFixture : public BattleSceneFixture {
protected:
    PartyFixture() : BattleSceneFixture(11) {}

    void SetUp() override {
        BattleSceneFixture::SetUp();
        BuildScene();
    }

    // The same scene again in a fresh world.
    void Rebuild(int newSeed) {
        Engine::Reset();
        Random::InitState(newSeed);
        BuildScene();
    }

    GameObject& Dummy(Vector3 at, std::vector<TargetDummy::Hit>& hits, const char* tag = "Monster") {
        GameObject& object = GameObject::Create("Monster");
        object.tag = tag;
        object.layer = LayerMask::NameToLayer("Monster");
        object.SetPosition(at);
        object.AddComponent<BoxCollider2D>().size = {0.3f, 0.6f};
        object.AddComponent<TargetDummy>().hits = &hits;
        return object;
    }

private:
    void BuildScene() {
        BuildManager(false);
        BuildHud();
        BuildPools();
    }
};
