/*
 * Drives the shared steps of StrikeSkill directly: hit passes, target picks, landing points and
 * the info text. A probe with an empty cast stands in for a real skill, so a hit comes from the
 * test's own call and not from animation or timing. The fixture binds that probe to one skill row,
 * and the tests then place enemies around the origin and read back their recorded hits or the
 * probe's target list. Picks must run before placements, because a landing point is taken from the
 * slots the pick has filled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/HitEffect.h"
#include "modes/PvpManager.h"
#include "skills/strike/StrikeSkill.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

// A strike skill that casts nothing by itself: the tests drive its shared steps.
class StrikeProbe final : public StrikeSkill {
public:
    void SkillReady() override {}
    std::string GetInfo() override { return StrikeInfo(2); }
    void InitializeObject() override {}
};

class StrikeSkillTest : public SkillSceneFixture {
protected:
    // The row must exist before the probe is initialised from it. Its 150 is the power that the
    // damage bounds and the info text below rely on.
    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        BuildPools();
        AddSkillRow(0, "Press", 2, 10, 150, 0, 3);
        GameObject& object = GameObject::Create("strike");
        strike = &object.AddComponent<StrikeProbe>();
        strike->InitializeSkillData(store->skillDataList[0]);
    }
    static int ShownHitEffects() {
        int shown = 0;
        for (HitEffect* effect : Object::FindObjectsOfType<HitEffect>())
            if (effect->gameObject().activeInHierarchy()) ++shown;
        return shown;
    }

    // Not owned here: the component belongs to the "strike" object that SetUp creates for each
    // test.
    StrikeProbe* strike = nullptr;
};

// The twelve enemies stand from x = 0 to 3.3, all inside the box, so only the cap of 3 can spare
// the last nine.
TEST_F(StrikeSkillTest, AHitPassStopsAtItsCapInQueryOrder) {
    std::vector<RecordingEnemy*> enemies;
    for (int i = 0; i < 12; ++i) enemies.push_back(&AddEnemy(0.3f * static_cast<float>(i)));
    // Counted beforehand so that only effects added by this pass are compared.
    const int effectsBefore = ShownHitEffects();
    const StrikeSkill::HitResult result =
        strike->HitBox({0.0f, 0.0f}, {10.0f, 2.0f}, 3, StrikeSkill::HitFilter::TagAndEnemy);
    EXPECT_EQ(result.hits, 3);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(enemies[static_cast<std::size_t>(i)]->hits.size(), i < 3 ? 1u : 0u) << "enemy " << i;
    EXPECT_EQ(enemies[0]->hits[0].skillIndex, 0);
    // A power of 150 scales the base range of 800 to 1300 by 1.5, giving 1200 to 1950.
    EXPECT_GE(enemies[0]->hits[0].damage, 800.0 * 1.5);
    EXPECT_LE(enemies[0]->hits[0].damage, 1300.0 * 1.5);
    // The pool owes the second effect of a new element: that hit lands without one, and the pass goes on.
    EXPECT_EQ(ShownHitEffects() - effectsBefore, 2);
}

// Only the side's target layers are searched; the tag filter also skips untagged enemies.
TEST_F(StrikeSkillTest, TheLayersAndTheFilterChooseWhoIsStruck) {
    struct Case {
        const char* layer;
        const char* tag;
        StrikeSkill::HitFilter filter;
        bool struck;
    };
    // The off-layer rows carry the right tag and the looser filter, so the layer alone explains
    // their miss. The untagged rows stay on a searched layer, so there the filter alone decides.
    const Case cases[] = {
        {"Monster", "Monster", StrikeSkill::HitFilter::TagAndEnemy, true},
        {"Boss", "Monster", StrikeSkill::HitFilter::TagAndEnemy, true},
        {"Default", "Monster", StrikeSkill::HitFilter::EnemyOnly, false},
        {"PvpRivalTarget", "Monster", StrikeSkill::HitFilter::EnemyOnly, false},
        {"Monster", "Untagged", StrikeSkill::HitFilter::TagAndEnemy, false},
        {"Monster", "Untagged", StrikeSkill::HitFilter::EnemyOnly, true},
        {"Monster", "Monster", StrikeSkill::HitFilter::TagOnly, true},
        {"Monster", "Untagged", StrikeSkill::HitFilter::TagOnly, false},
    };
    for (const Case& c : cases) {
        RecordingEnemy& enemy = AddEnemy(0.0f, 0.0f, c.layer, c.tag);
        // With no cap, an enemy is never missed because others filled the quota.
        strike->HitCircle({0.0f, 0.0f}, 1.0f, StrikeSkill::NoCap, c.filter);
        EXPECT_EQ(enemy.hits.size(), c.struck ? 1u : 0u) << c.layer << " " << c.tag;
        Object::Destroy(enemy.gameObject());
        Step();
    }
}

TEST_F(StrikeSkillTest, APickFillsEmptySlotsWithEarlierOnes) {
    // The list's size sets how many slots a pick fills; the limit passed to PickTargets sets how
    // many enemies it may take.
    strike->targetMonsterList.resize(4);
    RecordingEnemy& near = AddEnemy(0.5f);
    RecordingEnemy& far = AddEnemy(2.0f);
    AddEnemy(1.0f, 0.0f, "Monster", "Untagged");
    strike->PickTargets({0.0f, 0.0f}, 4);
    EXPECT_EQ(strike->targetMonsterList[0].Get(), &near);
    EXPECT_EQ(strike->targetMonsterList[1].Get(), &far);
    for (std::size_t i = 2; i < 4; ++i) {
        NewEnemy* repeat = strike->targetMonsterList[i].Get();
        // Which earlier target is repeated is left open, so either one passes.
        EXPECT_TRUE(repeat == &near || repeat == &far) << "slot " << i;
    }
    // Picking again replaces the old targets: with a limit of 1 the nearer enemy fills all four
    // slots and the farther one is gone.
    strike->PickTargets({0.0f, 0.0f}, 1);
    EXPECT_EQ(strike->targetMonsterList, (std::vector<ObjectRef<NewEnemy>>(4, &near))) << "the limit stops the walk";
}

TEST_F(StrikeSkillTest, AnEmptyPickLandsNearTheWorldPoint) {
    strike->targetMonsterList.resize(3);
    // Too far away to be picked, so the slots stay null even though an enemy exists.
    AddEnemy(30.0f);
    strike->PickTargets({0.0f, 0.0f}, 3);
    for (const auto& slot : strike->targetMonsterList) EXPECT_EQ(slot.Get(), nullptr);
    // The landing point may vary within 1 unit of (1, 1.8), so several are checked.
    for (int i = 0; i < 20; ++i) {
        const Vector3 at = strike->TargetPlacement(0);
        EXPECT_LE(std::hypot(at.x - 1.0f, at.y - 1.8f), 1.0f);
    }
}

TEST_F(StrikeSkillTest, APinataRaceDropsThePlacementBelowItsTarget) {
    strike->targetMonsterList.resize(1);
    RecordingEnemy& enemy = AddEnemy(1.0f, 0.5f);
    strike->PickTargets({0.0f, 0.0f}, 1);
    PvpManager& pvp = GameObject::Create("Pvp").AddComponent<PvpManager>();
    // Both conditions are needed for the drop: 0.5 - 1.2 = -0.7 only while a Pinata season is
    // being played. The target is picked once, so the change comes from the placement and not from
    // a new pick.
    const struct {
        bool playing;
        PvpManager::Season season;
        float y;
    } cases[] = {{false, PvpManager::Season::Pinata, 0.5f},
                 {true, PvpManager::Season::None, 0.5f},
                 {true, PvpManager::Season::Pinata, -0.7f}};
    for (const auto& c : cases) {
        pvp.isPlaying = c.playing;
        pvp.currentSeason = c.season;
        EXPECT_FLOAT_EQ(strike->TargetPlacement(0).y, c.y);
        EXPECT_FLOAT_EQ(strike->TargetPlacement(0).x, enemy.gameObject().position().x);
    }
}

TEST_F(StrikeSkillTest, TheInfoTextColoursPowerAndDuration) {
    // A copy, so the edits below leave the stored row as it was.
    SkillData row = store->skillDataList[0];
    row.duration = 10;
    row.infoEng = "Hits for {0}% over {1} s.";
    strike->InitializeSkillData(row);
    EXPECT_EQ(strike->GetInfo(), "Hits for <color=#EA3E3C>150</color>% over <color=red>10</color> s.");
    row.infoEng = "Hits hard.";
    strike->InitializeSkillData(row);
    EXPECT_EQ(strike->GetInfo(), "Hits hard.");
}

}  // namespace
