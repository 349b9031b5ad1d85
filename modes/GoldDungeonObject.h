#pragma once
#include <cstdint>
#include <vector>

#include "battle/MonsterLifeBarObject.h"
#include "battle/NewEnemy.h"
#include "engine/core/ObjectRef.h"
#include "modes/GoldDungeonData.h"

// The gold dungeon's target: it never strikes back, has its level's life and gives the run 30 s of game time.
// Hits pay experience and gold in proportion to the life taken, shown as the run goes; a kill pays the level in
// full, a time-out nothing. The result is handled at the target's next frame.
class GoldDungeonObject final : public NewEnemy {
public:
    static constexpr float RunSeconds = 30.0f;
    static constexpr float HitDelaySeconds = 2.0f;
    static constexpr const char* SheetKey = "XL1_015.GoldDungeon";

    static inline std::vector<GoldDungeonData> dataList;
    float currentTime = RunSeconds;
    float totalHp = 0;
    float currentHp = 0;
    int CurrentLevel = 1;
    static inline bool isInitialized = false;
    double TotalDamage = 0;
    int64_t TotalExp = 0;
    int64_t TotalGold = 0;
    float hitDelay = 0;
    bool isEnd = false;
    bool isClear = false;
    bool isResultLoad = false;
    ObjectRef<MonsterLifeBarObject> lifeBarObject;
    std::vector<ObjectRef<SkeletonAnimator>> skillHitSpineList;

    // The target with its body and five hit effects, hit by the party as a boss.
    static void Template(GameObject& root);

    void InitializeDungeon();
    void MoveObject(float speed);
    // The life of a level; a level past the table reads the last row.
    static float GetTotalHp(int currentLevel);
    static GoldDungeonData GetClearData(int currentLevel);
    // The number of levels in the table.
    static int LevelCount();
    static void ResetForTests();

    void Awake() override;
    void Update() override;
    void TakeDamage(double damage, int skillIndex, bool isCritical) override;
    void Recovery(float value) override;
    void Recovery(double value) override;

private:
    static void LoadTable();
};
