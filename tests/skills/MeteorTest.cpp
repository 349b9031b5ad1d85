#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/random/Random.h"
#include "skills/meteor/Meteor.h"
#include "skills/meteor/MeteorObject.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

// The registry's row 15 is the meteor, in slot 0; the party stands at (-1.35, 0) and meteors explode 1 around.
class MeteorTest : public SkillSceneFixture {
protected:
    static constexpr std::size_t MeteorRow = 15;

    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        AddRows(30);
        Row().duration = 5;
        Row().delay = 1;
        Row().maxTarget = 3;
        Data::pbData.newUserInfo.userStage = 5;
    }
    SkillData& Row() { return store->skillDataList[MeteorRow]; }
    Meteor& Equip() {
        SetPreset({static_cast<int>(MeteorRow), -1, -1, -1, -1});
        skills->InitializeSkill();
        return *Skill<Meteor>(MeteorRow);
    }
    void Cast() { ASSERT_TRUE(skills->SkillReady(0)); }
    // A meteor of the skill that has not fallen: it takes the skill's row and level as a launched one does.
    MeteorObject& LoneMeteor(Meteor& meteor) {
        MeteorObject& lone = *GameObject::Instantiate(MeteorObject::Template).GetComponent<MeteorObject>();
        lone.meteor = &meteor;
        lone.InitializeSkillData(Row());
        return lone;
    }
    // Points 1 to 2.9 from the party and more than two explosion radii apart.
    static std::vector<Vector3> SpreadAroundParty(int count) {
        std::vector<Vector3> points;
        for (int i = 0; i < count; ++i) {
            const float r = 1.0f + 0.5f * static_cast<float>(i), a = 1.2566371f * static_cast<float>(i);
            points.push_back({-1.35f + std::min(r, 2.9f) * std::cos(a), std::min(r, 2.9f) * std::sin(a), 0.0f});
        }
        return points;
    }
};

// base + base × perLevel × level %, to the nearest whole number, a half to the even one.
TEST_F(MeteorTest, TheFactorGrowsByAShareOfItsBasePerLevel) {
    struct Case {
        float base, perLevel;
        int level;
        float factor;
    };
    const Case cases[] = {
        {120, 10, 3, 156}, {450, 10, 0, 450}, {50, 1, 1, 50}, {50, 3, 1, 52}, {450, 45, 1, 652}, {450, 45, 3, 1058},
    };
    Meteor& meteor = Equip();
    for (const Case& c : cases) {
        Row().baseDamage = c.base;
        Row().damagePerLevel = c.perLevel;
        Data::pbData.userSkillDataList[MeteorRow].level = c.level;
        EXPECT_EQ(LoneMeteor(meteor).GetDamageFactorValue(), c.factor) << c.base << " " << c.perLevel << " " << c.level;
    }
}

// A = attack + rage; not critical: A + A × F % × R; critical: A + A × F % + A × C % × R; halves to even.
TEST_F(MeteorTest, OneHitsDamageFollowsItsOwnRule) {
    struct Case {
        double attack;
        int64_t rage;
        float criticalDamage, spreadDraw, criticalPercent;
        double damage;
    };
    // Factor 156: base 120, 10 % of it a level, level 3. Spread draws 0, 0.4 and 1 give 0.8, 1 and 1.3.
    const Case cases[] = {
        {1000, 0, 150, 0.4f, -1, 2560}, {900, 100, 150, 0.4f, -1, 2560}, {1000, 0, 150, 0.0f, -1, 2248},
        {1000, 0, 150, 1.0f, -1, 3028}, {1000, 0, 150, 0.4f, 100, 4060}, {1000, 0, 150, 0.0f, 100, 3760},
    };
    Row().baseDamage = 120;
    Row().damagePerLevel = 10;
    Data::pbData.userSkillDataList[MeteorRow].level = 3;
    Meteor& meteor = Equip();
    MeteorObject& lone = LoneMeteor(meteor);
    for (const Case& c : cases) {
        main->SetTotalsForTests(c.attack, c.criticalDamage);
        party->rageBuffValue = c.rage;
        party->playerCriticalPercent = c.criticalPercent;
        Random::SetNextValuesForTests({c.spreadDraw});
        EXPECT_EQ(lone.GetTotalDamage(), c.damage) << c.attack << " + " << c.rage << ", draw " << c.spreadDraw;
        EXPECT_EQ(lone.isCritical, c.criticalPercent >= 0);
    }
    // Halves: 1 + 1.5 goes down to 2, 3 + 4.5 up to 8.
    Row().baseDamage = 150;
    Row().damagePerLevel = 0;
    party->rageBuffValue = 0;
    party->playerCriticalPercent = -1;
    MeteorObject& plain = LoneMeteor(meteor);
    for (const auto& [attack, damage] : {std::pair{1.0, 2.0}, std::pair{3.0, 8.0}}) {
        main->SetTotalsForTests(attack, 0.0f);
        Random::SetNextValuesForTests({0.4f});
        EXPECT_EQ(plain.GetTotalDamage(), damage) << attack;
    }
}

// The critical roll is a whole number from 0 to 100: a chance of 0 still hits on a roll of 0, one in 101.
TEST_F(MeteorTest, TheCriticalRollIsAWholeNumber) {
    struct Case {
        float percent;
        int least, most;
    };
    constexpr int Rolls = 10100;
    const Case cases[] = {{0, 50, 150}, {50, 4900, 5400}, {99.5f, 9850, 10050}, {100, Rolls, Rolls}};
    Meteor& meteor = Equip();
    MeteorObject& lone = LoneMeteor(meteor);
    for (const Case& c : cases) {
        party->playerCriticalPercent = c.percent;
        int critical = 0;
        for (int i = 0; i < Rolls; ++i) critical += lone.IsCriticalAttack() ? 1 : 0;
        EXPECT_GE(critical, c.least) << c.percent;
        EXPECT_LE(critical, c.most) << c.percent;
    }
}

// Volleys come at 0, 1, ... 5 s of a 5 s cast: six. Each aims one meteor at each of the first maxTarget enemies within
// 3 of the party, nearest first, and a meteor strikes everything inside its radius, each with its own roll.
TEST_F(MeteorTest, EachVolleyAimsAtTheNearestEnemiesUpToItsCap) {
    struct Case {
        int enemies, maxTarget;
        std::vector<std::size_t> hits;
    };
    const Case cases[] = {{5, 3, {6, 6, 6, 0, 0}}, {2, 3, {6, 6}}, {1, 1, {6}}};
    Meteor& meteor = Equip();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemies);
        Row().maxTarget = c.maxTarget;
        meteor.InitializeSkillData(Row());
        std::vector<RecordingEnemy*> enemies;
        for (const Vector3& at : SpreadAroundParty(c.enemies)) enemies.push_back(&AddEnemy(at.x, at.y));
        const double before = skills->tallies[MeteorRow].damage;
        Cast();
        StepSeconds(5.0 + 2.0);
        double dealt = 0.0;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(enemies[i]->hits.size(), c.hits[i]) << "enemy " << i;
            for (const RecordingEnemy::Hit& hit : enemies[i]->hits) dealt += hit.damage;
        }
        EXPECT_EQ(skills->tallies[MeteorRow].damage - before, dealt) << "the run's count takes the meteors' hits";
        StepSeconds(3.0);
        EXPECT_EQ(enemies[0]->hits.size(), c.hits[0]) << "no volley after the duration";
        for (RecordingEnemy* enemy : enemies) Object::Destroy(enemy->gameObject());
        Step();
    }
}

// A meteor strikes every monster and boss inside its radius, not only its target; the rival's meteors strike only
// what the rival's skills strike.
TEST_F(MeteorTest, AnExplosionStrikesTheSidesTargetsInsideItsRadius) {
    struct Case {
        bool rivalSide;
        const char* layer;
        float dx;
        bool struck;
    };
    const Case cases[] = {
        {false, "Monster", 0.0f, true},       {false, "Boss", 0.5f, true},
        {false, "Monster", 1.4f, false},      {false, "PvpRivalTarget", 0.3f, false},
        {true, "PvpRivalTarget", 0.3f, true}, {true, "Monster", 0.0f, false},
        {true, "Boss", 0.5f, false},
    };
    Row().duration = 0;
    Equip();
    SkillManager& theirs = BuildRivalSide(static_cast<int>(MeteorRow), {-1.35f, 0.0f, 0.0f});
    for (const bool rivalSide : {false, true}) {
        // The first enemy is the volley's only target; the others stand beside it.
        Row().maxTarget = 1;
        std::vector<RecordingEnemy*> enemies;
        for (const Case& c : cases) {
            if (c.rivalSide == rivalSide) enemies.push_back(&AddEnemy(-0.35f + c.dx, 0.0f, c.layer));
        }
        SkillManager& side = rivalSide ? theirs : *skills;
        side.iSkillList[MeteorRow]->InitializeSkillData(Row());
        ASSERT_TRUE(side.SkillReady(0));
        StepSeconds(2.0);
        std::size_t i = 0;
        for (const Case& c : cases) {
            if (c.rivalSide != rivalSide) continue;
            EXPECT_EQ(enemies[i]->hits.size(), c.struck ? 1u : 0u) << (rivalSide ? "rival " : "player ") << c.layer;
            for (const RecordingEnemy::Hit& hit : enemies[i]->hits)
                EXPECT_EQ(hit.skillIndex, static_cast<int>(MeteorRow));
            ++i;
        }
        if (!rivalSide) {
            ASSERT_TRUE(!enemies[0]->hits.empty() && !enemies[1]->hits.empty());
            EXPECT_NE(enemies[0]->hits[0].damage, enemies[1]->hits[0].damage) << "a roll of its own for each";
        }
        for (RecordingEnemy* enemy : enemies) Object::Destroy(enemy->gameObject());
        Step();
    }
    EXPECT_EQ(Skill<Meteor>(MeteorRow)->MeteorCount(), 1) << "each side keeps its own meteors";
    EXPECT_EQ(dynamic_cast<Meteor*>(theirs.iSkillList[MeteorRow].Get())->MeteorCount(), 1);
}

// With nobody within 3 a volley brings a fresh random count below maxTarget of meteors to random spots in front.
TEST_F(MeteorTest, WithNobodyNearAVolleyBringsFewerThanItsCap) {
    Row().duration = 0;
    Meteor& meteor = Equip();
    std::vector<int> seen(4, 0);
    for (int cast = 0; cast < 60; ++cast) {
        Cast();
        const std::vector<MeteorObject*> falling = Shown<MeteorObject>();
        ++seen[std::min<std::size_t>(falling.size(), 3)];
        for (const MeteorObject* one : falling) {
            EXPECT_LE(std::hypot(one->targetPosition.x - 1.0f, one->targetPosition.y - 1.8f), 1.0f);
            const Vector3 at = one->gameObject().position();
            const float rise = at.y - one->targetPosition.y;
            EXPECT_GE(rise, 3.0f);
            EXPECT_LE(rise, 10.0f);
            EXPECT_NEAR(one->targetPosition.x - at.x, rise * std::sqrt(0.5f), 1e-3f) << "from the upper left";
        }
        StepSeconds(2.0);
    }
    EXPECT_EQ(seen[3], 0) << "never maxTarget";
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_LE(meteor.MeteorCount(), 2) << "meteors are used again";
}

// A falling meteor and its target point scroll with the world; a reset freezes the meteors in flight, and they go on
// when the skill is shown again.
TEST_F(MeteorTest, MeteorsScrollWithTheWorldAndWaitOutAReset) {
    Row().duration = 0;
    Row().maxTarget = 1;
    Meteor& meteor = Equip();
    RecordingEnemy& aimed = AddEnemy(0.0f);
    RecordingEnemy& behind = AddEnemy(-3.1f);
    // The start height r = 10: a fall of about one second.
    Random::SetNextValuesForTests({1.0f});
    Cast();
    ASSERT_EQ(Shown<MeteorObject>().size(), 1u);
    MeteorObject& falling = *Shown<MeteorObject>()[0];
    EXPECT_FLOAT_EQ(falling.targetPosition.x, 0.0f) << "the nearest enemy";
    for (int frame = 0; frame < 90 && !falling.isOnTargetPosition; ++frame) {
        skills->MoveObject(3.0f);
        Step();
    }
    EXPECT_NEAR(falling.targetPosition.x, -3.1f, 0.06f);
    EXPECT_TRUE(aimed.hits.empty());
    EXPECT_EQ(behind.hits.size(), 1u) << "it fell where its point scrolled to";
    StepSeconds(1.0);

    Random::SetNextValuesForTests({1.0f});
    Cast();
    EXPECT_EQ(meteor.MeteorCount(), 1) << "the pooled meteor falls again";
    StepSeconds(0.3);
    skills->ResetSkillObject();
    const Vector3 frozen = falling.gameObject().position();
    StepSeconds(2.0);
    EXPECT_EQ(falling.gameObject().position(), frozen);
    EXPECT_EQ(aimed.hits.size(), 0u);
    Object::Destroy(behind.gameObject());
    meteor.gameObject().SetActive(true);
    StepSeconds(1.0);
    EXPECT_EQ(aimed.hits.size(), 1u) << "the frozen meteor went on";
}

// A delay of 0 would send volleys every frame without end: one volley is the whole cast.
TEST_F(MeteorTest, ACastWithoutADelayBringsOneVolley) {
    Row().delay = 0;
    Meteor& meteor = Equip();
    RecordingEnemy& enemy = AddEnemy(0.0f);
    Cast();
    StepSeconds(6.0);
    EXPECT_EQ(enemy.hits.size(), 1u);
    EXPECT_EQ(meteor.MeteorCount(), 1);
}

TEST_F(MeteorTest, TheInfoTextNamesPowerDurationDelayAndCount) {
    Row().baseDamage = 450;
    Row().infoEng = "{1} s: up to {3} meteors every {2} s for {0}%.";
    Meteor& meteor = Equip();
    meteor.InitializeSkillData(Row());
    EXPECT_EQ(meteor.GetInfo(),
              "<color=red>5</color> s: up to <color=red>3</color> meteors every <color=red>1</color> s "
              "for <color=#EA3E3C>450</color>%.");
}

}  // namespace
