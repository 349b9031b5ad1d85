/*
 * Takes a reward icon through its whole life: the pop with its sound, the flight to the gold or
 * diamond icon, and its removal. SetUp plugs a silent audio backend and two goal objects into
 * static fields, Spawn makes an icon from the template and sets its type, and stepping frames
 * drives it on. Sounds are judged afterwards by counting clip names in the backend's record.
 * Because the goals are static, ResetForTests is called on both sides of a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/audio/SilentAudioBackend.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/Item_particle.h"
#include "ui/SoundManager.h"

namespace {
constexpr double Frame = 1.0 / 60.0;

class Item_particleTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        Item_particle::ResetForTests();
        audio = &AudioService::UseSilentBackend();
        sound = &GameObject::Create("SoundManager").AddComponent<SoundManager>();
        SoundManager::instance = sound;
        gold = &GameObject::Create("userGoldIcon");
        gold->SetPosition(Vector3(1.5f, 4.0f));
        diamond = &GameObject::Create("userDiamondIcon");
        diamond->SetPosition(Vector3(-1.5f, 4.0f));
        Item_particle::userGoldIcon = gold;
        Item_particle::userDiamondIcon = diamond;
    }

    void TearDown() override {
        Item_particle::ResetForTests();
        GameUiFixture::TearDown();
    }

    // Keeps the new icon twice: particle is a raw pointer that dangles once the icon is destroyed,
    // while ref then returns null. Check ref.Get() before reading through particle.
    Item_particle& Spawn(int type) {
        GameObject& object = GameObject::Instantiate(Item_particle::Template);
        Item_particle& icon = *object.GetComponent<Item_particle>();
        icon.Item_particle_setting(type);
        particle = &icon;
        ref = &object;
        return icon;
    }

    int Count(const std::string& clip) const {
        int count = 0;
        for (const PlayedSound& played : audio->Played())
            if (played.clip == clip) ++count;
        return count;
    }
    // Sums over the whole list, so the tests hold whichever coin clip gets played.
    int CoinSounds() const {
        int count = 0;
        for (const std::string& clip : sound->list_coin_sfx) count += Count(clip);
        return count;
    }
    // Frames until the icon is gone, or -1 within limit.
    int StepUntilGone(int limit) {
        for (int i = 1; i <= limit; ++i) {
            Step(1, Frame);
            if (!ref.Get()) return i;
        }
        return -1;
    }

    SilentAudioBackend* audio = nullptr;
    SoundManager* sound = nullptr;
    GameObject* gold = nullptr;
    GameObject* diamond = nullptr;
    Item_particle* particle = nullptr;
    ObjectRef<GameObject> ref;
};
}  // namespace

TEST_F(Item_particleTest, PopsWithTheRewardSoundThenSettles) {
    Item_particle& icon = Spawn(1);
    Step(1, Frame);
    ASSERT_FALSE(sound->list_reward_sfx.empty());
    EXPECT_EQ(Count(sound->list_reward_sfx[0]), 1);
    // 30 steps of at least 10 ms (a frame each here), then half a second.
    Step(40, Frame);
    EXPECT_FALSE(icon.init);
    // The terms add up to 2.7, the scale the icon settles at.
    EXPECT_NEAR(icon.localScale.x, 1.0f + 1.9f - 0.4f + 0.2f, 1e-4);
    // By now 1 + 40 + 22 = 63 frames have run, just past the 30 steps and the 30 frames of the
    // half second.
    Step(22, Frame);
    EXPECT_TRUE(icon.init);
}

TEST_F(Item_particleTest, IconsHomeInOnTheirTopBarIconAndVanishOnArrival) {
    struct Case {
        int type;
        GameObject* goal;
    };
    for (const Case& c : {Case{4, gold}, Case{3, diamond}}) {
        SCOPED_TRACE(c.type);
        // Without this the second case would also count the coin sound of the first.
        audio->Clear();
        Item_particle& icon = Spawn(c.type);
        EXPECT_EQ(icon.spriteName, "item_particle_" + std::to_string(c.type));
        GameObject* target = c.goal;
        ASSERT_EQ(icon.target.Get(), target);
        float closest = 100.0f;
        for (int i = 0; i < 600 && ref.Get(); ++i) {
            Step(1, Frame);
            if (ref.Get() && particle->init) closest = std::min(closest, particle->target_distance);
        }
        EXPECT_EQ(ref.Get(), nullptr) << "reached its icon within ten seconds";
        // One frame covers 6 / 60 = 0.1, so the bound is 0.501: the last distance seen may lie one
        // frame of travel outside 0.4.
        EXPECT_LT(closest, 0.4f + 6.0f * static_cast<float>(Frame) + 1e-3f);
        EXPECT_EQ(CoinSounds(), 1);
    }
}

TEST_F(Item_particleTest, AnIconWithoutTargetVanishesOneSecondAfterThePop) {
    Item_particle& icon = Spawn(1);
    EXPECT_EQ(icon.target.Get(), nullptr);
    while (ref.Get() && !particle->init) Step(1, Frame);
    // One second is 60 frames, with two to spare. An icon that never goes gives -1 and fails the
    // lower bound.
    const int frames = StepUntilGone(120);
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 62);
    EXPECT_EQ(CoinSounds(), 1);
}

TEST_F(Item_particleTest, ATypeOutsideTheTableKeepsItsTarget) {
    Item_particle& icon = Spawn(4);
    icon.time = 0.5f;
    // Gives type 5 a picture, but type 5 has no target of its own, so the gold goal set for type 4
    // stays. Type 1 below clears it instead.
    icon.list_item_image.push_back("extra_picture");
    EXPECT_TRUE(icon.Item_particle_setting(5));
    EXPECT_EQ(icon.target.Get(), gold);
    EXPECT_EQ(icon.time, 0.0f);
    EXPECT_EQ(icon.spriteName, "extra_picture");
    EXPECT_TRUE(icon.Item_particle_setting(1));
    EXPECT_EQ(icon.target.Get(), nullptr);
}
