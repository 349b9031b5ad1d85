/*
 * Centres its box on the skill's object and debuffs attack speed.
 */
#include "skills/burst/PoisonMist.h"

#include "battle/NewEnemy.h"

Vector2 PoisonMist::BoxOffset() const {
    return {0.0f, 0.0f};
}

void PoisonMist::Debuff(NewEnemy& enemy) {
    // Passes a plain fraction, 0.3, where Frosty passes a speed.
    enemy.GetDebuff("PoisonMist", NewEnemy::DEBUFF_TYPE::ATTACK_SPEED, SlowPercent * 0.01f, DebuffSeconds, false);
}
