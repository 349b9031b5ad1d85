/*
 * Checks how the boss chooses between its basic attack and its skills. Most tests set phase and
 * attackCount by hand, call CheckAttack once and read the body clip; the last one lets a fight run
 * and records the clips as they start. An attack raises attackCount by one, while a skill sets it
 * back to 0.
 */
#include <set>
#include <string>
#include <vector>

#include "battle/Boss_devil_dog.h"
#include "tests/battle/EnemyFixture.h"

namespace {
class Boss_devil_dogSkillTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        manager->currentGameMode = GameManager::GAMEMODE::BOSSMODE;
        FighterInAttackMode();
        boss = GameObject::Instantiate(Boss_devil_dog::Template).GetComponent<Boss_devil_dog>();
        Step();
        boss->InitializeBoss();
    }
    std::string BodyClip() const { return boss->bossSpineObject->CurrentAnimationName(0); }

    Boss_devil_dog* boss = nullptr;
};

struct ChoiceCase {
    const char* name;
    int phase;
    int countBefore;
    const char* clip;
    int countAfter;
};

// A skill needs phase 2 or more and a count above the limit, which is 5 here. In phase 2, a count
// of 5 still attacks and becomes 6; the next choice finds 6 > 5, plays skill_1 and returns to 0.
// Phase 3 above the limit is left to the next test, as either skill may come.
const ChoiceCase ChoiceCases[] = {
    {"phase 1 counts up", 1, 0, "attack", 1},
    {"phase 1 at the limit", 1, 5, "attack", 6},
    {"phase 1 never uses a skill", 1, 6, "attack", 7},
    {"phase 1 far past the limit", 1, 40, "attack", 41},
    {"phase 2 at the limit still attacks", 2, 5, "attack", 6},
    {"phase 2 past the limit uses skill 1", 2, 6, "skill_1", 0},
    {"phase 2 entered far past the limit", 2, 40, "skill_1", 0},
    {"phase 3 at the limit still attacks", 3, 5, "attack", 6},
};
}  // namespace

TEST_F(Boss_devil_dogSkillTest, CheckAttackChoosesByCountAndPhase) {
    for (const ChoiceCase& c : ChoiceCases) {
        SCOPED_TRACE(c.name);
        boss->phase = c.phase;
        boss->attackCount = c.countBefore;
        boss->isAttacking = false;
        boss->CheckAttack();
        EXPECT_EQ(BodyClip(), c.clip);
        EXPECT_EQ(boss->attackCount, c.countAfter);
        EXPECT_TRUE(boss->isAttacking);
    }
}

TEST_F(Boss_devil_dogSkillTest, PhaseThreePicksEitherSkillAndResetsTheCount) {
    std::set<std::string> seen;
    // Were both skills equally likely, 64 draws would miss one of them with a chance of 2 in 2^64.
    // isAttacking stays set between rounds, so CheckAttack itself does not hold back on it.
    for (int i = 0; i < 64; ++i) {
        boss->phase = 3;
        boss->attackCount = boss->skillActiveCount + 1;
        boss->CheckAttack();
        seen.insert(BodyClip());
        EXPECT_EQ(boss->attackCount, 0);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"skill_1", "skill_2"}));
}

TEST_F(Boss_devil_dogSkillTest, BasicAttackPlaysAtAttackSpeedAndSkillsAtNormalSpeed) {
    boss->AttackSpeed = 1.25f;
    boss->phase = 2;
    boss->attackCount = 0;
    boss->CheckAttack();
    ASSERT_EQ(BodyClip(), "attack");
    EXPECT_FLOAT_EQ(boss->bossSpineObject->GetCurrent(0)->timeScale, 1.25f);
    // The skill must bring its own time scale of 1.0, not keep the 1.25 of the attack before it.
    boss->attackCount = boss->skillActiveCount + 1;
    boss->CheckAttack();
    ASSERT_EQ(BodyClip(), "skill_1");
    EXPECT_FLOAT_EQ(boss->bossSpineObject->GetCurrent(0)->timeScale, 1.0f);
}

TEST_F(Boss_devil_dogSkillTest, NoAttackStartsWhileTheHitAnimationPlays) {
    boss->isTakeDamged = true;
    boss->attackCount = 3;
    const std::string before = BodyClip();
    boss->CheckAttack();
    EXPECT_FALSE(boss->isAttacking);
    // A refused attack does not count either, so being hit does not bring the next skill nearer.
    EXPECT_EQ(boss->attackCount, 3);
    EXPECT_EQ(BodyClip(), before);
}

// Over a real fight: phase 1 only attacks; from phase 2 a skill follows every skillActiveCount + 1 attacks, and
// the first choice in phase 2 is a skill because the count built up in phase 1 already exceeds the limit.
TEST_F(Boss_devil_dogSkillTest, FightRunsSkillAfterEveryLimitPlusOneAttacksFromPhaseTwo) {
    // With a limit of 2 a skill comes at count 3, so the pattern repeats often enough in a short
    // fight.
    boss->skillActiveCount = 2;
    std::vector<std::pair<std::string, int>> started;  // clip, phase when it started
    // The phase is stored along with the clip because it changes during the fight and would be
    // wrong if read afterwards.
    boss->bossSpineObject->onStart.Add([&](TrackEntry& entry) {
        const std::string& name = entry.AnimationName();
        if (name == "attack" || name == "skill_1" || name == "skill_2") started.emplace_back(name, boss->phase);
    });
    StepSeconds(19.9);

    std::vector<std::string> phaseTwo;
    for (const auto& [clip, phase] : started) {
        if (phase == 1) {
            EXPECT_EQ(clip, "attack");
        } else {
            // The run has to end before phase 3, where the skill varies and the fixed pattern
            // would not hold.
            EXPECT_EQ(phase, 2);
            phaseTwo.push_back(clip);
        }
    }
    // Five entries reach index 4, the second skill, and so cover one full round.
    ASSERT_GE(phaseTwo.size(), 5u) << "too few strikes in phase 2 to see the pattern";
    for (std::size_t i = 0; i < phaseTwo.size(); ++i) {
        SCOPED_TRACE(i);
        // After a skill the count goes 0, 1, 2, 3 over three attacks, and 3 > 2 brings the next
        // skill: every fourth entry.
        EXPECT_EQ(phaseTwo[i], i % 4 == 0 ? "skill_1" : "attack");
    }
}
