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

    // Every call the party makes, counted; none changes a number yet.
    int calls = 0;

    void StatusBonusType(int, int, float&, float&, float&, float&, float&, float&, float&, float&, float&) { ++calls; }
    void IndividualStatusBonusType(int, int) { ++calls; }
    void PassiveTypeByEverySecond(int, int) { ++calls; }
    double ActiveTypeByTakeDamage(const std::array<int, 3>&, double damage, NewEnemy*) {
        ++calls;
        return damage;
    }
    void ActiveTypeAfterTakeDamage(const std::array<int, 3>&, NewEnemy*) { ++calls; }
    double ActiveTypeByNormalAttack(int, int, double damage, NewEnemy*) {
        ++calls;
        return damage;
    }
    void ActiveTypeAfterNormalAttack(int, int, NewEnemy*) { ++calls; }
    void InitAllList() { ++calls; }
};
