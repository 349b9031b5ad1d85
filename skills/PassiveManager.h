#pragma once
#include <array>
#include <vector>

#include "engine/core/Routine.h"

class NewEnemy;
class PlayerFrame;

// A party's passives, by unit (puppy list position) and party slot (0 main, 1 and 2 subs, or the friend's unit):
// stat bonuses while the party's stats are worked out, multipliers on single units, effects every second, on and
// after each normal hit, and when the main puppy is hit. The rules are keyed by the puppy's table id.
class PassiveManager {
public:
    // The table index of the puppy whose passive cuts the rest between waves.
    static constexpr int NoRestPuppyIndex = 203;
    static constexpr float WaveRest = 0.5f;

    // The rival's party.
    bool isPvpPlayer = false;
    // One counter per party slot; cleared whenever the party is set up again.
    std::vector<int> stackCountList = std::vector<int>(3, 0);
    // The party these passives belong to; it hosts their timed routines.
    PlayerFrame* owner = nullptr;

    // 0 for the main slot when the unit's table index is 203, else 0.5 seconds.
    static float WaveRestTimeCheck(int unitIndex, int slotIndex);

    void StatusBonusType(int unitIndex, int slotIndex, float& attackDamageRate, float& attackSpeed,
                         float& criticalDamageRate, float& critacalPercent, float& hpRate, float& moveSpeed,
                         float& cooldown, float& goldIncrease, float& expIncrease);
    void IndividualStatusBonusType(int unitIndex, int slotIndex);
    void PassiveTypeByEverySecond(int unitIndex, int slotIndex);
    double ActiveTypeByTakeDamage(const std::array<int, 3>& unitIndex, double damage, NewEnemy* target);
    void ActiveTypeAfterTakeDamage(const std::array<int, 3>& unitIndex, NewEnemy* target);
    double ActiveTypeByNormalAttack(int unitIndex, int slotIndex, double damage, NewEnemy* target);
    void ActiveTypeAfterNormalAttack(int unitIndex, int slotIndex, NewEnemy* target);
    void InitAllList();

    // A chance of probability percent: a roll in [0, 100] at most probability.
    static bool GetRandomResult(float probability);

private:
    // The unit's table id, or -1 for no unit or a neutralized sub in its slot.
    int PassiveId(int unitIndex, int slotIndex) const;
    // Table ids of the two party members other than slot's.
    std::array<int, 2> OtherIds(int slotIndex) const;
    bool OthersAre(int slotIndex, int a, int b) const;
    // The party's max life; the friend's while the player plays with one, where a rule asks for that.
    double MaxHp(bool friendRule) const;
    // The unit's level: the player's record of it, or on the rival side the snapshot's level of its party slot;
    // 0 when neither has one.
    int UnitLevel(int unitIndex, int slotIndex) const;
    void Heal(float fraction);
    int& Stack(int slotIndex) { return stackCountList[static_cast<std::size_t>(slotIndex)]; }
    void ReadyRandomSkillSlot();
    Routine ExecuteRoutine(NewEnemy* target);
    Routine TeleportRoutine(NewEnemy* target);
};
