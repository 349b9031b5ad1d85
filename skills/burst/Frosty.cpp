/*
 * Places its box ahead and slows struck monsters' movement.
 */
#include "skills/burst/Frosty.h"

#include "battle/NewEnemy.h"

Vector2 Frosty::BoxOffset() const {
    return {1.0f, 0.0f};
}

void Frosty::Debuff(NewEnemy& enemy) {
    // An origin speed of 2 gives an amount of 0.6.
    enemy.GetDebuff("Frosty", NewEnemy::DEBUFF_TYPE::MOVE_SPEED, enemy.monsterOriginMoveSpeed * SlowPercent * 0.01f,
                    DebuffSeconds, false);
}
