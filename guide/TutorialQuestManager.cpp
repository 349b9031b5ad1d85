/*
 * Puts the tutorial quest data, static and so shared by the whole game, back to its start state:
 * lists empty, no reward button, counters zero, last index -1.
 */
#include "guide/TutorialQuestManager.h"

void TutorialQuestManager::ResetForTests() {
    tutorialValueAssignList.clear();
    tutorialRewardButton = nullptr;
    rewardClaims = 0;
    upgradeAttackDamageList.clear();
    upgradeAttackSpeedList.clear();
    upgradeCriticalDamageList.clear();
    upgradeCriticalPercentList.clear();
    upgradeLifeList.clear();
    monsterHuntList.clear();
    stageList.clear();
    summonCharacterList.clear();
    summonMateList.clear();
    summonEquipitemList.clear();
    summonSkillList.clear();
    maxTutoCount = -1;
    progressReports = 0;
}
