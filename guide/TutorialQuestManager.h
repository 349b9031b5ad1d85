#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"

// The tutorial quest panel. For now only its static lists of quest indexes by kind, which the tutorial sheet's
// reader fills, and the last quest index.
class TutorialQuestManager {
public:
    // Quests whose progress is set to the reported value instead of adding it (the upgrade and stage kinds).
    static inline std::vector<int32_t> tutorialValueAssignList;
    static inline std::vector<int32_t> upgradeAttackDamageList;
    static inline std::vector<int32_t> upgradeAttackSpeedList;
    static inline std::vector<int32_t> upgradeCriticalDamageList;
    static inline std::vector<int32_t> upgradeCriticalPercentList;
    static inline std::vector<int32_t> upgradeLifeList;
    static inline std::vector<int32_t> monsterHuntList;
    static inline std::vector<int32_t> stageList;
    // Quests that count pulls of each summon kind (puppy, mate, equipment, skill); the tutorial panel's scene data,
    // empty until the tutorial quest panel is built.
    static inline std::vector<int32_t> summonCharacterList;
    static inline std::vector<int32_t> summonMateList;
    static inline std::vector<int32_t> summonEquipitemList;
    static inline std::vector<int32_t> summonSkillList;
    // The number of tutorial quests minus 1; -1 until the table is read.
    static inline int32_t maxTutoCount = -1;

    // The tutorial quest panel is not built yet: progress reports are only counted, the save is not touched.
    static inline int progressReports = 0;
    static void TutorialUpdate(int value) { progressReports += value; }
    // The quest panel's reward button, and its claims, counted.
    static inline ObjectRef<Button> tutorialRewardButton;
    static inline int rewardClaims = 0;
    static void OnClickRewardButton() { ++rewardClaims; }
    // Empty lists and no table, as at start.
    static void ResetForTests();
};
