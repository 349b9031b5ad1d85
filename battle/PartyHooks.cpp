/*
 * Assigning an empty function to each static hook drops whatever it captured, so nothing keeps
 * pointing at objects of a scene that has ended. A new hook needs its own line here. Calling an
 * empty std::function throws, so callers must test a hook first.
 */
#include "battle/PartyHooks.h"

void PartyHooks::Reset() {
    moveObjects = {};
    adBuffTime = {};
    pauseClaim = {};
    playerDead = {};
    showLevelUp = {};
    restartStage = {};
    statusBonusType = {};
    individualStatusBonusType = {};
    passiveTypeByEverySecond = {};
    initAllList = {};
    activeTypeByTakeDamage = {};
    activeTypeAfterTakeDamage = {};
    activeTypeByNormalAttack = {};
    activeTypeAfterNormalAttack = {};
    shieldLeftValue = {};
    blockDamage = {};
    totalShotDamageValue = {};
    totalRageBuffValue = {};
    initializeSlotUi = {};
    getMissile = {};
    enqueueMissile = {};
    showHealText = {};
    showNormalHitEffect = {};
    enemyTakeDamage = {};
    playMonsterHitSound = {};
    damageText = {};
    userGoodsSetting = {};
    showLevelupFX = {};
    expValueSetting = {};
    powerUpdate = {};
    setTimescale = {};
    activeBottomMenu = {};
    isLowSpec = {};
    isTutorialActive = {};
}
