#pragma once
#include <cstdint>
#include <vector>

#include "battle/Character.h"

// A sub puppy (party slot subIndex + 1): follows the main puppy's attack mode with a looser rhythm and can show a
// borrowed friend puppy.
class Sub_Character final : public Character {
public:
    int32_t subIndex = 0;
    int32_t friendUnitIndex = -1;
    double friendUnitAttackDamage = 0.0;
    double friendTotalAttackDamage = 0.0;
    float friendUnitCriticalDamage = 0.0f;
    float friendUnitLife = 0.0f;
    float friendTotalCriticalDamage = 0.0f;

    void Update() override;
    float GetAttackDelay() override;
    // Enemies strike only the main puppy: this reports the misuse and changes nothing.
    void TakeDamage(double damage, GameObject* target, bool isCritical) override;
    int GetSlotIndex() const override { return subIndex + 1; }
    void ChangePuppy(int index) override;
    void UpdateFriendUnitStatus(const std::vector<int32_t>& puppyStatusList);
    void ChangeFriendPuppy(int index);
    void UpdateFriendTotalStatus(float attackDamageRate, float criticalDamageRate, float totalBaseAttack,
                                 float totalBaseCriticalDamage);
};
