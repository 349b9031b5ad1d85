#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Vector3.h"

class Character;
class GameObject;
class Player_missile;
class PlayerFrame;

// What the party asks of the game manager, the skills and passives, the pools, the enemies and the HUD around
// it. The game scene's builder sets each hook to the owner's method; an empty hook does nothing or answers the
// neutral value noted, so a party also fights alone in a test.
struct PartyHooks {
    // Game manager: the world scroll, the advertisement-buff seconds left (gold 0, attack 1, experience 2; 0 when
    // empty), the pause claim (false), the party's death, the level-up notice and the stage restart.
    static inline std::function<void(float speed)> moveObjects;
    static inline std::function<float(int kind)> adBuffTime;
    static inline std::function<bool()> pauseClaim;
    static inline std::function<void()> playerDead;
    static inline std::function<void()> showLevelUp;
    static inline std::function<void()> restartStage;

    // Passives of a party (PassiveManager), by unit (puppy list position) and slot (0 main, 1 and 2 subs).
    using Units = std::array<int, 3>;
    static inline std::function<void(PlayerFrame& party, int unitIndex, int slotIndex, float& attackDamageRate,
                                     float& attackSpeed, float& criticalDamageRate, float& critacalPercent,
                                     float& hpRate, float& moveSpeed, float& cooldown, float& goldIncrease,
                                     float& expIncrease)>
        statusBonusType;
    static inline std::function<void(PlayerFrame& party, int unitIndex, int slotIndex)> individualStatusBonusType;
    static inline std::function<void(PlayerFrame& party, int unitIndex, int slotIndex)> passiveTypeByEverySecond;
    static inline std::function<void(PlayerFrame& party)> initAllList;
    // The damage after the passives; the damage itself when empty.
    static inline std::function<double(PlayerFrame& party, const Units& units, double damage, GameObject* target)>
        activeTypeByTakeDamage;
    static inline std::function<void(PlayerFrame& party, const Units& units, GameObject* target)>
        activeTypeAfterTakeDamage;
    static inline std::function<double(PlayerFrame& party, int unitIndex, int slotIndex, double damage,
                                       GameObject& target)>
        activeTypeByNormalAttack;
    static inline std::function<void(PlayerFrame& party, int unitIndex, int slotIndex, GameObject& target)>
        activeTypeAfterNormalAttack;

    // Skills of a party's side: the shield's remaining absorb value and its block, the double shot's bonus
    // percent and the rage's flat attack bonus (all 0 when empty); the skill slot row after a level-up.
    static inline std::function<double(PlayerFrame& party)> shieldLeftValue;
    static inline std::function<void(PlayerFrame& party, double damage)> blockDamage;
    static inline std::function<float(PlayerFrame& party)> totalShotDamageValue;
    static inline std::function<int64_t(PlayerFrame& party)> totalRageBuffValue;
    static inline std::function<void(bool isUserLevelUp)> initializeSlotUi;

    // Pools: a missile (nullptr when empty: no shot) and its return; a heal number shown at pos (nothing when
    // empty); a normal hit effect placed at pos and started, false when none is free.
    static inline std::function<Player_missile*()> getMissile;
    static inline std::function<void(Player_missile& missile)> enqueueMissile;
    static inline std::function<void(Vector3 pos, double value)> showHealText;
    static inline std::function<bool(Vector3 pos)> showNormalHitEffect;

    // The enemy on object enemy takes a hit (its NewEnemy::TakeDamage); skillIndex -1 is a normal attack.
    static inline std::function<void(GameObject& enemy, double damage, int skillIndex, bool isCritical)>
        enemyTakeDamage;
    // The first clip of the monster sound list, once, at volume.
    static inline std::function<void(float volume)> playMonsterHitSound;

    // HUD and the rest: a damage number (UIManager::Damage_text_init), the top bar's currency, level-up and
    // experience refreshes, the power change toast, the slow motion of a death, the marked bottom button (0),
    // the low-spec setting (false), and whether the tutorial overlay is showing (false).
    static inline std::function<void(Vector3 pos, const std::string& text, bool isCritical, bool isPlayerTakeDamaged)>
        damageText;
    static inline std::function<void()> userGoodsSetting;
    static inline std::function<void()> showLevelupFX;
    static inline std::function<void()> expValueSetting;
    static inline std::function<void(int64_t previousPower, int64_t power)> powerUpdate;
    static inline std::function<void(float timescale)> setTimescale;
    static inline std::function<int()> activeBottomMenu;
    static inline std::function<bool()> isLowSpec;
    static inline std::function<bool()> isTutorialActive;

    // Empties every hook.
    static void Reset();
};
