#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "data/ItemObjectInfo.h"
#include "engine/core/Vector3.h"

class GameObject;
class MonsterLifeBarObject;

// What the enemies ask of the game manager, the party, the HUD and the modes around them. The game scene's
// builder sets each hook to the owner's method; an empty hook does nothing (or answers the neutral value noted),
// so an enemy also runs alone in a test.
struct EnemyHooks {
    // Game manager: the wave now running (0 when empty), the stage restart after a failed set-up, the check that
    // ends the stage after its boss, the kill counter, and the last kill's pay (getGold, getExp).
    static inline std::function<int()> currentPhase;
    static inline std::function<void()> restartStage;
    static inline std::function<void()> checkMonsterCountToRun;
    static inline std::function<void()> addKillCount;
    static inline std::function<void(int64_t gold, int64_t exp)> setKillReward;

    // The party: gold and experience rates (1 when empty), the pay of a kill (when empty, gold goes straight to
    // the save's adder), a blow on the unit whose collider the probe hit, and the main character.
    static inline std::function<float()> playerGoldIncrease;
    static inline std::function<float()> playerExpIncrease;
    static inline std::function<void(int64_t gold)> userGetGold;
    static inline std::function<void(int64_t exp)> userGetExp;
    static inline std::function<void(GameObject& unit, double damage, bool isCritical)> unitTakeDamage;
    static inline std::function<void(double damage, bool isCritical)> mainCharacterTakeDamage;
    static inline std::function<bool()> mainCharacterAttackMode;
    static inline std::function<Vector3()> partyPosition;

    // Game speed: the slow motion of the stage boss's death (0.5) and its end (1).
    static inline std::function<void(float timescale)> setTimescale;

    // HUD: the marked bottom button (0 when empty), the boss life bar and the bar that shows the boss's debuffs,
    // and where flying gold goes.
    static inline std::function<int()> activeBottomMenu;
    static inline std::function<MonsterLifeBarObject*()> bossLifeBar;
    static inline std::function<MonsterLifeBarObject*()> bossHpBar;
    static inline std::function<Vector3()> goldIconPosition;
    // Low-spec mode: no damage numbers, no enemy heal numbers.
    static inline std::function<bool()> isLowSpec;

    // The counters a wave or boss kill moves: pass quest, tutorial quest, daily and weekly quest 0, start mission
    // 23, the puzzle event.
    static inline std::function<void(bool isBoss)> onMonsterKilled;
    // Content 40 unlocked and the event setting "open_coin" on.
    static inline std::function<bool()> isEventCoinOpen;
    // After a coin was counted: save locally, red dots, the coin pop-up.
    static inline std::function<void()> onEventCoin;

    // Mystery dungeon: the panel's level and the counts of a hit.
    static inline std::function<int()> mysteryStageLevel;
    static inline std::function<void(int level, double damage, int skillIndex, bool isCritical, double life)>
        onMysteryHit;

    // Boss dungeon's battle panel: shown and set up, refreshed after a hit, the drop list, the end of the fight.
    static inline std::function<void()> bossPanelInitialize;
    static inline std::function<void()> bossPanelRefresh;
    static inline std::function<void(const std::vector<ItemObjectInfo>&)> bossPanelItems;
    static inline std::function<void(const std::vector<ItemObjectInfo>&)> bossPanelGameOver;
    static inline std::function<void()> logBossDungeon;

    // Empties every hook.
    static void Reset();
};
