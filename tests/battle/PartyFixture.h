#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/Main_Character.h"
#include "battle/Mate.h"
#include "battle/PartyHooks.h"
#include "battle/Player.h"
#include "battle/PlayerLifeBarObject.h"
#include "battle/Sub_Character.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/random/Random.h"
#include "ui/UIManager.h"

// A clean world with a fixture table store and save, the clips read from content/, a fixed seed, and a player's
// party built as the game scene builds it: the party object with its main puppy, two sub puppies and three mates,
// each with its animation on a child.
class PartyFixture : public testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    void SetUp() override {
        Debug::SetConsole(false);
        Engine::Reset();
        PartyHooks::Reset();
        Player::ResetStatics();
        Resources::SetRoot(GAME_CONTENT_DIR);
        Random::InitState(11);
        Data::pbData = PublicData{};
        store = std::make_unique<DBManager>();
    }
    void TearDown() override {
        PartyHooks::Reset();
        Engine::Reset();
        Player::ResetStatics();
        store.reset();
        Data::pbData = PublicData{};
        UIManager::tutoIndex = 0;
        Debug::ResetForTests();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(Frame);
    }

    static SkeletonAnimator& AnimatedChild(GameObject& parent, const char* owner) {
        GameObject& body = GameObject::Create("skeleton", &parent);
        SkeletonAnimator& animator = body.AddComponent<SkeletonAnimator>();
        animator.SetSkeletonData(owner);
        return animator;
    }

    // Made after the tables, since the party copies the upgrade intervals when it is made.
    Player& BuildParty(Vector3 at = {-1.35f, 0.0f, 0.0f}) {
        GameObject& root = GameObject::Create("Player");
        root.SetPosition(at);
        Player& party = root.AddComponent<Player>();
        GameObject& mainObject = GameObject::Create("main", &root);
        AnimatedChild(mainObject, "puppy");
        party.mainCharacter = &mainObject.AddComponent<Main_Character>();
        for (int k = 0; k < 2; ++k) {
            GameObject& subObject = GameObject::Create("sub", &root);
            subObject.SetLocalPosition({-0.5f - 0.4f * static_cast<float>(k), 0.3f, 0.0f});
            AnimatedChild(subObject, "puppy");
            Sub_Character& sub = subObject.AddComponent<Sub_Character>();
            sub.subIndex = k;
            party.subCharacterArray[static_cast<std::size_t>(k)] = &sub;
        }
        for (int k = 0; k < 3; ++k) {
            GameObject& mateObject = GameObject::Create("mate", &root);
            SkeletonAnimator& look = mateObject.AddComponent<SkeletonAnimator>();
            look.SetSkeletonData("mate");
            GameObject& effect = GameObject::Create("buddy", &mateObject);
            effect.AddComponent<SkeletonAnimator>().SetSkeletonData("buddy_effect");
            Mate& mate = mateObject.AddComponent<Mate>();
            mate.slotIndex = k;
            party.mateArray[static_cast<std::size_t>(k)] = &mate;
        }
        party.healEffectFront = &AnimatedChild(root, "party_heal_effect");
        party.healEffectBack = &AnimatedChild(root, "party_heal_effect");
        party.SetMountDefault();
        return party;
    }

    std::unique_ptr<DBManager> store;
};
