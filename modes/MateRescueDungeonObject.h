#pragma once
#include <vector>

#include "battle/NewEnemy.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/RaycastHit2D.h"

class BoxCollider2D;
class MonsterLifeBarObject;

// The one enemy of a mate rescue, set up again for every run: a prison guard that walks up and strikes (stats by
// the mate's grade and relationship level), or for the last step of a relationship a cage that only takes hits
// (50, one each). It owns the run's 60-second timer and reports the ending once to the battle HUD and the funnel.
class MateRescueDungeonObject final : public NewEnemy {
public:
    enum class PrisonMonsterType { PrisonGuard = 0, PrisonObject = 1 };
    enum class attackstate { None = 0, Attack = 1, Damage = 2, Death = 3 };

    static inline float MATE_DUNGEON_TIMER = 60.0f;
    // The relationship level whose rescue is fought against the cage.
    static constexpr int CageRelationshipLevel = 9;
    static constexpr float CageLife = 50.0f;

    ObjectRef<SkeletonAnimator> officerSkeleton;
    float currentTime = 0;
    float totalHp = 0;
    float currentHp = 0;
    double monsterDamage = 0;
    float attackDeleay = -1;
    float damageDeleay = 0;
    float attackDistance = 1.6f;
    bool isEnd = false;
    bool isClear = false;
    bool isResultLoad = false;
    ObjectRef<MonsterLifeBarObject> lifeBarObject;
    PrisonMonsterType prisonMonsterType = PrisonMonsterType::PrisonGuard;
    attackstate astate = attackstate::None;
    int gradeIndex = 0;
    float amount = 0.08f;
    float duration = 0.25f;
    std::vector<ObjectRef<SkeletonAnimator>> skillHitSpineList;
    ObjectRef<BoxCollider2D> bodyCollider;

    // The enemy with the guard's and the cage's figures and five skill hit effects.
    static void Template(GameObject& root);

    // The guard's stats of a grade at relationship level 0 to 8; false when the grade has no stat row.
    static bool GuardStat(int grade, int relationshipLevel, float& life, double& damage);
    // Whether a rescue of a mate of this grade at this relationship level has an enemy to fight.
    static bool CanFight(int grade, int relationshipLevel);

    void initializeDungeon();
    void MoveObject(float speed);
    void GetMonsterStat();
    void SeperateMonster(PrisonMonsterType wantMonster);
    void IntializeSkeleton();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The ending is reported after every hit and death of the frame has landed, so a clear wins a same-frame death.
    void LateUpdate() override;
    void TakeDamage(double damage, int skillIndex, bool isCritical) override;
    void Recovery(float share) override;
    void Recovery(double amount) override;

private:
    int RelationshipLevel() const;
    RaycastHit2D Probe(float height, float rise) const;
    void GuardFrame(float dt);
    void ReportEnd();
    void GuardHit(double damage, int skillIndex, bool isCritical);
    // The damage shown.
    double CageHit(double damage);
    void ShowSkillHit(int skillIndex);
    void RegisterGuardHandlers();
    void RegisterCageHandlers();
    void UpdateGauge();
    static void LogEnd(bool isWin);
    bool firstFrame = true;
    bool initialized = false;
};
