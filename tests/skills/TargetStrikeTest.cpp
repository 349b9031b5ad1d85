#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/OrthoCamera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "growth/Upgrade_panel.h"
#include "modes/PvpManager.h"
#include "skills/target/AimShot.h"
#include "skills/target/BurrowStrike.h"
#include "skills/target/PuppyPress.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

class TargetStrikeTest : public SkillSceneFixture {
protected:
    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        BuildPools();
    }

    // A row of the skill under test: duration 2, cooldown 10, power 100.
    const SkillData& Row(float delay, int maxTarget) {
        SkillData& row = AddSkillRow(static_cast<int>(store->skillDataList.size()), "Strike", 2, 10, 100, 0, maxTarget);
        row.delay = delay;
        return row;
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
    static std::vector<std::size_t> HitCounts(const std::vector<RecordingEnemy*>& enemies) {
        std::vector<std::size_t> counts;
        for (const RecordingEnemy* enemy : enemies) counts.push_back(enemy->hits.size());
        return counts;
    }
};

// Enemies that write each hit into one shared log, so the order across enemies shows.
class OrderedEnemy final : public NewEnemy {
public:
    static inline std::vector<const OrderedEnemy*> log;
    void TakeDamage(double, int, bool) override { log.push_back(this); }
    void Recovery(float) override {}
    void Recovery(double) override {}
};

OrderedEnemy& AddOrderedEnemy(float x) {
    GameObject& object = GameObject::Create("enemy");
    object.tag = "Monster";
    object.layer = LayerMask::NameToLayer("Monster");
    object.SetPosition({x, 0.0f, 0.0f});
    object.AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
    return object.AddComponent<OrderedEnemy>();
}

// Who each skill strikes at its hit moments, with a cap of 2: the presses strike the first two tagged enemies
// under them at each of their three events; the burrow's blast ignores the cap and strikes every tagged enemy in
// it, unless the row's cap is 0 or less.
TEST_F(TargetStrikeTest, WhoIsStruckAtTheHitEvents) {
    struct Case {
        const char* skill;
        int maxTarget;
        std::vector<std::size_t> hits;
    };
    const Case cases[] = {
        {"PuppyPress", 2, {0, 0, 3, 3, 0, 0}},
        {"BurrowStrike", 2, {0, 0, 1, 1, 1, 1}},
        {"BurrowStrike", 1, {0, 0, 1, 1, 1, 1}},
        {"BurrowStrike", 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<RecordingEnemy*> crowd = Crowd(1.0f);
        const SkillData& row = Row(0.2f, c.maxTarget);
        Skills& skill = std::string(c.skill) == "PuppyPress" ? static_cast<Skills&>(MakeBoundSkill<PuppyPress>(row))
                                                             : MakeBoundSkill<BurrowStrike>(row);
        skill.SkillReady();
        StepSeconds(4.0);
        EXPECT_EQ(HitCounts(crowd), c.hits) << c.skill << " cap " << c.maxTarget;
        EXPECT_FALSE(skill.gameObject().activeSelf()) << c.skill << " ends after its last animation";
        for (RecordingEnemy* enemy : crowd) Object::Destroy(enemy->gameObject());
        Step();
    }
}

// Press k appears (k + 1) delays after the cast on target k and strikes it on its "damage" event half a second
// later; the skill object goes once the last press has played.
TEST_F(TargetStrikeTest, PressesComeOneADelayOnTheirTargets) {
    const std::vector<RecordingEnemy*> enemies{&AddEnemy(-1.0f), &AddEnemy(1.0f), &AddEnemy(3.0f)};
    PuppyPress& press = MakeBoundSkill<PuppyPress>(Row(0.5f, 3));
    press.SkillReady();
    std::vector<double> shownAt(3, -1.0), struckAt(3, -1.0);
    double endedAt = -1.0;
    for (int frame = 1; frame <= 240 && endedAt < 0; ++frame) {
        Step();
        const double t = frame * Frame;
        for (std::size_t k = 0; k < 3; ++k) {
            if (shownAt[k] < 0 && press.spineObjectList[k]->activeSelf()) shownAt[k] = t;
            if (struckAt[k] < 0 && !enemies[k]->hits.empty()) struckAt[k] = t;
        }
        if (!press.gameObject().activeSelf()) endedAt = t;
    }
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(shownAt[k], 0.5 * static_cast<double>(k + 1), 0.08) << "press " << k;
        EXPECT_NEAR(press.spineObjectList[k]->position().x, enemies[k]->gameObject().position().x, 1e-5);
        EXPECT_NEAR(struckAt[k], shownAt[k] + 0.5, 0.05) << "press " << k;
        EXPECT_EQ(enemies[k]->hits.size(), 1u) << "only the press over it";
    }
    EXPECT_NEAR(endedAt, 2.5, 0.1);
}

// Outside a pinata race the burrow digs first and the blast follows at the first target; in one the blast comes at
// once, 1.2 below it. Without a target the burrow plays and nothing follows.
TEST_F(TargetStrikeTest, TheBurrowDigsFirstExceptInAPinataRace) {
    PvpManager& pvp = GameObject::Create("Pvp").AddComponent<PvpManager>();
    pvp.currentSeason = PvpManager::Season::Pinata;
    RecordingEnemy& enemy = AddEnemy(1.0f, 0.5f);
    for (const bool pinata : {false, true}) {
        pvp.isPlaying = pinata;
        BurrowStrike& burrow = MakeBoundSkill<BurrowStrike>(Row(0.0f, 1));
        burrow.SkillReady();
        EXPECT_EQ(burrow.burrowStrike1SpineObject->activeSelf(), !pinata);
        EXPECT_EQ(burrow.burrowStrike2SpineObject->activeSelf(), pinata);
        StepSeconds(pinata ? 0.4 : 1.4);
        EXPECT_FALSE(burrow.burrowStrike1SpineObject->activeSelf());
        EXPECT_TRUE(burrow.burrowStrike2SpineObject->activeSelf()) << "the blast by now";
        EXPECT_FLOAT_EQ(burrow.gameObject().position().y, pinata ? -0.7f : 0.5f);
        StepSeconds(1.0);
        EXPECT_FALSE(burrow.gameObject().activeSelf());
    }
    pvp.isPlaying = false;
    Object::Destroy(enemy.gameObject());
    Step();
    BurrowStrike& alone = MakeBoundSkill<BurrowStrike>(Row(0.0f, 1));
    alone.SkillReady();
    StepSeconds(3.0);
    EXPECT_TRUE(alone.gameObject().activeSelf()) << "it waits for the next cast or reset";
    EXPECT_FALSE(alone.burrowStrike2SpineObject->activeSelf());
}

// The burrow digs out from the world point under the upgrade panel's anchor: a quarter of the screen up from its
// foot, half the camera's half-height below its centre.
TEST_F(TargetStrikeTest, TheBurrowStartsUnderTheUpgradePanelsAnchor) {
    BuildShakeCamera();
    GameObject& panel = GameObject::Create("Upgrade_panel");
    GameObject& anchor = GameObject::Create("burrowStrikeTarget", &panel);
    RectTransform::Of(anchor).anchoredPosition = {0.0f, -Screen::height() / 4.0f};
    panel.AddComponent<Upgrade_panel>().burrowStrikeTarget = &anchor;
    AddEnemy(1.0f);
    BurrowStrike& burrow = MakeBoundSkill<BurrowStrike>(Row(0.0f, 1));
    burrow.SkillReady();
    const GameObject& view = *manager->mainCamera;
    EXPECT_NEAR(burrow.gameObject().position().x, view.position().x, 1e-4);
    EXPECT_NEAR(burrow.gameObject().position().y,
                view.position().y - view.GetComponent<OrthoCamera>()->orthographicSize / 2.0f, 1e-4);
}

// With two monsters found the marks hold both and then repeats; the shots follow the slots in order, one per mark,
// however often the skill was cast or cut short before, and a row asking more targets than there are marks picks
// no further than the marks.
TEST_F(TargetStrikeTest, AimedShotsFollowTheSlotsOnePerMark) {
    OrderedEnemy::log.clear();
    const OrderedEnemy& a = AddOrderedEnemy(0.5f);
    const OrderedEnemy& b = AddOrderedEnemy(1.5f);
    for (const int maxTarget : {5, 8}) {
        AimShot& aim = MakeBoundSkill<AimShot>(Row(0.0f, maxTarget));
        for (int cast = 0; cast < 3; ++cast) {
            aim.SkillReady();
            StepSeconds(0.9);
            aim.InitializeObject();
        }
        OrderedEnemy::log.clear();
        aim.SkillReady();
        const std::vector<ObjectRef<NewEnemy>> slots = aim.targetMonsterList;
        StepSeconds(1.0);
        const std::size_t marks = aim.spineObjectList.size();
        for (std::size_t k = 0; k < marks; ++k) EXPECT_TRUE(aim.spineObjectList[k]->activeSelf()) << "mark " << k;
        StepSeconds(1.0);
        ASSERT_EQ(OrderedEnemy::log.size(), marks) << "maxTarget " << maxTarget;
        EXPECT_EQ(OrderedEnemy::log[0], &a);
        EXPECT_EQ(OrderedEnemy::log[1], &b);
        for (std::size_t k = 0; k < marks; ++k) EXPECT_EQ(OrderedEnemy::log[k], slots[k].Get()) << "shot " << k;
        EXPECT_FALSE(aim.gameObject().activeSelf()) << "ends with the last mark";
    }
}

// Each skill of the family casts from its slot on auto and its hits reach the manager's tally; the aimed shots
// wait for the main puppy to attack.
TEST_F(TargetStrikeTest, TheFamilyCastsFromItsSlots) {
    for (float x : {-0.5f, 0.5f, 1.5f}) AddEnemy(x);
    StartRegistry();
    for (const int row : {0, 1, 13}) {
        const SkillManager::Tally tally = CastFromSlot(row, 3.0);
        EXPECT_GE(tally.casts, 1) << "row " << row;
        EXPECT_GT(tally.damage, 0.0) << "row " << row;
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
    main->SetAttackMode(false);
    skills->isAuto = false;
    skills->ChangeSkillSlot(0, 0, 13, false);
    StepSeconds(1.5);
    const int casts = skills->tallies[13].casts;
    skills->OnClickSkillSlot(0);
    EXPECT_EQ(skills->tallies[13].casts, casts) << "a ready slot does not cast while the main puppy rests";
    main->SetAttackMode(true);
    skills->OnClickSkillSlot(0);
    EXPECT_EQ(skills->tallies[13].casts, casts + 1);
}

}  // namespace
