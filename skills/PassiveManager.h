#pragma once
#include <array>

class NewEnemy;

// A party's passives, by unit (puppy list position) and party slot (0 main, 1 and 2 subs). Until the passives are
// built only the wave rest is real; the stat and combat passives change nothing.
class PassiveManager {
public:
    // The table index of the puppy whose passive cuts the rest between waves.
    static constexpr int NoRestPuppyIndex = 203;
    static constexpr float WaveRest = 0.5f;

    // 0 for the main slot when the unit's table index is 203, else 0.5 seconds.
    static float WaveRestTimeCheck(int unitIndex, int slotIndex);

    void StatusBonusType(int, int, float&, float&, float&, float&, float&, float&, float&, float&, float&) {}
    void IndividualStatusBonusType(int, int) {}
    void PassiveTypeByEverySecond(int, int) {}
    double ActiveTypeByTakeDamage(const std::array<int, 3>&, double damage, NewEnemy*) { return damage; }
    void ActiveTypeAfterTakeDamage(const std::array<int, 3>&, NewEnemy*) {}
    double ActiveTypeByNormalAttack(int, int, double damage, NewEnemy*) { return damage; }
    void ActiveTypeAfterNormalAttack(int, int, NewEnemy*) {}
    void InitAllList() {}
};
