#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/NewEnemy.h"
#include "data/MonsterStatInfo.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RaycastHit2D.h"

class MonsterLifeBarObject;

// The enemy of the stage loop: a wave monster, the stage boss (isBoss set before MonsterInit) or a mystery-dungeon
// monster. It walks left, stops and strikes when a party unit is in reach, pays gold and experience for its kill
// and returns itself to the monster pool when its death animation ends.
class Monster final : public NewEnemy {
public:
    std::vector<ObjectRef<SkeletonAnimator>> passiveEffectList;
    double monsterLife = 0;
    double monsterCurrentLife = 0;
    float attackDistance = 0.3f;
    static constexpr float bossSize = 0.6f;
    static constexpr float bossSizeBig = 0.8f;
    static constexpr float normalSize = 0.25f;
    static constexpr float DAMAGE_DALAY = 0.5f;
    bool isDead = false;
    bool isBoss = false;
    float attackDeleay = 0;
    float damageDeleay = 0;
    ObjectRef<MonsterLifeBarObject> lifeBarObject;
    bool isMysteryMonster = false;
    int mysteryMonsterLevel = 1;
    float MYSTERY_MONSTER_SPEED = 1.5f;
    int nowIndex = 0;
    std::string animationName;

    // The uniform scale the renderer draws the monster at.
    float uniformScale = normalSize;

    // The skeleton owner kinds of the wave monsters and the stage bosses, in chapter order.
    static inline std::vector<std::string> monsterDataAssetList{"monster"};
    static inline std::vector<std::string> stageBossMonsterDataAssetList{"stage_boss"};

    // A monster with its box collider on "Monster", its "skeleton" child and the six passive effects.
    static void Template(GameObject& root);

    // The skeleton list position for chapter c: c - 1 up to chapter 5, then (c - 1) / 5 + 4, capped at the end.
    static int SkeletonListIndex(int chapter, int count);
    // The stat row of chapter c. Past the table each further chapter adds the last row's growth over the row
    // before it; an empty table gives a row of zeros.
    static MonsterStatInfo StatRow(int chapter);
    // The stat row of a mystery monster of this level: row level + 28, or the last row past the table.
    static MonsterStatInfo MysteryStatRow(int level);
    // The gold and experience of one kill at the current (false) or best (true) chapter and stage.
    static int64_t GetRewardGold(bool isMax);
    static int GetRewardExp(bool isMax);

    void MonsterInit();
    void MysteryInit();
    void ChangeLevel(int nextLevel);
    void MoveObject(float speed);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void TakeDamage(double damage, int skillIndex, bool isCritical) override;
    void Recovery(float value) override;
    void Recovery(double value) override;
    void GetDebuff(const std::string& name, DEBUFF_TYPE type, float value, float time, bool overlapping) override;
    void CallPassiveEffect(AttackPassive wantType) override;
    void TeleportEnd() override;

private:
    RaycastHit2D Probe() const;
    void RegisterHandlers(bool withStart);
    void Die();
    void PayKill();
    // The kill counted by the tutorial, daily and weekly quests and the start missions.
    static void CountKillForQuests();
    void SetCollider(bool enabled);
    Routine BossGold(Vector3 at);
};
