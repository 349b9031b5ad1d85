#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "engine/anim/MeshRenderer.h"
#include "skills/area/AcidSwamp.h"
#include "skills/area/Blizzard.h"
#include "skills/area/IcePath.h"
#include "skills/area/Lava.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

// The registry's rows 9, 16, 25 and 27 are the lava, the acid swamp, the blizzard and the ice path.
class AreaSkillsTest : public SkillSceneFixture {
protected:
    static constexpr std::size_t LavaRow = 9, SwampRow = 16, BlizzardRow = 25, IcePathRow = 27;

    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        BuildPools();
        BuildSkillSounds();
        AddRows(static_cast<int>(SkillClassCount));
        Row(IcePathRow).duration = 5.0f;
        Row(IcePathRow).delay = 1.0f;
        Row(SwampRow).duration = 3.0f;
        Row(SwampRow).delay = 1.0f;
        Row(SwampRow).maxTarget = 10;
        Row(BlizzardRow).duration = 3.0f;
        Row(BlizzardRow).delay = 0.5f;
        Row(BlizzardRow).maxTarget = 2;
        // Every row's skill is registered; the areas are cast by hand.
        EquipFamilySkill<IcePath>(IcePathRow);
    }
    SkillData& Row(std::size_t row) { return store->skillDataList[row]; }
    template <typename T>
    T& Area(std::size_t row) {
        return *Skill<T>(row);
    }
    // Where the areas lie: two units ahead of the party.
    float AreaX() const { return party->gameObject().position().x + 2.0f; }
    // Steps seconds, noting the time of each hit enemy takes.
    std::vector<double> HitTimes(RecordingEnemy& enemy, double seconds) {
        std::vector<double> times;
        std::size_t seen = enemy.hits.size();
        for (int frame = 1; frame * Frame <= seconds + 1e-9; ++frame) {
            Step();
            for (; seen < enemy.hits.size(); ++seen) times.push_back(frame * Frame);
        }
        return times;
    }
};

// No tick while the floor forms, the first on the first frame of "idle", one a second until the duration ends,
// none while it melts; each tick renews a one-second slow, which wears off a second after the last one.
TEST_F(AreaSkillsTest, TheIceFloorTicksOnlyWhileFormedAndItsSlowOutlivesItByASecond) {
    IcePath& path = Area<IcePath>(IcePathRow);
    RecordingEnemy& enemy = AddEnemy(AreaX());
    path.SkillReady();
    const std::vector<double> times = HitTimes(enemy, 5.2);
    ASSERT_EQ(times.size(), 5u);
    for (std::size_t i = 0; i < times.size(); ++i)
        // A tick's own frame adds no time to the timer: each second runs a frame or two long.
        EXPECT_NEAR(times[i], 0.5 + static_cast<double>(i), static_cast<double>(2 + 2 * i) * Frame) << "tick " << i;
    EXPECT_EQ(path.spineAnimation->CurrentAnimationName(), "end");
    EXPECT_FLOAT_EQ(enemy.monsterMoveSpeed, enemy.MONSTER_MIN_SPEED) << "slowed by 90 % of 0.5, floored";
    StepSeconds(0.4);
    EXPECT_FALSE(path.gameObject().activeSelf()) << "reset when the melt ends";
    EXPECT_TRUE(enemy.FindDebuff("IcePath")) << "still within a second of the last tick";
    StepSeconds(0.2);
    EXPECT_EQ(enemy.FindDebuff("IcePath"), nullptr);
    EXPECT_FLOAT_EQ(enemy.monsterMoveSpeed, 0.5f);
    EXPECT_EQ(enemy.hits.size(), 5u);
    EXPECT_EQ(SkillSounds(), std::vector<std::string>{SkillClip(IcePathRow)}) << "the floor sounds at the cast only";
}

// The swamp's maxTarget (10) is its slow in percent, not a cap: all twelve monsters in it are struck and slowed
// each tick,
// and it sounds after each; it goes at once when the duration ends.
TEST_F(AreaSkillsTest, TheSwampStrikesAndSlowsEveryMonsterInIt) {
    AcidSwamp& swamp = Area<AcidSwamp>(SwampRow);
    std::vector<RecordingEnemy*> enemies;
    for (int i = 0; i < 12; ++i) enemies.push_back(&AddEnemy(AreaX() - 1.1f + 0.2f * static_cast<float>(i)));
    swamp.SkillReady();
    const std::vector<double> times = HitTimes(*enemies[0], 3.1);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 0.55, 2 * Frame) << "ticks open at the opening's idle moment";
    for (RecordingEnemy* enemy : enemies) {
        EXPECT_EQ(enemy->hits.size(), 3u);
        ASSERT_TRUE(enemy->FindDebuff("AcidSwamp"));
        EXPECT_FLOAT_EQ(enemy->FindDebuff("AcidSwamp")->value, 0.5f * 10 * 0.01f);
    }
    EXPECT_FALSE(swamp.gameObject().activeSelf());
    EXPECT_EQ(SkillSounds(), std::vector<std::string>(4, SkillClip(SwampRow)));
}

// The lava strikes once at each of its three eruption moments while its duration lasts, and never otherwise.
TEST_F(AreaSkillsTest, TheLavaStrikesOnlyAtItsEruptions) {
    struct Case {
        float duration;
        std::size_t hits;
    };
    for (const Case& c : {Case{5.0f, 3}, Case{1.0f, 0}}) {
        SCOPED_TRACE(c.duration);
        SkillData row = Row(LavaRow);
        row.duration = c.duration;
        Lava& lava = Area<Lava>(LavaRow);
        lava.InitializeSkillData(row);
        RecordingEnemy& enemy = AddEnemy(AreaX());
        lava.SkillReady();
        const std::vector<double> times = HitTimes(enemy, c.duration + 0.1);
        ASSERT_EQ(times.size(), c.hits);
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], 0.55 + 0.5 + static_cast<double>(i), 3 * Frame) << "eruption " << i;
        EXPECT_FALSE(lava.gameObject().activeSelf());
        EXPECT_EQ(SkillSounds().size(), c.hits) << "a sound after each eruption";
        Object::Destroy(enemy.gameObject());
        skillAudio->Clear();
        Step();
    }
}

// The storm travels with the caster and strikes up to maxTarget enemies a tick, tagged or not.
TEST_F(AreaSkillsTest, TheBlizzardFollowsTheCasterAndStrikesUpToItsCap) {
    Blizzard& blizzard = Area<Blizzard>(BlizzardRow);
    std::vector<RecordingEnemy*> here;
    for (float x : {0.0f, 0.3f, 0.6f}) here.push_back(&AddEnemy(x, 0.0f, "Monster", "Untagged"));
    RecordingEnemy& there = AddEnemy(21.0f);
    blizzard.SkillReady();
    StepSeconds(0.3);
    EXPECT_TRUE(blizzard.spineObjectList[0]->activeSelf());
    EXPECT_FALSE(blizzard.spineObjectList[1]->activeSelf()) << "the clouds come half a second apart";
    StepSeconds(0.3);
    EXPECT_EQ(here[0]->hits.size() + here[1]->hits.size() + here[2]->hits.size(), 2u) << "the first tick, capped";
    EXPECT_TRUE(here[2]->hits.empty()) << "the farthest from the box's centre";
    party->gameObject().SetPosition({20.0f, 0.0f, 0.0f});
    StepSeconds(0.55);
    EXPECT_EQ(there.hits.size(), 1u);
    EXPECT_FLOAT_EQ(blizzard.gameObject().position().x, 20.0f);
    StepSeconds(2.0);
    EXPECT_FALSE(blizzard.gameObject().activeSelf());
    for (const auto& storm : blizzard.spineObjectList) EXPECT_FALSE(storm->activeSelf());
    EXPECT_EQ(SkillSounds(), std::vector<std::string>{SkillClip(BlizzardRow)});
}

// In the stage modes the areas draw under the party (order 0), in every other mode over the floor (order 1).
TEST_F(AreaSkillsTest, TheAreasDrawOrderFollowsTheMode) {
    using Mode = GameManager::GAMEMODE;
    const struct {
        Mode mode;
        int order;
    } cases[] = {{Mode::STAGEMODE, 0},
                 {Mode::STAGEBOSSMODE, 0},
                 {Mode::GOLDMODE, 1},
                 {Mode::PVP, 1},
                 {Mode::MINIGAME_TREASURE, 1}};
    for (const auto& c : cases) {
        manager->currentGameMode = c.mode;
        for (std::size_t row : {IcePathRow, SwampRow, LavaRow}) {
            auto& area = Area<LingeringAreaSkill>(row);
            area.SkillReady();
            EXPECT_EQ(area.spineObject->GetComponent<MeshRenderer>()->sortingOrder, c.order)
                << row << " in mode " << static_cast<int>(c.mode);
            area.InitializeObject();
        }
    }
}

}  // namespace
