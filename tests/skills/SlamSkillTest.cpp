#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "modes/PvpManager.h"
#include "skills/slam/DeathScythe.h"
#include "skills/slam/PuppyBomb.h"
#include "skills/slam/PuppyPressV2.h"
#include "tests/support/SkillSceneFixture.h"
#include "ui/CanvasRef_Sort_0.h"

namespace {

class SlamSkillTest : public SkillSceneFixture {
protected:
    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        BuildPools();
    }

    const SkillData& Row(int maxTarget) {
        return AddSkillRow(static_cast<int>(store->skillDataList.size()), "Slam", 2, 10, 100, 0, maxTarget);
    }
    // Six enemies at one point, in query order: an untagged one and one on a layer the skills do not search, then
    // four tagged "Monster" on the target layers.
    std::vector<RecordingEnemy*> Crowd(float x) {
        return {&AddEnemy(x, 0.0f, "Monster", "Untagged"),
                &AddEnemy(x, 0.0f, "Default"),
                &AddEnemy(x),
                &AddEnemy(x),
                &AddEnemy(x, 0.0f, "Boss"),
                &AddEnemy(x)};
    }
    Vector3 Caster() const { return party->gameObject().position(); }
};

// With a cap of 2: the giant press slams twice and takes any enemy, tagged or not; the bomb's four blasts take only
// tagged ones; the scythe's two sweeps have no cap.
TEST_F(SlamSkillTest, WhoIsStruckAtTheHitEvents) {
    enum class Kind { PressV2, Bomb, Scythe };
    struct Case {
        Kind kind;
        float crowdAhead;  // of the caster
        std::vector<std::size_t> hits;
    };
    const Case cases[] = {
        {Kind::PressV2, 2.7f, {2, 0, 2, 0, 0, 0}},
        {Kind::Bomb, 2.5f, {0, 0, 4, 4, 0, 0}},
        {Kind::Scythe, 1.5f, {0, 0, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        const std::vector<RecordingEnemy*> crowd = Crowd(Caster().x + c.crowdAhead);
        const SkillData& row = Row(c.kind == Kind::Scythe ? 0 : 2);
        Skills* skill = nullptr;
        if (c.kind == Kind::PressV2) skill = &MakeBoundSkill<PuppyPressV2>(row);
        if (c.kind == Kind::Bomb) skill = &MakeBoundSkill<PuppyBomb>(row);
        if (c.kind == Kind::Scythe) skill = &MakeBoundSkill<DeathScythe>(row);
        skill->SkillReady();
        StepSeconds(3.0);
        std::vector<std::size_t> hits;
        for (const RecordingEnemy* enemy : crowd) hits.push_back(enemy->hits.size());
        EXPECT_EQ(hits, c.hits) << static_cast<int>(c.kind);
        EXPECT_FALSE(skill->gameObject().activeSelf()) << "ends with its last animation";
        for (RecordingEnemy* enemy : crowd) Object::Destroy(enemy->gameObject());
        Step();
    }
}

TEST_F(SlamSkillTest, TheGiantPressLandsLowerInAPinataRace) {
    PvpManager& pvp = GameObject::Create("Pvp").AddComponent<PvpManager>();
    struct Case {
        bool playing;
        PvpManager::Season season;
        float drop;
    };
    const Case cases[] = {{false, PvpManager::Season::Pinata, 0.0f},
                          {true, PvpManager::Season::None, 0.0f},
                          {true, PvpManager::Season::Pinata, -0.2f}};
    PuppyPressV2& press = MakeBoundSkill<PuppyPressV2>(Row(2));
    for (const Case& c : cases) {
        pvp.isPlaying = c.playing;
        pvp.currentSeason = c.season;
        press.SkillReady();
        EXPECT_FLOAT_EQ(press.spineObject->position().x, Caster().x + 2.7f);
        EXPECT_FLOAT_EQ(press.spineObject->position().y, Caster().y + c.drop);
        press.InitializeObject();
    }
}

// Each blast shakes less than the one before (0.4 divided by its number), and a new cast starts again at 0.4.
TEST_F(SlamSkillTest, TheBombsBlastsShakeLessEachTime) {
    camera& view = BuildShakeCamera();
    PuppyBomb& bomb = MakeBoundSkill<PuppyBomb>(Row(2));
    std::vector<float> started;
    const auto Run = [&](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / Frame); ++frame) {
            std::vector<float> before = view.shakeAmountList;
            Step();
            for (float amount : view.shakeAmountList) {
                const auto found = std::find(before.begin(), before.end(), amount);
                if (found != before.end())
                    before.erase(found);
                else
                    started.push_back(amount);
            }
        }
    };
    for (int cast = 0; cast < 2; ++cast) {
        bomb.SkillReady();
        Run(2.0);
    }
    // The camera keeps half of each intensity.
    const std::vector<float> once{0.2f, 0.1f, 0.2f / 3.0f, 0.05f};
    ASSERT_EQ(started.size(), 8u);
    for (std::size_t i = 0; i < started.size(); ++i) EXPECT_FLOAT_EQ(started[i], once[i % 4]) << "blast " << i;
}

// The sweep circle rides with the party: moved on before the sweep, it strikes around the party's new place.
TEST_F(SlamSkillTest, TheScytheSweepsWhereThePartyIsNow) {
    const float start = Caster().x;
    RecordingEnemy& left = AddEnemy(start - 1.5f);
    RecordingEnemy& ahead = AddEnemy(start + 5.5f);
    DeathScythe& scythe = MakeBoundSkill<DeathScythe>(Row(0));
    scythe.SkillReady();
    StepSeconds(0.5);
    party->gameObject().SetPosition({start + 4.0f, 0.0f, 0.0f});
    StepSeconds(2.5);
    EXPECT_EQ(left.hits.size(), 0u);
    EXPECT_EQ(ahead.hits.size(), 2u);
}

// The tint rises 0.01 a step on real time whatever the game speed, even paused; a reset leaves it clear and stops.
TEST_F(SlamSkillTest, TheScytheTintsOnRealTime) {
    CanvasRef_Sort_0& canvas = *GameObject::Instantiate(CanvasRef_Sort_0::Template).GetComponent<CanvasRef_Sort_0>();
    const Image& fade = *canvas.fadeUI;
    for (const float scale : {1.0f, 2.0f, 0.0f}) {
        Time::SetTimeScale(scale);
        DeathScythe& scythe = MakeBoundSkill<DeathScythe>(Row(0));
        scythe.SkillReady();
        Step(30);
        EXPECT_NEAR(fade.color.a, 0.30f, 1e-4) << "time scale " << scale;
        EXPECT_FLOAT_EQ(fade.color.r, DeathScythe::Tint.r);
        scythe.InitializeObject();
        Step(10);
        EXPECT_EQ(fade.color.a, 0.0f) << "time scale " << scale;
    }
    Time::SetTimeScale(1.0f);
}

TEST_F(SlamSkillTest, TheFamilyCastsFromItsSlots) {
    for (float x : {-3.0f, -0.5f, 0.5f, 1.5f}) AddEnemy(x);
    StartRegistry();
    for (const int row : {7, 8, 17}) {
        const SkillManager::Tally tally = CastFromSlot(row, 3.0);
        EXPECT_GE(tally.casts, 1) << "row " << row;
        EXPECT_GT(tally.damage, 0.0) << "row " << row;
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
