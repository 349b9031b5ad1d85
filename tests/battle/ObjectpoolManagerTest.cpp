/*
 * Checks that the object pools hand out, take back and reuse objects without losing or doubling
 * any. MadeCount tells how many objects a pool has created and Count how many wait in its queue,
 * so comparing the two shows whether a take reused an object or made one.
 */
#include <algorithm>
#include <vector>

#include "tests/battle/EnemyFixture.h"

namespace {
class ObjectpoolManagerTest : public EnemyFixture {};
}  // namespace

TEST_F(ObjectpoolManagerTest, ADryPoolMakesOneObjectPerTakeAndQueuesFirstInFirstOut) {
    std::vector<GameObject*> out;
    for (int i = 0; i < 31; ++i) out.push_back(&pools->Get_gold({0, 0, 0}));
    EXPECT_EQ(pools->gold.MadeCount(), 31);
    for (GameObject* coin : out) pools->Enqueue_gold(*coin);
    EXPECT_EQ(pools->gold.Count(), 31);
    EXPECT_EQ(&pools->Get_gold({1, 2, 0}), out.front());
    EXPECT_EQ(out.front()->position(), (Vector3{1, 2, 0}));
}

TEST_F(ObjectpoolManagerTest, ANumberMadeActiveReturnsOnceAndIsNeverHandedOutTwice) {
    // The pool's damage numbers are made active: each counts itself down and returns before anyone took it.
    const int made = pools->damage.MadeCount();
    ASSERT_GT(made, 1);
    StepSeconds(1.5);
    ASSERT_EQ(pools->damage.Count(), made) << "each waits once, not twice";
    std::vector<GameObject*> shown;
    for (int i = 0; i < made; ++i) shown.push_back(&pools->Get_damage({0, 0, 0}));
    // std::unique finds only neighbouring duplicates, so the pointers are sorted first.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(std::unique(shown.begin(), shown.end()), shown.end()) << "no number in flight is taken again";
    EXPECT_EQ(pools->damage.MadeCount(), made);
}

TEST_F(ObjectpoolManagerTest, HitEffectsAreOwedOnceThenRefilledFromSpares) {
    HitEffect* first = pools->GetMonsterHitEffect(EffectType::Ice);
    ASSERT_NE(first, nullptr);
    // With the first Ice effect still out, a second request gets null, which a caller has to
    // expect.
    EXPECT_EQ(pools->GetMonsterHitEffect(EffectType::Ice), nullptr);
    pools->EnqueueMonsterHitEffect(*first);
    EXPECT_EQ(pools->GetMonsterHitEffect(EffectType::Ice), first);
    HitEffect* made = pools->GetMonsterHitEffect(EffectType::Lava);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, first);
    made->gameObject().SetActive(true);
    // Setting the type to None hides the effect and makes it a spare. A spare is not tied to its
    // earlier type: the one made for Lava next serves Normal.
    made->InitializeData(EffectType::None);
    EXPECT_FALSE(made->gameObject().activeSelf());
    EXPECT_EQ(pools->GetMonsterHitEffect(EffectType::Normal), made);
}
