/*
 * Empties every hook so that no callback keeps pointing at objects of a scene that has ended. The
 * hooks are static and outlive their owners, so a hook added to the struct needs its line here
 * too.
 */
#include "battle/EnemyHooks.h"

// A null assignment leaves a std::function empty; calling it in that state throws, so callers test
// a hook first.
void EnemyHooks::Reset() {
    currentPhase = nullptr;
    restartStage = nullptr;
    checkMonsterCountToRun = nullptr;
    addKillCount = nullptr;
    setKillReward = nullptr;
    playerGoldIncrease = nullptr;
    playerExpIncrease = nullptr;
    userGetGold = nullptr;
    userGetExp = nullptr;
    unitTakeDamage = nullptr;
    mainCharacterTakeDamage = nullptr;
    mainCharacterAttackMode = nullptr;
    partyPosition = nullptr;
    setTimescale = nullptr;
    activeBottomMenu = nullptr;
    bossLifeBar = nullptr;
    bossHpBar = nullptr;
    goldIconPosition = nullptr;
    isLowSpec = nullptr;
    onMonsterKilled = nullptr;
    isEventCoinOpen = nullptr;
    onEventCoin = nullptr;
    mysteryStageLevel = nullptr;
    onMysteryHit = nullptr;
    bossPanelInitialize = nullptr;
    bossPanelRefresh = nullptr;
    bossPanelItems = nullptr;
    bossPanelGameOver = nullptr;
    logBossDungeon = nullptr;
}
