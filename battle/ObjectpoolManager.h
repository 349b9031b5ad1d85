#pragma once
#include <deque>
#include <map>

#include "battle/GameObjectPool.h"
#include "data/EffectType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"

class HitEffect;

// The short-lived battle objects kept for reuse: each pool is a first-in-first-out queue of objects made from one
// template. Taking activates (for most pools) and places; returning deactivates and queues at the back. A dry pool
// makes one new object per take; pools never shrink. One instance, kept across scene loads; a newer one destroys
// the older one's object.
class ObjectpoolManager final : public Behaviour {
public:
    static ObjectpoolManager* Instance() { return instance.Get(); }

    int PoolingMinSize = 5;
    int PoolingMaxSize = 30;

    // Templates and parents are set by the scene's builder; the pools own the queues.
    GameObjectPool gold;
    GameObjectPool openCoin;
    GameObjectPool missile;
    // Damage and heal numbers and life bars live under the HUD's pool parents.
    GameObjectPool damage{GameObjectPool::Made::LeftActive};
    GameObjectPool heal{GameObjectPool::Made::LeftActive};
    GameObjectPool monster;
    GameObjectPool boss_skill;
    GameObjectPool monsterLifeBar;
    GameObjectPool monsterDeadEffect{GameObjectPool::Made::LeftActive};
    // The hit effects: a HitEffect template and the object they are kept under.
    Prefab monsterHitEffect;
    ObjectRef<GameObject> poolMonsterHitEffectStorage;
    // Per element, the hit-effect requests that found none and are still owed one.
    std::map<EffectType, int> elementCallCount;
    // Idle hit effects per element; None holds those free for any element.
    std::map<EffectType, std::deque<ObjectRef<HitEffect>>> poolMonsterHitEffectDict;

    GameObject& Get_gold(Vector3 pos);
    void Enqueue_gold(GameObject& obj);
    GameObject& GetOpenCoin(Vector3 pos);
    void EnqueueOpenCoin(GameObject& obj);
    // Not activated: the missile's shooter does that.
    GameObject& Get_missile();
    void Enqueue_missile(GameObject& obj);
    GameObject& Get_damage(Vector3 pos);
    void Enqueue_damage(GameObject& obj);
    GameObject& Get_heal(Vector3 pos);
    void Enqueue_heal(GameObject& obj);
    // Placed before it is activated, so its activation reset sees its final position.
    GameObject& Get_monster(Vector3 pos);
    void Enqueue_Monster(GameObject& obj);
    GameObject& Get_boss_skill(Vector3 pos);
    void Enqueue_boss_skill(GameObject& obj);
    // Neither activated nor placed.
    GameObject& GetMonsterLifeBar();
    void EnqueueMonsterLifeBar(GameObject& obj);
    GameObject& GetMonsterDeadEffect();
    void EnqueueMonsterDeadEffect(GameObject& obj);
    // nullptr when the element's effects are all out and none was owed yet (see the count rule).
    HitEffect* GetMonsterHitEffect(EffectType type);
    void EnqueueMonsterHitEffect(HitEffect& effect);

    // Objects made by every pool so far, start-up fill included.
    int MadeCount() const;

    void Awake() override;
    // Empties the start-up pools and fills them.
    void Start() override;

private:
    static GameObject& Take(GameObjectPool& pool, Vector3 pos);
    HitEffect& MakeHitEffect();

    int hitEffectsMade = 0;
    static inline ObjectRef<ObjectpoolManager> instance;
};
