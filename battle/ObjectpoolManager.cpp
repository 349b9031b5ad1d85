/*
 * Most objects follow one path: a Get takes the front of a GameObjectPool, and the matching
 * Enqueue returns it. Hit effects have their own path, with one queue per element and a count of
 * owed requests; they are all returned to the None queue and move to an element's queue on demand.
 * Start fills five of the pools ahead of time, and the others fill as objects are asked for.
 */
#include "battle/ObjectpoolManager.h"

#include "battle/HitEffect.h"

// Activation comes before placing, so code run by the activation still sees the object's old
// position.
GameObject& ObjectpoolManager::Take(GameObjectPool& pool, Vector3 pos) {
    GameObject& object = pool.TakeFront();
    object.SetActive(true);
    object.SetPosition(pos);
    return object;
}

GameObject& ObjectpoolManager::Get_gold(Vector3 pos) {
    return Take(gold, pos);
}
void ObjectpoolManager::Enqueue_gold(GameObject& obj) {
    gold.Return(obj);
}
GameObject& ObjectpoolManager::GetOpenCoin(Vector3 pos) {
    return Take(openCoin, pos);
}
void ObjectpoolManager::EnqueueOpenCoin(GameObject& obj) {
    openCoin.Return(obj);
}
GameObject& ObjectpoolManager::Get_missile() {
    return missile.TakeFront();
}
void ObjectpoolManager::Enqueue_missile(GameObject& obj) {
    missile.Return(obj);
}
GameObject& ObjectpoolManager::Get_damage(Vector3 pos) {
    return Take(damage, pos);
}
void ObjectpoolManager::Enqueue_damage(GameObject& obj) {
    damage.Return(obj);
}
GameObject& ObjectpoolManager::Get_heal(Vector3 pos) {
    return Take(heal, pos);
}
void ObjectpoolManager::Enqueue_heal(GameObject& obj) {
    heal.Return(obj);
}

GameObject& ObjectpoolManager::Get_monster(Vector3 pos) {
    GameObject& object = monster.TakeFront();
    object.SetPosition(pos);
    object.SetActive(true);
    return object;
}

void ObjectpoolManager::Enqueue_Monster(GameObject& obj) {
    monster.Return(obj);
}
GameObject& ObjectpoolManager::Get_boss_skill(Vector3 pos) {
    return Take(boss_skill, pos);
}
void ObjectpoolManager::Enqueue_boss_skill(GameObject& obj) {
    boss_skill.Return(obj);
}
GameObject& ObjectpoolManager::GetMonsterLifeBar() {
    return monsterLifeBar.TakeFront();
}
void ObjectpoolManager::EnqueueMonsterLifeBar(GameObject& obj) {
    monsterLifeBar.Return(obj);
}
GameObject& ObjectpoolManager::GetMonsterDeadEffect() {
    return monsterDeadEffect.TakeFront();
}
void ObjectpoolManager::EnqueueMonsterDeadEffect(GameObject& obj) {
    monsterDeadEffect.Return(obj);
}

HitEffect& ObjectpoolManager::MakeHitEffect() {
    // Falls back to the built-in template when the scene sets none.
    const Prefab build = monsterHitEffect ? monsterHitEffect : Prefab(HitEffect::Template);
    GameObject& object = GameObject::Instantiate(build, poolMonsterHitEffectStorage.Get());
    object.SetActive(false);
    ++hitEffectsMade;
    HitEffect* effect = object.GetComponent<HitEffect>();
    if (!effect) effect = &object.AddComponent<HitEffect>();
    return *effect;
}

HitEffect* ObjectpoolManager::GetMonsterHitEffect(EffectType type) {
    // Map references survive insertions, so owed stays valid while queues are added below.
    int& owed = elementCallCount[type];
    auto queueOf = poolMonsterHitEffectDict.find(type);
    // A refill happens when the element has no queue yet or fewer idle effects than owed. The
    // first request creates the queue and is served. A second with the queue empty and 0 owed gets
    // nullptr but leaves 1 owed, so the third finds 0 < 1 and is refilled.
    if (queueOf == poolMonsterHitEffectDict.end() || static_cast<int>(queueOf->second.size()) < owed) {
        auto& spares = poolMonsterHitEffectDict[EffectType::None];
        while (!spares.empty() && !spares.front()) spares.pop_front();
        HitEffect* refill = nullptr;
        // A free effect is re-tagged for this element before a new one is made.
        if (!spares.empty()) {
            refill = spares.front().Get();
            spares.pop_front();
        } else {
            refill = &MakeHitEffect();
        }
        refill->currentEffect = type;
        poolMonsterHitEffectDict[type].emplace_back(*refill);
    }
    owed += 1;
    auto& queue = poolMonsterHitEffectDict[type];
    while (!queue.empty() && !queue.front()) queue.pop_front();
    // Leaving here keeps the raised count, which is what makes the next request refill.
    if (queue.empty()) return nullptr;
    HitEffect* effect = queue.front().Get();
    queue.pop_front();
    // The effect leaves with angle 0 and no element, and this method does not activate it.
    effect->angle = 0.0f;
    effect->currentEffect = EffectType::None;
    owed -= 1;
    return effect;
}

// Whatever element it served, the effect becomes free for all. Return it once per take, since the
// queue is not searched for duplicates.
void ObjectpoolManager::EnqueueMonsterHitEffect(HitEffect& effect) {
    if (effect.gameObject().activeSelf()) effect.gameObject().SetActive(false);
    effect.currentEffect = EffectType::None;
    poolMonsterHitEffectDict[EffectType::None].emplace_back(effect);
    elementCallCount[EffectType::None] += 1;
}

int ObjectpoolManager::MadeCount() const {
    return gold.MadeCount() + openCoin.MadeCount() + missile.MadeCount() + damage.MadeCount() + heal.MadeCount() +
           monster.MadeCount() + boss_skill.MadeCount() + monsterLifeBar.MadeCount() + monsterDeadEffect.MadeCount() +
           hitEffectsMade;
}

void ObjectpoolManager::Awake() {
    // The older manager's whole object is destroyed, so its pools' queues go with it.
    if (ObjectpoolManager* older = instance.Get(); older && older != this) Object::Destroy(older->gameObject());
    instance = this;
    Object::DontDestroyOnLoad(gameObject());
}

void ObjectpoolManager::Start() {
    gold.queue.clear();
    missile.queue.clear();
    damage.queue.clear();
    monster.queue.clear();
    boss_skill.queue.clear();
    // With the default sizes this makes 3 * 30 + 2 * 5 = 100 objects up front, sparing the first
    // fights that work.
    for (int i = 0; i < PoolingMaxSize; ++i) {
        gold.MakeOne();
        missile.MakeOne();
        damage.MakeOne();
    }
    for (int i = 0; i < PoolingMinSize; ++i) {
        monster.MakeOne();
        boss_skill.MakeOne();
    }
}
