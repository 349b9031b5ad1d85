#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "skills/flare/Flare.h"
#include "skills/flare/FlareEffectObject.h"
#include "skills/flare/FlareObject.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

// The registry's row 12 is the flare, in slot 0; the party stands at (-1.35, 0) and searches 8 by 5 around it.
class FlareTest : public SkillSceneFixture {
protected:
    static constexpr std::size_t FlareRow = 12;
    static constexpr float Life = 10.0f;

    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        BuildPools();
        AddRows(30);
        Data::pbData.newUserInfo.userStage = 5;
    }
    Flare& Equip() {
        SetPreset({static_cast<int>(FlareRow), -1, -1, -1, -1});
        skills->InitializeSkill();
        return *Skill<Flare>(FlareRow);
    }
    void Cast() { ASSERT_TRUE(skills->SkillReady(0)); }
    static bool AllBack(const Flare& flare) {
        return Shown<FlareObject>().empty() && flare.flareUseList.empty() &&
               static_cast<int>(flare.flarePoolQueue.size()) == flare.FlareCount();
    }
};

// A cast fans six flares out from behind the party, from 120 to 270 degrees, each starting its search.
TEST_F(FlareTest, ACastFansOutSixFlares) {
    struct Launch {
        float dx, dy, angle;
    };
    const Launch fan[] = {{-0.25f, 0.15f, 120}, {-0.30f, 0.10f, 150},  {-0.35f, 0.05f, 180},
                          {-0.40f, 0.0f, 210},  {-0.45f, -0.05f, 240}, {-0.50f, -0.10f, 270}};
    Flare& flare = Equip();
    Cast();
    EXPECT_FLOAT_EQ(flare.gameObject().localPosition().y, 2.2f);
    ASSERT_EQ(flare.flareUseList.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        const FlareObject& one = *flare.flareUseList[k]->GetComponent<FlareObject>();
        const Vector3 at = one.gameObject().position();
        EXPECT_NEAR(at.x, -1.35f + fan[k].dx, 1e-5f) << "flare " << k;
        EXPECT_NEAR(at.y, fan[k].dy, 1e-5f) << "flare " << k;
        EXPECT_FLOAT_EQ(one.angle, fan[k].angle) << "flare " << k;
        EXPECT_EQ(one.currentMode, FlareObject::Mode::Search);
        EXPECT_FLOAT_EQ(one.currentSpeed, 3.0f);
    }
    EXPECT_EQ(flare.FlareCount(), 6);
}

// Flares seek, chase and burst on monsters only: never a boss, and the rival's flares only the rival's targets. Each
// flare strikes at most once, and all are back in the pool after ten seconds.
TEST_F(FlareTest, FlaresStrikeMonstersOnTheirSidesLayerOnly) {
    struct Case {
        bool rivalSide;
        const char* layer;
        bool struck;
    };
    const Case cases[] = {{false, "Monster", true},
                          {false, "Boss", false},
                          {false, "PvpRivalTarget", false},
                          {true, "PvpRivalTarget", true},
                          {true, "Monster", false}};
    Flare& ours = Equip();
    SkillManager& theirs = BuildRivalSide(static_cast<int>(FlareRow), {-1.35f, 0.0f, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rivalSide ? "rival " : "player ") + c.layer);
        RecordingEnemy& enemy = AddEnemy(1.5f, 1.0f, c.layer);
        SkillManager& side = c.rivalSide ? theirs : *skills;
        const Flare& flare = c.rivalSide ? *dynamic_cast<Flare*>(theirs.iSkillList[FlareRow].Get()) : ours;
        ASSERT_TRUE(side.SkillReady(0));
        StepSeconds(Life + 0.2);
        EXPECT_EQ(!enemy.hits.empty(), c.struck) << enemy.hits.size() << " hits";
        EXPECT_LE(enemy.hits.size(), 6u);
        for (const RecordingEnemy::Hit& hit : enemy.hits) EXPECT_EQ(hit.skillIndex, static_cast<int>(FlareRow));
        EXPECT_TRUE(AllBack(flare));
        EXPECT_EQ(flare.FlareCount(), 6) << "the six are used again";
        Object::Destroy(enemy.gameObject());
        Step();
    }
}

// A flare that reaches its target's line without touching it bursts, with its sound and a shake, and deals nothing.
TEST_F(FlareTest, AFlarePastItsTargetsLineBurstsWithoutDamage) {
    camera& view = BuildShakeCamera();
    Flare& flare = Equip();
    RecordingEnemy& enemy = AddEnemy(1.5f, 1.0f);
    Cast();
    const auto Chasing = [&flare] {
        return std::any_of(flare.flareUseList.begin(), flare.flareUseList.end(), [](const ObjectRef<GameObject>& one) {
            return one && one->GetComponent<FlareObject>()->currentMode == FlareObject::Mode::Chase;
        });
    };
    for (int frame = 0; frame < 300 && !Chasing(); ++frame) Step();
    ASSERT_TRUE(Chasing());
    ASSERT_TRUE(flare.flareEffectList.empty());
    // The monster leaves the search box: the chase goes on to where it stood.
    enemy.gameObject().SetPosition({30.0f, 1.0f, 0.0f});
    for (int frame = 0; frame < 300 && flare.flareEffectList.empty(); ++frame) Step();
    ASSERT_EQ(flare.flareEffectList.size(), 1u);
    EXPECT_TRUE(flare.flareEffectList[0]->activeSelf());
    EXPECT_FALSE(view.shakeAmountList.empty());
    StepSeconds(Life);
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_TRUE(std::none_of(flare.flareEffectList.begin(), flare.flareEffectList.end(),
                             [](const ObjectRef<GameObject>& burst) { return burst->activeSelf(); }))
        << "each burst hid itself after its hit";
}

// With no monster in the box the flares gather and circle the party's main puppy; one that enters the box is
// sought out; unused flares go back after ten seconds without a burst.
TEST_F(FlareTest, WithNothingInReachFlaresCircleTheParty) {
    Flare& flare = Equip();
    Cast();
    StepSeconds(3.0);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        for (const FlareObject* one : Shown<FlareObject>()) {
            const Vector3 off = one->gameObject().position() - main->gameObject().position();
            EXPECT_LE(std::hypot(off.x, off.y), 0.75f) << "frame " << frame;
            EXPECT_EQ(one->currentMode, FlareObject::Mode::Hovering);
        }
    }
    StepSeconds(Life - 5.0 + 0.2);
    EXPECT_TRUE(AllBack(flare));
    EXPECT_TRUE(flare.flareEffectList.empty()) << "none burst";

    Cast();
    StepSeconds(3.0);
    RecordingEnemy& enemy = AddEnemy(1.5f, 1.0f);
    StepSeconds(Life - 3.0 + 0.2);
    EXPECT_FALSE(enemy.hits.empty()) << "a monster that comes into the box is sought out";
}

// A reset takes every flare in flight back at once; bursts scroll with the world, flares do not.
TEST_F(FlareTest, AResetTakesTheFlaresBackAndOnlyBurstsScroll) {
    Flare& flare = Equip();
    AddEnemy(1.5f, 1.0f);
    Cast();
    for (int frame = 0; frame < 300 && flare.flareEffectList.empty(); ++frame) Step();
    ASSERT_FALSE(flare.flareEffectList.empty());
    GameObject& burst = *flare.flareEffectList[0];
    ASSERT_TRUE(burst.activeSelf());
    const float burstX = burst.position().x;
    std::vector<float> flareX;
    for (const FlareObject* one : Shown<FlareObject>()) flareX.push_back(one->gameObject().position().x);
    skills->MoveObject(6.0f);
    EXPECT_NEAR(burst.position().x, burstX - 0.1f, 1e-4f);
    std::vector<float> after;
    for (const FlareObject* one : Shown<FlareObject>()) after.push_back(one->gameObject().position().x);
    EXPECT_EQ(after, flareX);

    ASSERT_FALSE(flare.flareUseList.empty());
    skills->ResetSkillObject();
    EXPECT_FALSE(flare.gameObject().activeSelf());
    EXPECT_TRUE(AllBack(flare));
    Cast();
    EXPECT_EQ(flare.FlareCount(), 6) << "the next cast takes them from the pool";
    EXPECT_EQ(flare.flareUseList.size(), 6u);
}

}  // namespace
